# What `cmake --install` lays out for the desktop: the programs under bin/ (their helpers under
# libexec/egd/, cli/), the menu entry, the software-centre description, the icon in every size
# menus ask for, man pages, the shell completion of `egd`, and under share/doc/egd/ the
# copyright file and the changelog.
set(EGD_DESKTOP_DIR ${CMAKE_CURRENT_BINARY_DIR}/desktop)

configure_file(${PROJECT_SOURCE_DIR}/resources/desktop/app.desktop.in
  ${EGD_DESKTOP_DIR}/${EGD_APP_ID}.desktop @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/resources/desktop/app.metainfo.xml.in
  ${EGD_DESKTOP_DIR}/${EGD_APP_ID}.metainfo.xml @ONLY)

# The window's icon, drawn at the sizes of the hicolor theme.
set(EGD_ICON_SVG ${PROJECT_SOURCE_DIR}/resources/images/app_icon.svg)
set(EGD_ICON_SIZES 16 22 24 32 48 64 128 256 512)
set(EGD_ICON_FILES)
foreach(size IN LISTS EGD_ICON_SIZES)
  set(png ${EGD_DESKTOP_DIR}/icons/${size}x${size}/${EGD_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${EGD_DESKTOP_DIR}/icons/${size}x${size}
    COMMAND egd_render_picture ${EGD_ICON_SVG} ${png} ${size}px
    DEPENDS egd_render_picture ${EGD_ICON_SVG}
    COMMENT "Drawing the ${size} px icon")
  list(APPEND EGD_ICON_FILES ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# Man pages from the programs' own --help, so the two never disagree.
find_package(Python3 COMPONENTS Interpreter REQUIRED)
set(EGD_MAN_FILES)
foreach(program egd egd-app)
  set(page ${EGD_DESKTOP_DIR}/man/${program}.1)
  add_custom_command(OUTPUT ${page}
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/manpage.py
      $<TARGET_FILE:${program}> ${program} ${PROJECT_VERSION} ${page}
    DEPENDS ${program} ${PROJECT_SOURCE_DIR}/scripts/manpage.py
    COMMENT "Writing the man page of ${program}")
  list(APPEND EGD_MAN_FILES ${page})
endforeach()

# Debian wants man pages and the changelog compressed, without a time stamp in the archive.
find_program(EGD_GZIP gzip REQUIRED)
set(EGD_MAN_PAGES)
foreach(page IN LISTS EGD_MAN_FILES)
  add_custom_command(OUTPUT ${page}.gz
    COMMAND ${EGD_GZIP} -9 -n -c ${page} > ${page}.gz
    DEPENDS ${page}
    COMMENT "Compressing ${page}")
  list(APPEND EGD_MAN_PAGES ${page}.gz)
endforeach()

# The changelog in Debian's form; its newest entry is the project's version.
set(EGD_CHANGELOG ${CMAKE_CURRENT_SOURCE_DIR}/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${EGD_CHANGELOG})
file(STRINGS ${EGD_CHANGELOG} egd_changelog_top LIMIT_COUNT 1)
if(NOT egd_changelog_top MATCHES "^egd \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "app/changelog: the newest entry is not version ${PROJECT_VERSION}: ${egd_changelog_top}")
endif()
add_custom_command(OUTPUT ${EGD_DESKTOP_DIR}/changelog.gz
  COMMAND ${EGD_GZIP} -9 -n -c ${EGD_CHANGELOG} > ${EGD_DESKTOP_DIR}/changelog.gz
  DEPENDS ${EGD_CHANGELOG}
  COMMENT "Compressing the changelog")

# The machine-readable copyright file, from the list of bundled components; the build stops here
# when a file the programs carry has no entry in it.
get_property(EGD_BUNDLED GLOBAL PROPERTY EGD_BUNDLED_FILES)
file(GLOB EGD_LICENCE_TEXTS ${PROJECT_SOURCE_DIR}/resources/licences/*)
add_custom_command(OUTPUT ${EGD_DESKTOP_DIR}/copyright
  COMMAND egd_write_copyright ${EGD_BUNDLED_LIST} ${EGD_DESKTOP_DIR}/copyright
    --texts ${PROJECT_SOURCE_DIR}/resources/licences ${PROJECT_SOURCE_DIR} --bundled ${EGD_BUNDLED}
  DEPENDS egd_write_copyright ${EGD_LICENCE_TEXTS} ${PROJECT_SOURCE_DIR}/LICENSE
  COMMENT "Writing the copyright file")

add_custom_target(egd_desktop_files ALL DEPENDS ${EGD_ICON_FILES} ${EGD_MAN_PAGES}
  ${EGD_DESKTOP_DIR}/changelog.gz ${EGD_DESKTOP_DIR}/copyright)

install(TARGETS egd-app RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} BUNDLE DESTINATION .)
install(FILES ${EGD_DESKTOP_DIR}/${EGD_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${EGD_DESKTOP_DIR}/${EGD_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${EGD_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${EGD_APP_ID}.svg)
install(FILES ${EGD_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${EGD_DESKTOP_DIR}/copyright ${EGD_DESKTOP_DIR}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/resources/completion/egd.bash
  DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME egd)
