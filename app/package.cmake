# `cpack -G DEB` builds a Debian package of what `cmake --install` lays out. The libraries it
# links come from dpkg-shlibdeps; the QML modules and the platform plugin, which are loaded at run
# time and so invisible to it, are listed by hand.
set(CPACK_PACKAGE_NAME egd)
set(CPACK_PACKAGE_VENDOR "The egd developers")
set(CPACK_PACKAGE_CONTACT "The egd developers <egd@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Calculator for exponential growth and decay")
set(CPACK_PACKAGE_DESCRIPTION
  "Type three of the four quantities of N(t) = N0 · a^t and get the missing one, exact where\n\
possible, as numbered typeset steps with the growth curve and a history.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qml6-module-qtquick, qml6-module-qtquick-controls, qml6-module-qtquick-templates, \
qml6-module-qtquick-layouts, qml6-module-qtquick-window, qml6-module-qtquick-shapes, \
qml6-module-qtquick-dialogs, qml6-module-qtqml-workerscript, qml6-module-qtqml-models, \
qml6-module-qt-labs-platform, qml6-module-qtcore, qml6-module-qtcharts, qt6-qpa-plugins, \
libqt6svg6, xdg-utils")
set(CPACK_GENERATOR DEB)
include(CPack)
