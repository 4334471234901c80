# The history screen and the side menu: their controllers against a real history store, a
# catalogue in a temporary key-value store, stand-in desktop links and a local HTTP server.
egd_add_ui_test(egd_ui_history_test HistoryListModelTest.cpp)
egd_add_ui_test(egd_ui_side_menu_test SideMenuTest.cpp)
egd_add_ui_test(egd_ui_menu_links_test MenuLinksTest.cpp)
target_link_libraries(egd_ui_menu_links_test PRIVATE egd_test_support)
target_link_libraries(egd_ui_side_menu_test PRIVATE egd_test_support)
# The app's QML: menu to history, delete, reopen.
egd_add_ui_test(egd_ui_history_menu_end_to_end_test HistoryMenuEndToEndTest.cpp)
# The licences screen: the list of bundled components and the copyright file written from it,
# then the screen from the side menu in the app's QML.
egd_add_ui_test(egd_ui_bundled_components_test BundledComponentsTest.cpp)
target_compile_definitions(egd_ui_bundled_components_test PRIVATE
  EGD_WRITE_COPYRIGHT="$<TARGET_FILE:egd_write_copyright>" EGD_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
add_dependencies(egd_ui_bundled_components_test egd_write_copyright)
egd_add_ui_test(egd_ui_licences_end_to_end_test LicencesEndToEndTest.cpp)
