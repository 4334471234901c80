# Sub-commands that need Qt. `render` typesets LaTeX into PNG, SVG or PDF.
if(TARGET egd_mathlabel)
  target_sources(egd PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/RenderCommand.cpp)
  target_link_libraries(egd PRIVATE egd_mathlabel Qt6::Gui)
endif()
