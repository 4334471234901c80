# `egd-qt`: the same sub-commands as `egd` plus those that need Qt. `egd` forwards to it.
add_executable(egd-qt main.cpp)
target_compile_definitions(egd-qt PRIVATE EGD_VERSION="${PROJECT_VERSION}" EGD_QT_TOOL)
target_include_directories(egd-qt PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(egd PRIVATE EGD_HAVE_QT_TOOL)
add_dependencies(egd egd-qt)

if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/SolveCommand.cpp AND TARGET egd_core)
  target_sources(egd-qt PRIVATE SolveCommand.cpp)
  target_link_libraries(egd-qt PRIVATE egd_core)
endif()

# `render` typesets LaTeX into PNG, SVG or PDF.
if(TARGET egd_mathlabel)
  target_sources(egd-qt PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/RenderCommand.cpp)
  target_link_libraries(egd-qt PRIVATE egd_mathlabel Qt6::Gui)
endif()

# `solve --image` draws the app's share image; it needs the typesetter, the chart and the core.
if(TARGET egd_mathlabel AND TARGET egd_charts AND TARGET egd_core)
  target_sources(egd-qt PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/SolveImageWriter.cpp
    ${PROJECT_SOURCE_DIR}/ui/ShareImageRenderer.cpp ${PROJECT_SOURCE_DIR}/ui/StepRowMetrics.cpp)
  target_include_directories(egd-qt PRIVATE ${PROJECT_SOURCE_DIR}/ui)
  target_link_libraries(egd-qt PRIVATE egd_mathlabel egd_charts egd_core Qt6::Widgets)
endif()
