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

# suite_program_test(<name> PROGRAMS <programs...> SOURCES <files...> LIBS <targets...> [UI])
# A test (suite_test) that runs programs of the suite: for each program its path is the
# macro <PROGRAM>_PROGRAM (MECORA_PROGRAM), and the program is built before the test.
function(suite_program_test name)
  if(SUITE_FUZZ OR NOT SUITE_UI)
    return()  # no programs without the windows
  endif()
  cmake_parse_arguments(ARG "UI" "" "PROGRAMS;SOURCES;LIBS" ${ARGN})
  set(ui)
  if(ARG_UI)
    set(ui UI)
  endif()
  suite_test(${name} ${ui} SOURCES ${ARG_SOURCES} LIBS ${ARG_LIBS})
  foreach(program IN LISTS ARG_PROGRAMS)
    string(TOUPPER ${program} upper)
    target_compile_definitions(${name} PRIVATE ${upper}_PROGRAM="$<TARGET_FILE:${program}>")
    add_dependencies(${name} ${program})
  endforeach()
endfunction()

# suite_program(<name>
#   CORE <sources...> [CORE_TESTS <files...>] [CORE_TEST_LIBS <targets...>]
#   UI <sources...> [UI_TESTS <files...>] [PROGRAM_TESTS <files...>])
# One program of the suite, from its folder:
#   <name>_core        the calculation, on common_core alone: no Qt, which its link and
#                      <name>_core_tests (CORE_TESTS, with CORE_TEST_LIBS) check, also in the
#                      builds without windows (sanitizers, fuzzing)
#   <name>_ui          the windows (UI), on <name>_core and common_ui
#   <name>             the executable, from main.cpp
#   <name>_ui_tests    UI tests of the windows (UI_TESTS)
#   <name>_batch_tests tests that run the program (PROGRAM_TESTS, suite_program_test)
function(suite_program name)
  cmake_parse_arguments(ARG "" "" "CORE;CORE_TESTS;CORE_TEST_LIBS;UI;UI_TESTS;PROGRAM_TESTS" ${ARGN})
  add_library(${name}_core STATIC ${ARG_CORE})
  target_link_libraries(${name}_core PUBLIC common_core)
  if(ARG_CORE_TESTS)
    suite_test(${name}_core_tests SOURCES ${ARG_CORE_TESTS} LIBS ${name}_core ${ARG_CORE_TEST_LIBS})
  endif()

  if(NOT SUITE_UI)
    return()
  endif()
  add_library(${name}_ui STATIC ${ARG_UI})
  target_link_libraries(${name}_ui PUBLIC ${name}_core common_ui)
  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_ui)
  if(ARG_UI_TESTS)
    suite_test(${name}_ui_tests UI SOURCES ${ARG_UI_TESTS} LIBS ${name}_ui)
  endif()
  if(ARG_PROGRAM_TESTS)
    suite_program_test(${name}_batch_tests PROGRAMS ${name} SOURCES ${ARG_PROGRAM_TESTS} LIBS ${name}_core)
  endif()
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

# suite_translations(<target> TS <file.ts> SOURCES_OF <targets...>)
# The English of a program (or of common_ui, the texts every program shares): lupdate reads
# the sources of the listed targets into the .ts beside them (`cmake --build build --target
# update_translations` refreshes every .ts), lrelease builds the .qm, which goes into <target>
# as the resource ":/i18n/<name of the .ts>.qm" (tk::installLanguage loads it).
# suite_translations_test checks that no text is left untranslated.
function(suite_translations target)
  cmake_parse_arguments(ARG "" "TS" "SOURCES_OF" ${ARGN})
  set(sources)
  foreach(source_target IN LISTS ARG_SOURCES_OF)
    get_target_property(target_sources ${source_target} SOURCES)
    get_target_property(source_dir ${source_target} SOURCE_DIR)
    foreach(source IN LISTS target_sources)
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${source_dir}")
      list(APPEND sources "${source}")
      cmake_path(REPLACE_EXTENSION source LAST_ONLY ".h" OUTPUT_VARIABLE header)
      if(EXISTS "${header}")
        list(APPEND sources "${header}")
      endif()
    endforeach()
  endforeach()
  qt_add_translations(${target} TS_FILES "${ARG_TS}" SOURCES ${sources} RESOURCE_PREFIX "/i18n"
    LUPDATE_OPTIONS -no-obsolete -locations none)
  # A text the sources show that the .ts has not translated fails this test.
  cmake_path(ABSOLUTE_PATH ARG_TS BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" OUTPUT_VARIABLE ts)
  add_test(NAME ${target}_translations_test
    COMMAND "${PROJECT_SOURCE_DIR}/scripts/check-translations.py"
            "$<TARGET_FILE:Qt6::lupdate>" "${ts}" ${sources})
  set_tests_properties(${target}_translations_test PROPERTIES TIMEOUT 120)
endfunction()
