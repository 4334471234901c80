# The fuzz targets drive the core, the typesetter, the property lists and the remote
# configuration; the batch reader is header-only in cli/, so the cli module is not built.
set(EGD_MODULE_NEEDS core mathlabel storage services)
set(EGD_MODULE_NEEDS_QT ON)
