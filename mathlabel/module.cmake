# The typesetter stands alone (its Qt part is built when EGD_WITH_QT is on).
set(EGD_MODULE_NEEDS "")
