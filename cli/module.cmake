# egd links the core; egd-qt and egd-render (built with Qt) typeset and draw the share image.
set(EGD_MODULE_NEEDS core)
if(EGD_WITH_QT)
  list(APPEND EGD_MODULE_NEEDS mathlabel share)
endif()
