# Tests of the number, text and output layers of the core, and of the video link rules.
target_sources(test_core_number PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/NumberFormatterTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextCatalogueTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LatexWriterTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FractionArithmeticTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InputReaderTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VideoLinkTest.cpp
)
