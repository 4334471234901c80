# cmake -DLUPDATE=<lupdate> -DSOURCE_DIR=<project> -DWORK_DIR=<dir> -P CheckTablesCurrent.cmake
# Fails when the sources use a text id that the English string table lacks: lupdate collects the
# ids of qtTrId/qsTrId calls, and the screens' localizedText(QStringLiteral("id"), ...) calls are
# read directly.
set(scan ${SOURCE_DIR}/ui ${SOURCE_DIR}/share ${SOURCE_DIR}/services ${SOURCE_DIR}/charts
         ${SOURCE_DIR}/history ${SOURCE_DIR}/app)
set(found ${WORK_DIR}/egd_sources.ts)
file(REMOVE ${found})
execute_process(COMMAND ${LUPDATE} -silent -extensions cpp,h,qml ${scan} -ts ${found}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed: ${output}")
endif()
file(READ ${found} collected)
string(REGEX MATCHALL "<message id=\"[^\"]+\"" used "${collected}")
list(TRANSFORM used REPLACE "<message id=\"([^\"]+)\"" "\\1")

file(GLOB_RECURSE sources ${SOURCE_DIR}/ui/*.cpp ${SOURCE_DIR}/share/*.cpp ${SOURCE_DIR}/services/*.cpp
     ${SOURCE_DIR}/charts/*.cpp ${SOURCE_DIR}/app/*.cpp)
foreach(source IN LISTS sources)
  file(READ ${source} text)
  string(REGEX MATCHALL "localizedText\\(QStringLiteral\\(\"[^\"]+\"" calls "${text}")
  list(TRANSFORM calls REPLACE "localizedText\\(QStringLiteral\\(\"([^\"]+)\"" "\\1")
  list(APPEND used ${calls})
endforeach()
list(REMOVE_DUPLICATES used)

file(READ ${SOURCE_DIR}/resources/translations/egd_en.ts english)
set(missing)
foreach(id IN LISTS used)
  string(REPLACE "&" "&amp;" escaped "${id}")
  string(REPLACE "'" "&apos;" escaped "${escaped}")
  string(FIND "${english}" "<message id=\"${escaped}\">" at)
  if(at EQUAL -1)
    list(APPEND missing "${id}")
  endif()
endforeach()
list(LENGTH used count)
if(missing)
  message(FATAL_ERROR "The sources use ids that resources/translations/egd_en.ts lacks: ${missing}")
endif()
message(STATUS "${count} ids used in the sources, all in the English table")
