# The key-value store: Qt Core only.
set(EGD_MODULE_NEEDS "")
set(EGD_MODULE_NEEDS_QT ON)
