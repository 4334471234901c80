# What `cmake --install` lays out for the desktop: the programs under bin/, the menu entry, the
# software-centre description, the icon in every size menus ask for, man pages and the shell
# completion of `egd`.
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

add_custom_target(egd_desktop_files ALL DEPENDS ${EGD_ICON_FILES} ${EGD_MAN_FILES})

install(TARGETS egd-app RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} BUNDLE DESTINATION .)
install(FILES ${EGD_DESKTOP_DIR}/${EGD_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${EGD_DESKTOP_DIR}/${EGD_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${EGD_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${EGD_APP_ID}.svg)
install(FILES ${EGD_MAN_FILES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/resources/completion/egd.bash
  DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME egd)
