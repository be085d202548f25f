# Lays out share/ploventa beside the programs, as an installation has it.

set(SHARE_DIR ${PROJECT_BINARY_DIR}/share/ploventa)
file(MAKE_DIRECTORY ${SHARE_DIR})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content ${SHARE_DIR}/content SYMBOLIC)

add_custom_target(content)
add_subdirectory(tools/compose)
