# Solver layer: chart sampling, the calculator cases, the dispatcher and the `egd solve` command.
add_executable(test_core_solver
  ${CMAKE_CURRENT_LIST_DIR}/ChartSamplingTest.cpp
)
foreach(extra IN ITEMS SolverStepsTest.cpp SolverEdgeCaseTest.cpp CalculationTest.cpp)
  if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/${extra})
    target_sources(test_core_solver PRIVATE ${CMAKE_CURRENT_LIST_DIR}/${extra})
  endif()
endforeach()
target_link_libraries(test_core_solver PRIVATE egd_core GTest::gtest_main)
gtest_discover_tests(test_core_solver PROPERTIES LABELS core DISCOVERY_TIMEOUT 60)
