# Build helpers shared by every folder.

set(KORRIN_WARNINGS -Wall -Wextra -Wpedantic -Werror)

if(WIN32)
  # Each binary must run on its own under Windows and Wine: no runtime DLLs beside it.
  add_link_options(-static -static-libgcc -static-libstdc++)
  add_compile_definitions(UNICODE _UNICODE)
else()
  if(KORRIN_SANITIZE STREQUAL "address")
    set(KORRIN_SAN_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  elseif(KORRIN_SANITIZE STREQUAL "thread")
    set(KORRIN_SAN_FLAGS -fsanitize=thread -fno-omit-frame-pointer)
  endif()
  add_compile_options(${KORRIN_SAN_FLAGS})
  add_link_options(${KORRIN_SAN_FLAGS})
endif()

# korrin_library(NAME sources... LIBS deps...): one static library of a folder.
function(korrin_library NAME)
  cmake_parse_arguments(K "" "" "LIBS" ${ARGN})
  add_library(${NAME} STATIC ${K_UNPARSED_ARGUMENTS})
  target_include_directories(${NAME} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${NAME} PRIVATE ${KORRIN_WARNINGS})
  target_link_libraries(${NAME} PUBLIC ${K_LIBS})
  if(NOT WIN32)
    target_link_libraries(${NAME} PUBLIC Threads::Threads)
  endif()
endfunction()

# korrin_tests(NAME sources... LIBS deps... [THREADS]): one GoogleTest executable of a folder.
# THREADS labels it "threads": the ThreadSanitizer build builds and runs only those.
# Discovery runs at test time, so in the Windows build it goes through Wine as well.
function(korrin_tests NAME)
  cmake_parse_arguments(K "THREADS" "" "LIBS" ${ARGN})
  if(KORRIN_SANITIZE STREQUAL "thread" AND NOT K_THREADS AND NOT WIN32)
    return()
  endif()
  add_executable(${NAME} ${K_UNPARSED_ARGUMENTS})
  target_compile_options(${NAME} PRIVATE ${KORRIN_WARNINGS})
  target_link_libraries(${NAME} PRIVATE ${K_LIBS} korrin_test_support gmock gtest_main)
  set(Labels unit)
  if(K_THREADS)
    list(APPEND Labels threads)
  endif()
  gtest_discover_tests(${NAME} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
                       PROPERTIES LABELS "${Labels}" TIMEOUT 300)
endfunction()

# korrin_bench(NAME sources... LIBS deps...): a Google Benchmark program (native only).
# ctest runs it once, briefly, so that it keeps building and running; scripts/bench.sh
# runs it for real numbers in an optimised build.
function(korrin_bench NAME)
  cmake_parse_arguments(K "" "" "LIBS" ${ARGN})
  if(WIN32 OR KORRIN_SANITIZE STREQUAL "thread" OR NOT TARGET benchmark::benchmark)
    return()
  endif()
  add_executable(${NAME} ${K_UNPARSED_ARGUMENTS})
  target_compile_options(${NAME} PRIVATE ${KORRIN_WARNINGS})
  target_link_libraries(${NAME} PRIVATE ${K_LIBS} korrin_test_support benchmark::benchmark_main)
  add_test(NAME ${NAME} COMMAND ${NAME} --benchmark_min_time=0.01)
  set_tests_properties(${NAME} PROPERTIES LABELS bench TIMEOUT 600)
endfunction()

if(NOT WIN32)
  set(THREADS_PREFER_PTHREAD_FLAG ON)
  find_package(Threads REQUIRED)
  find_package(benchmark QUIET)
endif()
