# Sub-commands that need Qt. `render` typesets LaTeX into PNG, SVG or PDF.
if(TARGET egd_mathlabel)
  target_sources(egd PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/RenderCommand.cpp)
  target_link_libraries(egd PRIVATE egd_mathlabel Qt6::Gui)
endif()

# `solve --image` draws the app's share image; it needs the typesetter, the chart and the core.
if(TARGET egd_mathlabel AND TARGET egd_charts AND TARGET egd_core)
  target_sources(egd PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/SolveImageWriter.cpp
    ${PROJECT_SOURCE_DIR}/ui/ShareImageRenderer.cpp ${PROJECT_SOURCE_DIR}/ui/SolutionStepCell.cpp)
  target_include_directories(egd PRIVATE ${PROJECT_SOURCE_DIR}/ui)
  target_link_libraries(egd PRIVATE egd_mathlabel egd_charts egd_core Qt6::Widgets)
endif()
