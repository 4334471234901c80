# The solution screen: its controller and table rules, its QML over real calculations, and the
# share image (also as `egd solve --image` draws it).
egd_add_ui_test(egd_ui_solution_test SolutionControllerTest.cpp)
egd_add_ui_test(egd_ui_solution_clipboard_test SolutionClipboardTest.cpp)
egd_add_ui_test(egd_ui_solution_screen_test SolutionScreenTest.cpp)
egd_add_ui_test(egd_ui_solution_e2e_test SolutionEndToEndTest.cpp)
if(TARGET egd)
  egd_add_ui_test(egd_ui_share_image_test ShareImageTest.cpp)
  target_compile_definitions(egd_ui_share_image_test PRIVATE EGD_CLI_PATH="$<TARGET_FILE:egd>")
  target_link_libraries(egd_ui_share_image_test PRIVATE egd_string_tables)
  add_dependencies(egd_ui_share_image_test egd)
endif()
