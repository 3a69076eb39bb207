# Builds a component module: a Qt plugin that the host loads by ProgID.
#
#   hosting_add_component_module(<target>
#       PROGIDS <ProgID>...       the ProgIDs the module creates components for
#       SOURCES <file>...         the entry class and whatever else the module holds
#       [LIBRARIES <lib>...])     further libraries to link, privately
#
# It writes the module's metadata to component_module.json on the target's include
# path, which the entry class names in
#   Q_PLUGIN_METADATA(IID HOSTING_COMPONENT_MODULE_IID FILE "component_module.json")
# links the
# hosting SDK; and links with --no-undefined, so that a module that reaches for
# anything it does not link (the host's own code above all) fails to build rather than
# to load. The module exports nothing but Qt's plugin entry points. The file is
# <target>.so, without the "lib" of a library.

# The one version number of the hosting interface, for the SDK's headers and for the
# metadata of every module built with this function.
set_property(GLOBAL PROPERTY HOSTING_INTERFACE_VERSION 2)

function(hosting_add_component_module target)
    cmake_parse_arguments(PARSE_ARGV 1 M "" "" "PROGIDS;SOURCES;LIBRARIES")
    if(M_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "hosting_add_component_module(${target}): unexpected arguments: ${M_UNPARSED_ARGUMENTS}")
    endif()
    if(NOT M_PROGIDS)
        message(FATAL_ERROR "hosting_add_component_module(${target}): PROGIDS names no ProgID")
    endif()
    if(NOT M_SOURCES)
        message(FATAL_ERROR "hosting_add_component_module(${target}): SOURCES names no source")
    endif()
    set(ids "")
    foreach(id IN LISTS M_PROGIDS)
        if(NOT id MATCHES "^[A-Za-z_][A-Za-z0-9_.-]*$")
            message(FATAL_ERROR "hosting_add_component_module(${target}): \"${id}\" is not a ProgID (letters, digits, '.', '_' and '-', starting with a letter)")
        endif()
        list(APPEND ids "\"${id}\"")
    endforeach()
    list(JOIN ids ", " ids)
    get_property(version GLOBAL PROPERTY HOSTING_INTERFACE_VERSION)

    set(metadata_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_metadata)
    file(CONFIGURE OUTPUT ${metadata_dir}/component_module.json
        CONTENT "{ \"progIds\": [${ids}], \"hostingVersion\": ${version} }\n" @ONLY)

    add_library(${target} MODULE ${M_SOURCES})
    # A module exports only Qt's two plugin entry points, its own code and that of the
    # static libraries it links included: every symbol it exported was also looked up
    # in every library of the process when the module loaded, its calls to itself too.
    set_target_properties(${target} PROPERTIES AUTOMOC ON PREFIX ""
        CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    # moc finds the metadata file on the include path.
    target_include_directories(${target} PRIVATE ${metadata_dir})
    target_link_options(${target} PRIVATE LINKER:--no-undefined LINKER:--exclude-libs,ALL)
    target_link_libraries(${target} PRIVATE Hosting::hosting ${M_LIBRARIES})
endfunction()
