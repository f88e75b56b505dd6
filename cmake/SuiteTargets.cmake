# Small helpers so that every program's folder declares its targets the same way.

# suite_test(<name> SOURCES <files...> LIBS <targets...> [UI])
# A GoogleTest program registered with CTest test by test. UI tests run on Qt's offscreen
# platform and leave pictures of the windows they open in SUITE_SCREENSHOT_DIR.
function(suite_test name)
  cmake_parse_arguments(ARG "UI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} suite_testing GTest::gtest GTest::gmock)
  if(ARG_UI)
    # Its main() picks the offscreen platform and the screenshot folder.
    target_link_libraries(${name} PRIVATE suite_ui_testing)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    PROPERTIES TIMEOUT 120)
endfunction()

# suite_test_at_scale(<name> <factor>)
# Runs a UI test program once more as a whole, with Qt scaling every window by <factor>: its
# dialogs must stay usable when they grow, and their pictures land in a folder of their own
# (screenshots/scale-<factor>) beside those at the default scale.
function(suite_test_at_scale name factor)
  add_test(NAME ${name}_at_scale_${factor} COMMAND ${name})
  set_tests_properties(${name}_at_scale_${factor} PROPERTIES
    TIMEOUT 300
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    ENVIRONMENT "QT_SCALE_FACTOR=${factor};SUITE_SCREENSHOT_DIR=${SUITE_SCREENSHOT_DIR}/scale-${factor}")
endfunction()

# suite_benchmark(<name> SOURCES <files...> LIBS <targets...>)
# A Google Benchmark program; `cmake --build build --target bench` (./test.sh --bench) runs them all.
function(suite_benchmark name)
  if(NOT SUITE_BENCH)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
  add_custom_target(run_${name} COMMAND ${name} DEPENDS ${name} USES_TERMINAL)
  add_dependencies(bench run_${name})
endfunction()

# suite_enable_automoc(<dir>)
# Turns on AUTOMOC for each target under <dir> that needs moc: one of its sources, or the
# header of the same name beside it, declares Q_OBJECT, Q_GADGET or Q_NAMESPACE, or includes
# its own .moc file. Only a handful of targets do; the others skip the moc scan and the empty
# moc translation unit that AUTOMOC would add to every target.
function(suite_enable_automoc dir)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    foreach(source IN LISTS sources)
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${source_dir}")
      cmake_path(REPLACE_EXTENSION source LAST_ONLY ".h" OUTPUT_VARIABLE header)
      foreach(file IN ITEMS "${source}" "${header}")
        if(EXISTS "${file}")
          file(STRINGS "${file}" hits REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE|#include \"[^\"]*\\.moc\"")
          if(hits)
            set_property(TARGET ${target} PROPERTY AUTOMOC ON)
            break()
          endif()
        endif()
      endforeach()
      get_target_property(automoc ${target} AUTOMOC)
      if(automoc)
        break()
      endif()
    endforeach()
  endforeach()
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    suite_enable_automoc("${subdir}")
  endforeach()
endfunction()
