# Cold start to the first frame, against three yardsticks: the bare scene-graph window made in
# C++, the empty Qt Quick application (a QML `Window`) and the smallest Material-style window.
add_executable(bench_app_bare_window BareWindow.cpp)
target_link_libraries(bench_app_bare_window PRIVATE Qt6::Gui Qt6::Quick)
add_executable(bench_app_qml_window QmlWindow.cpp)
target_link_libraries(bench_app_qml_window PRIVATE Qt6::Gui Qt6::Qml Qt6::Quick)
add_executable(bench_app_material_window QmlWindow.cpp)
target_compile_definitions(bench_app_material_window PRIVATE EGD_MATERIAL_YARDSTICK)
target_link_libraries(bench_app_material_window PRIVATE Qt6::Gui Qt6::Qml Qt6::Quick Qt6::QuickControls2)
# The floor of the stack on a real display, for tools that time first content and compare it with
# other programs: egd-app's application object and Qt libraries, and a window with a little content.
add_executable(bench_app_floor_window FloorWindow.cpp)
target_link_libraries(bench_app_floor_window PRIVATE Qt6::Widgets Qt6::Qml Qt6::Quick Qt6::Charts Qt6::Network
                                                     Qt6::DBus Qt6::Svg Qt6::PrintSupport)
# Loaded at start-up even where this program calls nothing of them, as they are for egd-app.
target_link_options(bench_app_floor_window PRIVATE LINKER:--no-as-needed)
add_executable(bench_app_startup StartupBench.cpp HistoryFolder.cpp HistoryFolder.h)
target_link_libraries(bench_app_startup PRIVATE egd_history egd_storage egd_bench_main)
add_dependencies(bench_app_startup egd-app bench_app_bare_window bench_app_qml_window bench_app_material_window)

# Resident and proportional memory of egd-app 3 s after its first frame and after a solution with
# its chart and the history of 100 records, under Xvfb when installed (else offscreen).
add_executable(bench_app_memory MemoryBench.cpp HistoryFolder.cpp HistoryFolder.h)
target_link_libraries(bench_app_memory PRIVATE egd_history egd_storage egd_bench_main)
target_include_directories(bench_app_memory PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
add_dependencies(bench_app_memory egd-app)
