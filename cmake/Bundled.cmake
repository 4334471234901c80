# Files that others made and the programs carry (fonts). Each one is copied into the build by
# egd_bundle_file, which records the path the programs carry it by; the package's copyright file
# is written from resources/licences/bundled.json, and the build stops when a recorded path has
# no entry there (app/install.cmake).
set(EGD_BUNDLED_LIST ${PROJECT_SOURCE_DIR}/resources/licences/bundled.json)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${EGD_BUNDLED_LIST})
# The project's licence by its SPDX name, for `--version` and the software-centre description.
file(READ ${EGD_BUNDLED_LIST} egd_bundled_json)
string(JSON EGD_LICENCE GET "${egd_bundled_json}" project spdx)

# egd_bundle_file(<source> <copy in the build> <path inside the programs>)
function(egd_bundle_file source copy carried_as)
  configure_file(${source} ${copy} COPYONLY)
  egd_record_bundled(${carried_as})
endfunction()

# For bundled files that are in the source tree already.
function(egd_record_bundled)
  set_property(GLOBAL APPEND PROPERTY EGD_BUNDLED_FILES ${ARGN})
endfunction()
