# The tutorial-video row: its consent and tiles, and the row on screen with its embedded player
# against a local page (Qt WebEngine at run time only; the case skips where it is missing).
egd_add_ui_test(egd_ui_video_row_test VideoRowControllerTest.cpp)
egd_add_ui_test(egd_ui_video_player_test VideoPlayerTest.cpp)
target_link_libraries(egd_ui_video_player_test PRIVATE egd_test_support)
