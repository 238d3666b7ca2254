# Shared build rules: one static library per top-level folder of src/, one test program per library.

# -Wrestrict: GCC 12 reports false overlaps in std::string appends at -O3.
set(CORVALE_WARNINGS -Wall -Wextra -Werror -Wsuggest-override -Wno-missing-field-initializers -Wno-restrict)

function(corvale_options target)
  target_compile_options(${target} PRIVATE ${CORVALE_WARNINGS} -ffp-contract=off)
  if(CORVALE_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                                             -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# corvale_library(Name [DEPS lib...]): every .cpp under src/Name becomes the static library Name.
function(corvale_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp")
  if(NOT sources)
    # A folder with headers only (or nothing yet) still gives a target others can link.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${CMAKE_CURRENT_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  corvale_options(${name})
  if(CORVALE_SANITIZE)
    target_link_options(${name} INTERFACE -fsanitize=address,undefined)
  endif()
endfunction()

# corvale_tests(Name [DEPS lib...]): every .cpp under tests/Name becomes the test program NameTests.
function(corvale_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp")
  if(NOT sources)
    return()
  endif()
  set(target "${name}Tests")
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
  target_link_libraries(${target} PRIVATE ${name} ${ARG_DEPS} TestSupport GTest::gmock GTest::gtest_main)
  corvale_options(${target})
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300
                       WORKING_DIRECTORY "${CMAKE_BINARY_DIR}")
endfunction()
