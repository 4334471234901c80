# Remote configuration and analytics keep their state in the store.
set(EGD_MODULE_NEEDS storage)
set(EGD_MODULE_NEEDS_QT ON)
