# What makes a build from scratch cheaper, for the libraries every program and test links:
# - EGD_UNITY_BUILD compiles a library's sources in batches, so the Qt and standard headers they
#   share are read once per batch instead of once per file. It pays on a clean tree; an edited
#   file recompiles its whole batch, so day-to-day work with a compiler cache is better without.
# - EGD_PRECOMPILED_HEADERS parses each Qt library's most used Qt headers once per library.
option(EGD_UNITY_BUILD "Compile the libraries' sources in batches (for builds from scratch)" OFF)
option(EGD_PRECOMPILED_HEADERS "Precompile the Qt headers each Qt library uses most" ON)

# egd_speed_up_library(<target> [QT_HEADERS <header>...])
function(egd_speed_up_library target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "QT_HEADERS")
  if(EGD_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  endif()
  if(EGD_PRECOMPILED_HEADERS AND arg_QT_HEADERS)
    target_precompile_headers(${target} PRIVATE ${arg_QT_HEADERS})
  endif()
endfunction()
