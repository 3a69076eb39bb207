# Each library of the project has an include root of its own: a folder of the build
# tree that holds links to the library's own headers, and nothing else, at the paths
# its users include them by. A target then sees the headers of what it links and no
# other: the window cannot reach a component's header, nor one component another's,
# as a shared root such as the project's own folder would let them.
#
#   tester_include_root(<target> [BASE <folder>])
#
# The headers are those listed in the target's sources, at their paths below BASE (the
# project's folder by default). Call it after the target's sources are all given.
function(tester_include_root target)
    cmake_parse_arguments(PARSE_ARGV 1 R "" "BASE" "")
    if(NOT R_BASE)
        set(R_BASE ${PROJECT_SOURCE_DIR})
    endif()
    set(root ${PROJECT_BINARY_DIR}/include-roots/${target})
    # A header that left the target since the last configure must not stay visible.
    file(REMOVE_RECURSE ${root})
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    set(found FALSE)
    foreach(source IN LISTS sources)
        if(NOT source MATCHES "\\.h$")
            continue()
        endif()
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} NORMALIZE
            OUTPUT_VARIABLE header)
        cmake_path(IS_PREFIX R_BASE ${header} NORMALIZE inside)
        if(NOT inside)
            message(FATAL_ERROR "tester_include_root(${target}): ${header} is not below ${R_BASE}")
        endif()
        cmake_path(RELATIVE_PATH header BASE_DIRECTORY ${R_BASE} OUTPUT_VARIABLE relative)
        cmake_path(GET relative PARENT_PATH folder)
        file(MAKE_DIRECTORY ${root}/${folder})
        file(CREATE_LINK ${header} ${root}/${relative} SYMBOLIC)
        set(found TRUE)
    endforeach()
    if(NOT found)
        message(FATAL_ERROR "tester_include_root(${target}): the target lists no header")
    endif()
    target_include_directories(${target} PUBLIC ${root})
endfunction()
