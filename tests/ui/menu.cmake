# The history screen and the side menu: their controllers against a real history store, a
# catalogue in a temporary key-value store, stand-in desktop links and a local HTTP server.
egd_add_ui_test(egd_ui_history_test HistoryListModelTest.cpp)
egd_add_ui_test(egd_ui_side_menu_test SideMenuTest.cpp)
egd_add_ui_test(egd_ui_menu_links_test MenuLinksTest.cpp)
target_link_libraries(egd_ui_menu_links_test PRIVATE egd_test_support)
target_link_libraries(egd_ui_side_menu_test PRIVATE egd_test_support)
# The app's QML: menu to history, delete, reopen.
egd_add_ui_test(egd_ui_history_menu_end_to_end_test HistoryMenuEndToEndTest.cpp)
# The app's QML: catalogue markup shown as text, Enter on alerts that destroy or consent.
egd_add_ui_test(egd_ui_safety_end_to_end_test SafetyEndToEndTest.cpp)
target_link_libraries(egd_ui_safety_end_to_end_test PRIVATE egd_test_support)
