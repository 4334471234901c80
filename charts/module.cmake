# The growth-curve chart draws the core's chart data.
set(EGD_MODULE_NEEDS core)
set(EGD_MODULE_NEEDS_QT ON)
