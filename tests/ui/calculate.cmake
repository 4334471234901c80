# The calculate screen: its controller's rules against a real history store, and one run of the
# whole app's QML driven through the keypad.
egd_add_ui_test(egd_ui_calculate_test CalculateControllerTest.cpp)
egd_add_ui_test(egd_ui_calculate_e2e_test CalculateEndToEndTest.cpp)
