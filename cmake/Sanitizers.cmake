# Sanitizer and fuzzing builds. EGD_SANITIZE instruments every target (the tests run under it);
# EGD_FUZZ adds libFuzzer's coverage to every object and the targets of fuzz/.
if(EGD_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "EGD_FUZZ needs clang (libFuzzer): -DCMAKE_CXX_COMPILER=clang++")
  endif()
  if(NOT EGD_SANITIZE)
    set(EGD_SANITIZE address,undefined)
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(EGD_SANITIZE)
  # A finding stops the program, so a test or a fuzz run fails on it.
  # Line tables only: stack traces name the lines, at little cost in build time.
  add_compile_options(-fsanitize=${EGD_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer -g1)
  add_link_options(-fsanitize=${EGD_SANITIZE})
  if(EGD_STATIC_CLI)
    # The sanitizer runtimes need the dynamic loader (GCC refuses -static with ASan).
    message(STATUS "EGD_SANITIZE: egd is linked dynamically")
  endif()
endif()
