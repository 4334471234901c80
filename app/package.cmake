# `cpack -G DEB` builds a Debian package of what `cmake --install` lays out. The libraries it
# links come from dpkg-shlibdeps; the QML modules and the platform plugin, which are loaded at run
# time and so invisible to it, are listed by hand.
set(CPACK_PACKAGE_NAME egd)
set(CPACK_PACKAGE_VENDOR "The egd developers")
# Who answers for the package: a setting of the build, so that a packager puts their own name.
set(EGD_PACKAGE_MAINTAINER "The egd developers <maintainers@egd.org>" CACHE STRING
  "The Maintainer field of the Debian package: a name and a reachable address")
if(EGD_PACKAGE_MAINTAINER MATCHES "@localhost|@[^>.]*>" OR NOT EGD_PACKAGE_MAINTAINER MATCHES "^[^<]+ <[^@ ]+@[^> ]+>$")
  message(FATAL_ERROR "EGD_PACKAGE_MAINTAINER needs a name and a reachable address, \"Name <user@example.org>\": ${EGD_PACKAGE_MAINTAINER}")
endif()
set(CPACK_PACKAGE_CONTACT "${EGD_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${EGD_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator for exponential growth and decay")
# The summary is the synopsis line; these lines, each under 80 characters, follow it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Type three of the four quantities of N(t) = N0 * a^t and get the missing
one, exact where possible, as numbered typeset steps with the growth curve
and a history. A desktop app and the command egd.")
set(CPACK_PACKAGE_DESCRIPTION "${CPACK_DEBIAN_PACKAGE_DESCRIPTION}")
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
