# A folder is a target. Each names what it uses, and scripts/check-layers holds its includes to that.

# Adds those of the folders that hold a CMakeLists.txt. A name may have wildcards.
function(tesselund_add_folders)
    foreach(pattern IN LISTS ARGN)
        file(GLOB lists CONFIGURE_DEPENDS ${pattern}/CMakeLists.txt)
        foreach(list IN LISTS lists)
            cmake_path(GET list PARENT_PATH folder)
            add_subdirectory(${folder})
        endforeach()
    endforeach()
endfunction()

# A target that only compiles the given headers, once, for other targets to reuse.
function(tesselund_precompile name)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

set(TESSELUND_STANDARD_HEADERS <algorithm> <array> <cmath> <deque> <filesystem> <functional> <map>
    <memory> <optional> <set> <span> <stdexcept> <string> <unordered_map> <variant> <vector>)
tesselund_precompile(tesselund_standard_headers ${TESSELUND_STANDARD_HEADERS})
tesselund_precompile(tesselund_optimised_headers ${TESSELUND_STANDARD_HEADERS})
target_compile_options(tesselund_optimised_headers PRIVATE -O2)

# The targets of this project are named with its prefix, so that they keep apart from those of an
# engine that adds it. A name in USES without "::" is one of them: platform means tesselund::platform.
function(tesselund_targets variable)
    list(TRANSFORM ARGN PREPEND tesselund:: REGEX "^[^:]+$")
    set(${variable} ${ARGN} PARENT_SCOPE)
endfunction()

# tesselund_library(NAME [OPTIMISED] [INSTALLED] [SOURCES pattern...] [USES target...]) makes the
# library tesselund_NAME, which others name tesselund::NAME. INSTALLED puts it into the package that
# `cmake --install` lays out, where it has the same name. The sources default to *.cpp. OPTIMISED is
# for code in whose loops even the tests spend their time.
function(tesselund_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "OPTIMISED;INSTALLED" "" "SOURCES;USES")
    if(NOT arg_SOURCES)
        set(arg_SOURCES *.cpp)
    endif()
    file(GLOB sources CONFIGURE_DEPENDS ${arg_SOURCES})
    set(target tesselund_${name})
    add_library(${target} STATIC ${sources})
    add_library(tesselund::${name} ALIAS ${target})
    set_target_properties(${target} PROPERTIES EXPORT_NAME ${name})
    tesselund_targets(uses ${arg_USES})
    target_link_libraries(${target} PUBLIC ${uses})
    target_compile_features(${target} PUBLIC cxx_std_20)
    if(arg_OPTIMISED)
        target_compile_options(${target} PRIVATE -O2)
        target_precompile_headers(${target} REUSE_FROM tesselund_optimised_headers)
    else()
        target_precompile_headers(${target} REUSE_FROM tesselund_standard_headers)
    endif()
    if(arg_INSTALLED AND TESSELUND_INSTALL)
        install(TARGETS ${target} EXPORT TesselundTargets)
    endif()
endfunction()

# tesselund_module([SOURCES pattern...] [USES folder...]) makes the library tesselund::mod_FOLDER of
# the game module in this folder.
function(tesselund_module)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "SOURCES;USES")
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
    list(TRANSFORM arg_USES PREPEND mod_)
    tesselund_library(mod_${folder} INSTALLED SOURCES ${arg_SOURCES} USES builtin_game ${arg_USES})
    set_property(GLOBAL APPEND PROPERTY TESSELUND_MODULES mod_${folder})
endfunction()

# tesselund_test(NAME [USES target...]) makes the program NAME_test of this folder's sources.
function(tesselund_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${name}_test ${sources})
    tesselund_targets(uses ${arg_USES})
    target_link_libraries(${name}_test PRIVATE ${uses} GTest::gmock_main)
    target_precompile_headers(${name}_test REUSE_FROM tesselund_test_headers)
    set_target_properties(${name}_test PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
    add_test(NAME ${name} COMMAND ${name}_test --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES TIMEOUT 900)
endfunction()
