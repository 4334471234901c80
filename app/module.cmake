# The app starts the screens.
set(EGD_MODULE_NEEDS ui)
set(EGD_MODULE_NEEDS_QT ON)
