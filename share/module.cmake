# The share image draws steps (mathlabel) and the chart.
set(EGD_MODULE_NEEDS core charts mathlabel)
set(EGD_MODULE_NEEDS_QT ON)
