# Language level, warnings, and the tools that shorten a rebuild where they are installed.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# An engine that builds the game along with its own, with a compiler of its own choice, sees the
# warnings that compiler finds, and is not stopped by them.
option(TESSELUND_WERROR "Fail the build at any warning" ${PROJECT_IS_TOP_LEVEL})
if(TESSELUND_WERROR)
    set(werror -Werror)
endif()
# Definitions leave most fields at their defaults on purpose, hence the one warning that is off.
add_compile_options(-Wall -Wextra -Wpedantic ${werror} -Wno-missing-field-initializers)
# One seed gives one world on every processor only if multiplications and additions stay apart.
add_compile_options(-ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 raises these falsely inside std::string, std::vector and std::optional.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds
                        -Wno-stringop-overflow -Wno-stringop-overread)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        # Or it refuses a cached precompiled header once an update has touched a system header.
        add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
    endif()
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
