# Solver layer: chart sampling, the calculator cases, the dispatcher and the `egd solve` command.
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

# `egd solve` as a process, and its JSON reader and writer.
if(TARGET egd)
  add_executable(test_cli_solve
    ${CMAKE_CURRENT_LIST_DIR}/SolveCommandTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SolveCommandJsonTest.cpp
  )
  target_include_directories(test_cli_solve PRIVATE ${PROJECT_SOURCE_DIR}/cli)
  target_compile_definitions(test_cli_solve PRIVATE EGD_BINARY="$<TARGET_FILE:egd>")
  target_link_libraries(test_cli_solve PRIVATE GTest::gtest_main)
  add_dependencies(test_cli_solve egd)
  # The language of titles and messages comes from the environment unless a test sets it.
  gtest_discover_tests(test_cli_solve NO_PRETTY_VALUES PROPERTIES LABELS cli DISCOVERY_TIMEOUT 60
    ENVIRONMENT "LANGUAGE=;LC_ALL=;LC_MESSAGES=;LANG=")
  # Where egd finds its helpers, in the build tree and installed.
  add_executable(test_cli_sibling ${CMAKE_CURRENT_LIST_DIR}/SiblingToolTest.cpp ${PROJECT_SOURCE_DIR}/cli/SiblingTool.cpp)
  target_include_directories(test_cli_sibling PRIVATE ${PROJECT_SOURCE_DIR}/cli)
  target_link_libraries(test_cli_sibling PRIVATE GTest::gtest_main)
  gtest_discover_tests(test_cli_sibling NO_PRETTY_VALUES PROPERTIES LABELS cli DISCOVERY_TIMEOUT 60)
endif()
