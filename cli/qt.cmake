# `egd-qt`: the same sub-commands as `egd` plus those that need Qt. `egd` forwards to it.
# `render` typesets LaTeX into PNG, SVG or PDF; `solve --image` draws the app's share image and
# `solve --pdf` its printed solution.
add_executable(egd-qt main.cpp SolveCommand.cpp RenderCommand.cpp RenderJob.h RenderJob.cpp ColorText.h
  ColorText.cpp HeadlessApp.h HeadlessApp.cpp SolveImageWriter.cpp SolvePdfWriter.cpp)
target_compile_definitions(egd-qt PRIVATE EGD_VERSION="${PROJECT_VERSION}" EGD_LICENCE="${EGD_LICENCE}" EGD_QT_TOOL)
target_include_directories(egd-qt PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(egd-qt PRIVATE egd_core egd_string_tables egd_mathlabel egd_share Qt6::Gui Qt6::Widgets)

# egd hands calls to its helpers, which users do not call themselves: installed, they live in a
# folder of their own under libexec/, where egd (and egd-render) look after their own folder.
target_sources(egd PRIVATE SiblingTool.h SiblingTool.cpp)
target_compile_definitions(egd PRIVATE EGD_HAVE_QT_TOOL EGD_HELPER_DIR="${EGD_HELPER_DIR_FROM_BIN}")
add_dependencies(egd egd-qt egd-render)
install(TARGETS egd-qt RUNTIME DESTINATION ${EGD_HELPER_DIR})
