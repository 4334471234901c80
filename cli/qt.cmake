# `egd-qt`: the same sub-commands as `egd` plus those that need Qt. `egd` hands calls to it.
# `render` typesets LaTeX into PNG, SVG or PDF; `solve --image` draws the app's share image and
# `solve --pdf` its printed solution.
add_executable(egd-qt dispatch/QtToolMain.cpp ${EGD_CLI_DISPATCH} ${EGD_CLI_IO} solve/SolveCommand.cpp
  solve/SolveImage.h solve/SolveImageWriter.cpp solve/SolvePdfWriter.cpp render/RenderCommand.cpp
  render/RenderJob.h render/RenderJob.cpp render/ColorText.h render/ColorText.cpp render/HeadlessApp.h
  render/HeadlessApp.cpp)
target_include_directories(egd-qt PRIVATE ${EGD_CLI_INCLUDES})
target_link_libraries(egd-qt PRIVATE egd_core egd_string_tables egd_mathlabel egd_share egd_solve_format
  egd_version Qt6::Gui Qt6::Widgets)
target_compile_definitions(egd-qt PRIVATE EGD_HELPER_DIR="${EGD_HELPER_DIR_FROM_BIN}")

add_dependencies(egd egd-qt egd-render)
install(TARGETS egd-qt RUNTIME DESTINATION ${EGD_HELPER_DIR})
