# The standard and JSON library headers that most of the game's files include, and GoogleTest's in the
# tests: with HW_PCH each library and test binary parses them once instead of once a file (a quarter of a
# sanitized Debug build's compile time). A build with -DHW_PCH=OFF shows a file that forgets an include.
set(HW_PCH_HEADERS <algorithm> <cmath> <cstdint> <functional> <map> <memory> <optional> <set> <string>
    <string_view> <unordered_map> <utility> <vector> <nlohmann/json.hpp>)
set(HW_PCH_TEST_HEADERS ${HW_PCH_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)

# hw_precompile(TARGET HEADERS...): TARGET's files start from HEADERS, precompiled (when HW_PCH is on).
function(hw_precompile target)
  if(HW_PCH)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()

# hw_layer(NAME DIR DEPS...): a static library made of every .cpp under DIR.
function(hw_layer name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
  if(srcs)
    add_library(${name} STATIC ${srcs})
    hw_precompile(${name} ${HW_PCH_HEADERS})
    target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${ARGN})
    target_compile_definitions(${name} PUBLIC HW_CONTENT_DIR="${HW_CONTENT_DIR}")
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${ARGN})
    target_compile_definitions(${name} INTERFACE HW_CONTENT_DIR="${HW_CONTENT_DIR}")
  endif()
endfunction()

# hw_test(NAME DIR DEPS... [EXCLUDE SUBDIR...]): one GoogleTest binary made of every .cpp under DIR but
# those under DIR/SUBDIR (a subfolder with a test binary of its own).
function(hw_test name dir)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "EXCLUDE")
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
  foreach(sub ${arg_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "/${dir}/${sub}/")
  endforeach()
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  hw_precompile(${name} ${HW_PCH_TEST_HEADERS})
  target_link_libraries(${name} PRIVATE ${arg_UNPARSED_ARGUMENTS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE HW_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()
