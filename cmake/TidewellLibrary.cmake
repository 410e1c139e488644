# One library per layer, its sources found by glob so that adding a file needs no CMake edit.
# A layer with no sources yet is an interface library with the same include root and links.
#
# Our static layers are linked whole: a component type that only templates create registers itself from
# an object file that no code refers to, and a plain static link would drop it.
function(tidewell_link_items out)
  set(items "")
  foreach(item IN LISTS ARGN)
    if(TARGET ${item})
      get_target_property(type ${item} TYPE)
      if(type STREQUAL "STATIC_LIBRARY" AND item MATCHES "^tidewell_")
        set(item "$<LINK_LIBRARY:WHOLE_ARCHIVE,${item}>")
      endif()
    endif()
    list(APPEND items "${item}")
  endforeach()
  set(${out} "${items}" PARENT_SCOPE)
endfunction()

# The include root of a target: a folder of links to its own source folders alone, so that it reaches
# the headers of other layers only through the roots of the libraries it links. An include from a layer
# above (engine/ naming ui/...) finds no file and does not compile.
function(tidewell_include_root out name)
  set(root "${CMAKE_BINARY_DIR}/include/${name}")
  foreach(dir IN LISTS ARGN)
    if(IS_DIRECTORY "${CMAKE_SOURCE_DIR}/${dir}")
      get_filename_component(parent "${root}/${dir}" DIRECTORY)
      file(MAKE_DIRECTORY "${parent}")
      file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${dir}" "${root}/${dir}" SYMBOLIC)
    endif()
  endforeach()
  set(${out} "${root}" PARENT_SCOPE)
endfunction()

function(tidewell_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;EXCLUDE;DEPS" ${ARGN})
  tidewell_include_root(root ${name} ${ARG_DIRS})
  set(sources "")
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  tidewell_link_items(ARG_DEPS ${ARG_DEPS})
  foreach(excluded IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${excluded}/")
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${root}")
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    target_compile_definitions(${name} PUBLIC TIDEWELL_ASSETS_DIR="${TIDEWELL_ASSETS_DIR}")
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${root}")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    target_compile_definitions(${name} INTERFACE TIDEWELL_ASSETS_DIR="${TIDEWELL_ASSETS_DIR}")
  endif()
endfunction()

# One test executable per folder of tests/, each test in its own process.
function(tidewell_tests folder library)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp")
  if(NOT sources)
    return()
  endif()
  set(target tidewell_${folder}_tests)
  add_executable(${target} ${sources})
  tidewell_link_items(linked ${library})
  target_link_libraries(${target} PRIVATE ${linked} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${target} PRIVATE "${CMAKE_SOURCE_DIR}/tests")
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()

# A test that a layer cannot include a header of a layer it does not link: a source holding only that
# include, built with the layer's include roots, must fail for want of the file.
function(tidewell_layer_check library header)
  if(NOT EXISTS "${CMAKE_SOURCE_DIR}/${header}")
    message(FATAL_ERROR "Layer check: ${header} does not exist")
  endif()
  string(MAKE_C_IDENTIFIER "${library}_${header}" probe)
  set(source "${CMAKE_BINARY_DIR}/layer_checks/${probe}.cpp")
  file(CONFIGURE OUTPUT "${source}" CONTENT "#include \"${header}\"\n")
  add_library(${probe} OBJECT EXCLUDE_FROM_ALL "${source}")
  target_link_libraries(${probe} PRIVATE ${library})
  string(REPLACE "." "\\." pattern "${header}")
  add_test(NAME "LayerCheck.${library}_cannot_include_${header}"
           COMMAND "${CMAKE_COMMAND}" --build "${CMAKE_BINARY_DIR}" --target ${probe})
  set_tests_properties("LayerCheck.${library}_cannot_include_${header}" PROPERTIES
    PASS_REGULAR_EXPRESSION "${pattern}: No such file|'${pattern}' file not found"
    RESOURCE_LOCK tidewell_build_tree)
endfunction()
