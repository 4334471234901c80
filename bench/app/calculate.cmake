# Calculate pressed to solution page shown, in the running app (offscreen).
add_executable(bench_calculate_to_solution ${CMAKE_CURRENT_LIST_DIR}/CalculateBenchmark.cpp)
target_link_libraries(bench_calculate_to_solution PRIVATE egd_ui Qt6::Test benchmark::benchmark)
target_include_directories(bench_calculate_to_solution PRIVATE ${PROJECT_SOURCE_DIR}/tests/ui/support)
