# `egd-render`: `egd render` without Qt. It links only the Qt-free typesetter, HarfBuzz and libpng,
# with the fonts assembled into the program, so a one-shot render starts in a few milliseconds;
# it hands PDF to egd-qt.
find_package(PNG REQUIRED)
add_executable(egd-render dispatch/RenderToolMain.cpp ${EGD_CLI_DISPATCH} ${EGD_CLI_IO}
  render/OutlineRenderCommand.cpp render/OutlineRenderer.h render/OutlineRenderer.cpp
  render/RasterCanvas.h render/RasterCanvas.cpp render/RasterMathPainter.h render/RasterMathPainter.cpp
  render/SvgMathPainter.h render/SvgMathPainter.cpp render/GlyphSource.h render/GlyphSource.cpp
  render/PngFile.h render/PngFile.cpp render/ColorText.h render/ColorText.cpp render/EmbeddedFonts.h
  render/EmbeddedFonts.cpp render/RenderUsage.h render/RenderJob.h render/RenderJob.cpp)
target_compile_definitions(egd-render PRIVATE EGD_FONT_DIR="${EGD_TEXT_FONT_DIR}"
  EGD_HELPER_DIR="${EGD_HELPER_DIR_FROM_BIN}")
target_include_directories(egd-render PRIVATE ${EGD_CLI_INCLUDES})
target_link_libraries(egd-render PRIVATE egd_mathlabel_layout egd_json egd_version PNG::PNG)
# The assembler reads the fonts itself, so the build has to know the object depends on them, and
# the compiler cache has to see their contents in the command line.
set(EGD_FONT_STAMP "")
foreach(font ${EGD_MATH_FONT} ${EGD_TEXT_FONTS})
  file(MD5 ${font} hash)
  string(APPEND EGD_FONT_STAMP ${hash})
endforeach()
string(MD5 EGD_FONT_STAMP "${EGD_FONT_STAMP}")
set_source_files_properties(render/EmbeddedFonts.cpp PROPERTIES OBJECT_DEPENDS "${EGD_MATH_FONT};${EGD_TEXT_FONTS}"
  COMPILE_DEFINITIONS EGD_FONT_STAMP=${EGD_FONT_STAMP})
# Binding every symbol at start-up costs more than this short-lived program saves by it.
target_link_options(egd-render PRIVATE -static-libstdc++ -static-libgcc -Wl,--as-needed -Wl,-O1)
install(TARGETS egd-render RUNTIME DESTINATION ${EGD_HELPER_DIR})
