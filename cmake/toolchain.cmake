# Compiler and linker settings that hold for every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Qt wants -fPIC, and a precompiled header serves only files that are compiled as it was.
add_compile_options(-fPIC -fno-semantic-interposition -pthread)
# Designated initialisers leave fields at their defaults on purpose.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
# When optimising, GCC 12 takes every moved std::variant and std::optional for one that may be uninitialised.
add_compile_options($<$<CONFIG:Release>:-Wno-maybe-uninitialized>)
add_link_options(-pthread LINKER:--as-needed)

set(PLOVENTA_SANITIZE "" CACHE STRING "Sanitizers to build with, as for -fsanitize=")
if(PLOVENTA_SANITIZE)
    add_compile_options(-fsanitize=${PLOVENTA_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${PLOVENTA_SANITIZE})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
