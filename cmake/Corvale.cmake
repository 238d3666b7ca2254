# Shared build rules: one static library per top-level folder of src/ (the game code split into
# layers), one test program per library.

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

# Include paths. Every file includes with a path rooted at src/ ("System/Task.h",
# "Scripts/Game/Model/ModelBase.h"), but no target has src/ itself on its include path: each sees a
# generated folder under build/<preset>/include/ that holds links to only the headers it may use,
# so an include of a header outside them fails to compile ("No such file or directory").
#   include/Libraries/  every top-level folder of src/ below the game code (all but Scripts and
#                       Content); the include root of the libraries and of whatever links them.
#   include/<Layer>/    one layer of the game code, its headers only (corvale_game_layers below).
#   include/<Name>/     a library above the game code (Content): its own folder only.
# The folders are made anew at each configure; a header added to or removed from src/Scripts
# reconfigures at the next build.
set(CORVALE_INCLUDE_VIEWS "${CMAKE_BINARY_DIR}/include")
# The game code and what builds on it, kept out of the shared include root; a new top-level folder
# of game code joins this list.
set(CORVALE_GAME_FOLDERS Scripts Content)

function(corvale_library_view)
  file(REMOVE_RECURSE "${CORVALE_INCLUDE_VIEWS}")
  file(MAKE_DIRECTORY "${CORVALE_INCLUDE_VIEWS}/Libraries")
  file(GLOB folders LIST_DIRECTORIES true RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}/*")
  foreach(folder ${folders})
    if(IS_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}/${folder}" AND NOT folder IN_LIST CORVALE_GAME_FOLDERS)
      file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}/${folder}" "${CORVALE_INCLUDE_VIEWS}/Libraries/${folder}" SYMBOLIC)
    endif()
  endforeach()
endfunction()

# corvale_library(Name [DEPS lib...]): every .cpp under src/Name becomes the static library Name.
function(corvale_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  set(include_root "${CORVALE_INCLUDE_VIEWS}/Libraries")
  if(name IN_LIST CORVALE_GAME_FOLDERS)
    set(include_root "${CORVALE_INCLUDE_VIEWS}/${name}")
    file(MAKE_DIRECTORY "${include_root}")
    file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}/${name}" "${include_root}/${name}" SYMBOLIC)
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp")
  corvale_add_library(${name} "${include_root}" "${sources}" ${ARG_DEPS})
endfunction()

# corvale_add_library(Name include-root sources deps...): the static library (or, without sources,
# the interface target others can still link) with its include root and dependencies.
function(corvale_add_library name include_root sources)
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${include_root}")
    target_link_libraries(${name} INTERFACE ${ARGN})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${include_root}")
  target_link_libraries(${name} PUBLIC ${ARGN})
  corvale_options(${name})
  if(CORVALE_SANITIZE)
    target_link_options(${name} INTERFACE -fsanitize=address,undefined)
  endif()
endfunction()

# corvale_game_layer(Name [folder-regex...]): declares the next layer of the game code, from the
# bottom up. The expressions match paths relative to the game code's folder.
function(corvale_game_layer name)
  set_property(GLOBAL APPEND PROPERTY CORVALE_GAME_LAYERS ${name})
  set_property(GLOBAL PROPERTY CORVALE_GAME_LAYER_FOLDERS_${name} ${ARGN})
endfunction()

# corvale_game_layers(Folder DEPS lib... [CROSSINGS file layer file layer ...]): splits src/Folder
# into the layers declared, each a static library linking the one below it (the lowest links
# DEPS). A file goes to the lowest layer one of whose expressions matches it; the last layer takes
# every file no other layer takes; a file named under CROSSINGS goes to the layer given there,
# whatever its folder. A layer's include folder links to its own headers only, so the code of a
# layer reaches its own headers and those below, never those above. The target Folder links all.
function(corvale_game_layers umbrella)
  cmake_parse_arguments(ARG "" "" "DEPS;CROSSINGS" ${ARGN})
  set(root "${CMAKE_CURRENT_SOURCE_DIR}/${umbrella}")
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE "${root}" "${root}/*.h" "${root}/*.cpp")
  get_property(layers GLOBAL PROPERTY CORVALE_GAME_LAYERS)
  foreach(layer ${layers})
    get_property(folders_${layer} GLOBAL PROPERTY CORVALE_GAME_LAYER_FOLDERS_${layer})
  endforeach()
  list(GET layers -1 top)

  set(crossing_files "")
  list(LENGTH ARG_CROSSINGS crossing_count)
  if(crossing_count GREATER 0)
    math(EXPR last "${crossing_count} - 1")
    foreach(i RANGE 0 ${last} 2)
      math(EXPR j "${i} + 1")
      list(GET ARG_CROSSINGS ${i} file)
      list(GET ARG_CROSSINGS ${j} layer)
      if(NOT EXISTS "${root}/${file}")
        message(FATAL_ERROR "Game layer crossing names ${file}, which does not exist")
      endif()
      if(NOT layer IN_LIST layers)
        message(FATAL_ERROR "Game layer crossing of ${file} names the unknown layer ${layer}")
      endif()
      list(APPEND crossing_files "${file}")
      set(layer_of_${file} "${layer}")
    endforeach()
  endif()

  foreach(layer ${layers})
    set(sources_${layer} "")
  endforeach()
  foreach(file ${files})
    if(file IN_LIST crossing_files)
      set(layer "${layer_of_${file}}")
    else()
      set(layer "${top}")
      foreach(candidate ${layers})
        set(matched FALSE)
        foreach(folder ${folders_${candidate}})
          if(file MATCHES "${folder}")
            set(matched TRUE)
          endif()
        endforeach()
        if(matched)
          set(layer "${candidate}")
          break()
        endif()
      endforeach()
    endif()
    if(file MATCHES "\\.cpp$")
      list(APPEND sources_${layer} "${root}/${file}")
    else()
      set(link "${CORVALE_INCLUDE_VIEWS}/${layer}/${umbrella}/${file}")
      get_filename_component(link_folder "${link}" DIRECTORY)
      file(MAKE_DIRECTORY "${link_folder}")
      file(CREATE_LINK "${root}/${file}" "${link}" SYMBOLIC)
    endif()
  endforeach()

  set(below ${ARG_DEPS})
  foreach(layer ${layers})
    file(MAKE_DIRECTORY "${CORVALE_INCLUDE_VIEWS}/${layer}")
    corvale_add_library(${layer} "${CORVALE_INCLUDE_VIEWS}/${layer}" "${sources_${layer}}" ${below})
    set(below ${layer})
  endforeach()
  add_library(${umbrella} INTERFACE)
  target_link_libraries(${umbrella} INTERFACE ${top})
endfunction()

# corvale_test_program(Target SOURCES file... LIBS lib...): one test program of the sources, its tests
# discovered for ctest.
function(corvale_test_program target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_include_directories(${target} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} TestSupport GTest::gmock GTest::gtest_main)
  corvale_options(${target})
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300
                       WORKING_DIRECTORY "${CMAKE_BINARY_DIR}")
endfunction()

# corvale_tests(Name [DEPS lib...]): every .cpp under tests/Name becomes the test program NameTests.
function(corvale_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp")
  if(NOT sources)
    return()
  endif()
  corvale_test_program("${name}Tests" SOURCES ${sources} LIBS ${name} ${ARG_DEPS})
endfunction()
