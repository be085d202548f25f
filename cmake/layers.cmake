# The functions that turn folders into targets.

set(STANDARD_HEADERS
    <algorithm> <array> <chrono> <coroutine> <cmath> <filesystem> <functional> <map> <memory> <optional> <ranges>
    <span> <string> <unordered_map> <variant> <vector> <fmt/format.h>)

# A target whose only job is to own a precompiled header that others reuse.
function(add_shared_header name)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    target_precompile_headers(${name} PRIVATE ${ARGN})
    target_link_libraries(${name} PRIVATE fmt::fmt)
endfunction()

add_shared_header(standard_header ${STANDARD_HEADERS})

option(PLOVENTA_BUNDLE_SOURCES "Compile the files of a folder several at a time" ON)

# Replaces the list of sources named by `variable` with files that each include a few neighbours. Most of a small
# file's compile time goes to the standard library, so this makes a cold build about three times as fast. Its price:
# names that are local to a file must be unique within the folder.
function(bundle_sources variable)
    # <QGuiApplication> declares a global `Display`, which a neighbour that uses the engine's would make ambiguous.
    set(alone "/offscreen_application\\.cpp$")
    set(bundles ${${variable}})
    list(FILTER bundles INCLUDE REGEX ${alone})
    list(FILTER ${variable} EXCLUDE REGEX ${alone})

    set(folders ${${variable}})
    list(TRANSFORM folders REPLACE "/[^/]+$" "")
    list(REMOVE_DUPLICATES folders)
    foreach(folder ${folders})
        set(files ${${variable}})
        list(FILTER files INCLUDE REGEX "^${folder}/[^/]+$")
        list(TRANSFORM files REPLACE "(.+)" "#include \"\\1\"")
        list(LENGTH files count)
        math(EXPR last "${count} - 1")
        foreach(first RANGE 0 ${last} 10)
            list(SUBLIST files ${first} 10 lines)
            list(JOIN lines "\n" text)
            set(bundle ${CMAKE_CURRENT_BINARY_DIR}/bundles/${folder}/from_${first}.cpp)
            file(CONFIGURE OUTPUT ${bundle} CONTENT "${text}\n")
            list(APPEND bundles ${bundle})
        endforeach()
    endforeach()
    set(${variable} ${bundles} PARENT_SCOPE)
endfunction()

# add_layer(<name> [FOLDER <folder>] [EXCEPT <regex>] [HEADER <target>] [USES <layer>...] [LIBRARIES <library>...])
#
# A layer sees its own headers and those of the layers that it USES, and no others: each layer's include folder holds
# nothing but a link to its sources. An include that points up the layers therefore does not compile.
function(add_layer name)
    cmake_parse_arguments(LAYER "" "FOLDER;EXCEPT;HEADER" "USES;LIBRARIES" ${ARGN})
    if(NOT LAYER_FOLDER)
        set(LAYER_FOLDER ${name})
    endif()
    if(NOT LAYER_HEADER)
        set(LAYER_HEADER standard_header)
    endif()

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${LAYER_FOLDER}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "_main\\.cpp$")
    if(LAYER_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "${LAYER_EXCEPT}")
    endif()
    if(PLOVENTA_BUNDLE_SOURCES)
        bundle_sources(sources)
    endif()
    if(NOT sources)
        set(sources ${PROJECT_BINARY_DIR}/empty.cpp)
    endif()
    add_library(${name}_code STATIC ${sources})
    target_compile_options(${name}_code PRIVATE -Wno-subobject-linkage)
    target_precompile_headers(${name}_code REUSE_FROM ${LAYER_HEADER})

    string(REGEX MATCH "^[^/]+" top ${LAYER_FOLDER})
    set(includes ${PROJECT_BINARY_DIR}/include/${top})
    file(MAKE_DIRECTORY ${includes})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${top} ${includes}/${top} SYMBOLIC)
    target_include_directories(${name}_code PUBLIC ${includes})
    target_link_libraries(${name}_code PUBLIC ${LAYER_USES} fmt::fmt PRIVATE ${LAYER_LIBRARIES})

    # Components register themselves by name and only templates name them, so the linker must keep every file.
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}_code>")
endfunction()

add_custom_target(programs)

# add_program(<name> <main file> <layer or library>...)
function(add_program name main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${ARGN})
    add_dependencies(${name} content)
    add_dependencies(programs ${name})
endfunction()
