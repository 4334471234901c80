# Solver layer: chart sampling, the calculator cases and the dispatcher.
add_executable(test_core_solver
  ${CMAKE_CURRENT_LIST_DIR}/ChartSamplingTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SolverStepsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SolverEdgeCaseTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CalculationTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ConcurrentSolveTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StepTruthTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StepTruthPropertyTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StepReader.cpp
)
find_package(Threads REQUIRED)
target_link_libraries(test_core_solver PRIVATE egd_core GTest::gtest_main Threads::Threads)
gtest_discover_tests(test_core_solver NO_PRETTY_VALUES PROPERTIES LABELS core DISCOVERY_TIMEOUT 60)

