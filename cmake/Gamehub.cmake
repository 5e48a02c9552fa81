# Shared build rules: warnings as errors on our own code, sanitizers, and short helpers
# that let each folder declare its library or test binary in one line.

if(GAMEHUB_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(GAMEHUB_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

function(gamehub_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
  # GCC 12 reports false -Wrestrict, -Wstringop-overflow/overread and -Warray-bounds hits inside libstdc++'s string code at -O2
  # (GCC bugs 105329, 105651 and 107852); they are not about our code.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread -Wno-array-bounds)
  endif()
endfunction()

# gamehub_library(NAME [FLAT] [DEPS libs...] [SOURCES extra...]): a static library from every .cpp in
# the calling folder and its subfolders (only the folder itself with FLAT, when a subfolder is a
# library of its own), with the project root on the include path.
function(gamehub_library name)
  cmake_parse_arguments(ARG "FLAT" "" "DEPS;SOURCES" ${ARGN})
  if(ARG_FLAT)
    file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  else()
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  add_library(${name} STATIC ${srcs} ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  gamehub_warnings(${name})
  set_property(GLOBAL APPEND PROPERTY GAMEHUB_LIBS ${name})
endfunction()

# gamehub_subdirs(): adds every direct subfolder that holds a CMakeLists.txt, in name order.
macro(gamehub_subdirs)
  file(GLOB _gh_children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  list(SORT _gh_children)
  foreach(_gh_child ${_gh_children})
    get_filename_component(_gh_dir ${_gh_child} DIRECTORY)
    add_subdirectory(${_gh_dir})
  endforeach()
endmacro()

# gamehub_test(NAME [DEPS libs...]): a GoogleTest binary from every .cpp in the calling folder.
function(gamehub_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    message(STATUS "${name}: no test sources yet")
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} gamehub_testing GTest::gtest GTest::gtest_main GTest::gmock)
  gamehub_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "GAMEHUB_RESOURCES=${PROJECT_SOURCE_DIR}/resources")
endfunction()
