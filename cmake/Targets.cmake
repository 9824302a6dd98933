# One static library per folder; sources are picked up by glob so adding a file needs no list edit.
function(hc_add_module name dir)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(_src)
    add_library(${name} STATIC ${_src})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE hc_warnings ${ARG_PRIVATE_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# A test executable per subsystem, labelled with its subsystem and its layer.
function(hc_add_tests name)
  cmake_parse_arguments(ARG "" "" "LABELS;LIBS" ${ARGN})
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT _src)
    message(STATUS "${name}: no test sources yet")
    return()
  endif()
  add_executable(${name} ${_src})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} hc_test_support GTest::gtest GTest::gmock GTest::gtest_main hc_warnings)
  # The discovery script flattens a list of labels into separate properties, so the labels travel
  # as one label joined by ':'; `ctest -L` matches by regex, so `-L unit` and `-L physics` both
  # find "physics:unit".
  string(REPLACE ";" ":" _label "${ARG_LABELS}")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    PROPERTIES LABELS "${_label}" ENVIRONMENT "HONEYCOMB_CONTENT_DIR=${HC_CONTENT_DIR}")
endfunction()
