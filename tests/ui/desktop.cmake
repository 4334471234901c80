# The app on the desktop: where its window opens, and one window per settings file.
egd_add_ui_test(egd_ui_window_placement_test WindowPlacementTest.cpp)
if(TARGET egd-app)
  egd_add_ui_test(egd_ui_single_instance_test SingleInstanceTest.cpp)
  target_compile_definitions(egd_ui_single_instance_test PRIVATE EGD_APP_PATH="$<TARGET_FILE:egd-app>")
  add_dependencies(egd_ui_single_instance_test egd-app)
endif()

# The session bus found without starting one (Xvfb for the display's part, when installed).
if(EGD_XCB_FOUND)
  egd_add_ui_test(egd_ui_session_bus_test SessionBusLookupTest.cpp)
  target_link_libraries(egd_ui_session_bus_test PRIVATE egd_test_support xcb)
endif()

# The start-up's font reader.
egd_add_ui_test(egd_ui_font_reader_test FontReaderTest.cpp)

# Cards, sheets, alerts and pickers over the window hold the keyboard and give it back.
egd_add_ui_test(egd_ui_modal_layers_e2e_test ModalLayersEndToEndTest.cpp)
