# Copies the Bootstrap icons that content and tests name as "icon:NAME", and drops those that nothing names any more.
# Run with -P, given SOURCE_DIR, ICON_SET and OUTPUT_DIR. A name that the set lacks is reported by the game's loader,
# which can say where it stands.

cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND grep -rIohE "icon:[a-z0-9-]+" content tests bench
    WORKING_DIRECTORY ${SOURCE_DIR} OUTPUT_VARIABLE mentions)
string(REGEX REPLACE "icon:([^\n]+)\n" "\\1.svg;" named "${mentions}")
list(REMOVE_DUPLICATES named)

file(GLOB present RELATIVE ${OUTPUT_DIR} ${OUTPUT_DIR}/*.svg)
foreach(icon IN LISTS present)
    if(NOT icon IN_LIST named)
        file(REMOVE ${OUTPUT_DIR}/${icon})
    endif()
endforeach()

file(MAKE_DIRECTORY ${OUTPUT_DIR})
foreach(icon ${named})
    if(EXISTS ${ICON_SET}/${icon})
        file(COPY_FILE ${ICON_SET}/${icon} ${OUTPUT_DIR}/${icon} ONLY_IF_DIFFERENT)
    endif()
endforeach()
