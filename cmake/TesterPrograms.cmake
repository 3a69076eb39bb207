# A program that is installed: it finds the SDK through one RUNPATH relative to itself,
# in the build tree (which has an install's layout) and in an install alike. Built with
# that RUNPATH, it needs no rewrite at install; the rewrite pads the build tree's
# RUNPATH with an empty entry, which the loader takes for the current directory.
#   tester_install_program(<target> COMPONENT <component>)
function(tester_install_program target)
    cmake_parse_arguments(PARSE_ARGV 1 P "" "COMPONENT" "")
    set_target_properties(${target} PROPERTIES
        INSTALL_RPATH "$ORIGIN/../${CMAKE_INSTALL_LIBDIR}"
        BUILD_WITH_INSTALL_RPATH ON)
    install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT ${P_COMPONENT})
endfunction()
