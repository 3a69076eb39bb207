# Adds a Qt Test executable to CTest, run under the offscreen platform. The user's and
# the system's component registrations point at folders of the test's own that hold
# none, so that a developer's registrations never leak into a run.
#   tester_add_qtest(NAME SOURCES a.cpp ... LIBS lib ...)
function(tester_add_qtest name)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
    add_dependencies(${name} tester_builtin_modules)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_DATA_HOME=${CMAKE_CURRENT_BINARY_DIR}/${name}.xdg/home;XDG_DATA_DIRS=${CMAKE_CURRENT_BINARY_DIR}/${name}.xdg/system;TESTER_ARTIFACTS=${PROJECT_BINARY_DIR}/artifacts;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1;ASAN_OPTIONS=detect_leaks=1"
        TIMEOUT 900)
endfunction()
