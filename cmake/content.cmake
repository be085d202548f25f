# Lays out share/ploventa beside the programs, as an installation has it.

set(SHARE_DIR ${PROJECT_BINARY_DIR}/share/ploventa)
file(MAKE_DIRECTORY ${SHARE_DIR})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content ${SHARE_DIR}/content SYMBOLIC)

# It runs in every build, as any edit of the content may name another icon.
find_path(ICON_SET house.svg PATHS /usr/share/bootstrap-icons/svg REQUIRED)
add_custom_target(icons COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DICON_SET=${ICON_SET}
    -DOUTPUT_DIR=${SHARE_DIR}/icons -P ${CMAKE_CURRENT_LIST_DIR}/copy_icons.cmake)

add_custom_target(content)
add_dependencies(content icons)
add_subdirectory(tools/compose)
