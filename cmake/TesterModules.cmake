# Where the tester's own modules and their built-in registrations go. The build tree
# has the layout of an install (bin/, lib/tabstrip-tester/modules/,
# share/tabstrip-hosting/components/), so that one path relative to the executable
# finds the built-in registrations in both.
include(GNUInstallDirs)
set(TESTER_MODULE_DIR ${CMAKE_INSTALL_LIBDIR}/tabstrip-tester/modules)
set(TESTER_REGISTRATION_DIR ${CMAKE_INSTALL_DATADIR}/tabstrip-hosting/components)
cmake_path(RELATIVE_PATH TESTER_MODULE_DIR BASE_DIRECTORY ${TESTER_REGISTRATION_DIR}
    OUTPUT_VARIABLE TESTER_MODULE_FROM_REGISTRATION)
cmake_path(RELATIVE_PATH TESTER_REGISTRATION_DIR BASE_DIRECTORY ${CMAKE_INSTALL_BINDIR}
    OUTPUT_VARIABLE TESTER_REGISTRATION_FROM_EXECUTABLE)
cmake_path(RELATIVE_PATH CMAKE_INSTALL_LIBDIR BASE_DIRECTORY ${TESTER_MODULE_DIR}
    OUTPUT_VARIABLE TESTER_HOSTING_FROM_MODULE)

# Everything that hosts the real components depends on this, so that the modules it
# loads are built with it.
add_custom_target(tester_builtin_modules)

# Writes the registration of a module for a ProgID into a registration folder: the
# file the host looks up, naming the module relative to the folder.
function(tester_write_registration folder progid module_path)
    file(CONFIGURE OUTPUT ${folder}/${progid}.json
        CONTENT "{ \"progId\": \"${progid}\", \"module\": \"${module_path}\" }\n" @ONLY)
endfunction()

# One of the tester's own modules: built with the SDK's function into the module
# folder, and registered for its ProgIDs out of the box, in the build tree and in an
# install alike. REGISTERED narrows the ProgIDs registered out of the box, for a module
# that offers one that another built-in module is registered for.
#   tester_add_builtin_module(<target> PROGIDS ... SOURCES ... [LIBRARIES ...]
#                             [REGISTERED ...])
function(tester_add_builtin_module target)
    cmake_parse_arguments(PARSE_ARGV 1 M "" "" "PROGIDS;SOURCES;LIBRARIES;REGISTERED")
    if(NOT M_REGISTERED)
        set(M_REGISTERED ${M_PROGIDS})
    endif()
    hosting_add_component_module(${target} PROGIDS ${M_PROGIDS} SOURCES ${M_SOURCES}
        LIBRARIES ${M_LIBRARIES})
    set_target_properties(${target} PROPERTIES
        LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${TESTER_MODULE_DIR}
        INSTALL_RPATH "$ORIGIN/${TESTER_HOSTING_FROM_MODULE}"
        # As for the programs: one RUNPATH for both trees, none rewritten at install.
        BUILD_WITH_INSTALL_RPATH ON)
    add_dependencies(tester_builtin_modules ${target})
    install(TARGETS ${target} LIBRARY DESTINATION ${TESTER_MODULE_DIR} COMPONENT tester)
    foreach(id IN LISTS M_REGISTERED)
        tester_write_registration(${PROJECT_BINARY_DIR}/${TESTER_REGISTRATION_DIR} ${id}
            ${TESTER_MODULE_FROM_REGISTRATION}/${target}.so)
        install(FILES ${PROJECT_BINARY_DIR}/${TESTER_REGISTRATION_DIR}/${id}.json
            DESTINATION ${TESTER_REGISTRATION_DIR} COMPONENT tester)
    endforeach()
endfunction()
