# The history keeps calculations (core) in the store.
set(EGD_MODULE_NEEDS core storage)
set(EGD_MODULE_NEEDS_QT ON)
