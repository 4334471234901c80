# The solution screen: its controller and table rules, and the share image.
egd_add_ui_test(egd_ui_solution_test SolutionViewControllerTest.cpp)
if(TARGET egd_charts AND TARGET egd_mathlabel)
  egd_add_ui_test(egd_ui_share_image_test ShareImageTest.cpp)
endif()
if(TARGET egd_charts AND TARGET egd_mathlabel)
  egd_add_ui_test(egd_ui_solution_screen_test SolutionScreenTest.cpp)
endif()
