# The fuzz targets drive the core, the typesetter, the property lists and the remote
# configuration; the batch line reader is the header-only library of cli/solve, so the programs are not built.
set(EGD_MODULE_NEEDS core mathlabel storage services cli/solve)
set(EGD_MODULE_NEEDS_QT ON)
