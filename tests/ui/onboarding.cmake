# The onboarding sequences and pictures, the privacy notice and the menu rows that show them.
egd_add_ui_test(egd_ui_onboarding_test OnboardingTest.cpp)
# The rating prompt's count and answers, against a local HTTP server for the connectivity probe.
egd_add_ui_test(egd_ui_rating_prompt_test RatingPromptTest.cpp)
target_link_libraries(egd_ui_rating_prompt_test PRIVATE egd_test_support)
# The app's QML on a first start, driven from the keyboard.
egd_add_ui_test(egd_ui_first_start_end_to_end_test FirstStartEndToEndTest.cpp)
