# Calculate pressed to solution page shown, in the running app (offscreen).
add_executable(bench_app_calculate_to_solution ${CMAKE_CURRENT_LIST_DIR}/CalculateBench.cpp)
target_link_libraries(bench_app_calculate_to_solution PRIVATE egd_ui Qt6::Test benchmark::benchmark)
target_include_directories(bench_app_calculate_to_solution PRIVATE ${PROJECT_SOURCE_DIR}/tests/ui/support)
