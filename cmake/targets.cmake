# How a folder becomes a target: every .cpp file below it belongs to it.

include(GoogleTest)

# Everything that must be generated before the sources can be read.
add_custom_target(generated)

# The test programs that the thread sanitizer runs.
add_custom_target(threaded_tests)

# A precompiled header of other people's headers, which never change under us.
function(rivelane_precompiled_header name)
  file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  target_link_libraries(${name} PRIVATE fmt::fmt)
  target_precompile_headers(${name} PRIVATE ${ARGN}
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory>
    <mutex> <optional> <span> <string> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
endfunction()

rivelane_precompiled_header(source_headers)
rivelane_precompiled_header(test_headers <gmock/gmock.h> <gtest/gtest.h>)
target_link_libraries(test_headers PRIVATE GTest::gmock)

# rivelane_library(NAME [PUBLIC libraries...] [PRIVATE libraries...])
# The current folder as the library rivelane::NAME, less the sub-folders that it has already added.
function(rivelane_library name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  get_directory_property(sub_folders SUBDIRECTORIES)
  foreach(folder IN LISTS sub_folders)
    file(GLOB_RECURSE taken ${folder}/*.cpp)
    list(REMOVE_ITEM sources ${taken})
  endforeach()
  add_library(rivelane_${name} STATIC ${sources})
  add_library(rivelane::${name} ALIAS rivelane_${name})
  target_include_directories(rivelane_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(rivelane_${name} ${ARGN})
  target_precompile_headers(rivelane_${name} REUSE_FROM source_headers)
endfunction()

# rivelane_tests(FOLDER [THREADED] libraries...)
# tests/FOLDER as the program FOLDER_tests. CTest runs each test in a process of its own.
function(rivelane_tests folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg THREADED "" "")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  add_executable(${folder}_tests ${sources})
  target_link_libraries(${folder}_tests PRIVATE test_support test_main ${arg_UNPARSED_ARGUMENTS})
  target_precompile_headers(${folder}_tests REUSE_FROM test_headers)

  set(label ${folder})
  if(arg_THREADED)
    set(label ${folder}-threaded)
    add_dependencies(threaded_tests ${folder}_tests)
  endif()
  gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES LABELS ${label})
endfunction()
