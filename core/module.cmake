# The calculation core needs no other module.
set(EGD_MODULE_NEEDS "")
