# egd links the core and the formula parser (for spoken steps); egd-qt and egd-render (built with
# Qt) typeset and draw the share image.
set(EGD_MODULE_NEEDS core mathlabel cli/json cli/solve)
if(EGD_WITH_QT)
  list(APPEND EGD_MODULE_NEEDS share)
endif()
