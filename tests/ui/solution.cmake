# The solution screen: its controller and table rules, and its QML over real calculations.
egd_add_ui_test(egd_ui_solution_test SolutionControllerTest.cpp)
egd_add_ui_test(egd_ui_solution_screen_test SolutionScreenTest.cpp)
egd_add_ui_test(egd_ui_solution_e2e_test SolutionEndToEndTest.cpp)
