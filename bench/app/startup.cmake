# Cold start to the first frame, against the smallest Qt Quick window as the yardstick.
if(TARGET egd-app AND TARGET egd_history)
  add_executable(bench_app_bare_window BareWindow.cpp)
  target_link_libraries(bench_app_bare_window PRIVATE Qt6::Gui Qt6::Quick)
  add_executable(bench_app_startup StartupBenchmark.cpp)
  target_link_libraries(bench_app_startup PRIVATE egd_history Qt6::Core benchmark::benchmark)
  add_dependencies(bench_app_startup egd-app bench_app_bare_window)
endif()
