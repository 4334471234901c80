# The screens use every layer below them.
set(EGD_MODULE_NEEDS core mathlabel storage history services charts share)
set(EGD_MODULE_NEEDS_QT ON)
