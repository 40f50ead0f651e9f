# Headers that most sources include and that cost the most to parse, precompiled once instead of
# every source parsing them again: one header for the libraries and one for the tests, each with
# and without SDL's flags (SDL defines feature macros the standard headers read), made by the
# first target of its kind and reused by the others (a precompiled header is large)
# (CMAKE_DISABLE_PRECOMPILE_HEADERS=ON turns it off, e.g. to check that a header includes what it
# uses).
set(IDLERPG_PCH_HEADERS
    <algorithm> <array> <chrono> <cmath> <cstdint> <filesystem> <functional> <map> <memory>
    <optional> <set> <string> <string_view> <unordered_map> <utility> <vector>
    <fmt/format.h> <nlohmann/json.hpp>)
set(IDLERPG_PCH_TEST_HEADERS <gtest/gtest.h> <gmock/gmock.h>)

function(idlerpg_precompile name kind)
    get_property(owner GLOBAL PROPERTY IDLERPG_PCH_OWNER_${kind})
    if(owner)
        target_precompile_headers(${name} REUSE_FROM ${owner})
    else()
        set_property(GLOBAL PROPERTY IDLERPG_PCH_OWNER_${kind} ${name})
        target_precompile_headers(${name} PRIVATE ${ARGN})
    endif()
endfunction()

# idlerpg_layer(name DIR dir [SDL] [EXCLUDE paths...] LINKS libs...)
# A layer is every .cpp below its folder; a folder without sources yet is an interface target.
# SDL: the layer compiles with SDL's flags.
function(idlerpg_layer name)
    cmake_parse_arguments(L "SDL" "DIR" "EXCLUDE;LINKS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${L_DIR}/*.cpp")
    foreach(ex IN LISTS L_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${ex}(/|$)")
    endforeach()
    if(sources)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
        target_link_libraries(${name} PUBLIC ${L_LINKS})
        set(kind LIB)
        if(L_SDL)
            set(kind LIB_SDL)
        endif()
        idlerpg_precompile(${name} ${kind} ${IDLERPG_PCH_HEADERS})
        if(IDLERPG_LTO_ACTIVE)
            target_compile_options(${name} PRIVATE -flto=auto -ffat-lto-objects)
        endif()
        idlerpg_profile_layer(${name} "${sources}")
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}/src")
        target_link_libraries(${name} INTERFACE ${L_LINKS})
    endif()
endfunction()

# idlerpg_test(name DIR dir [SDL] [COST n] LINKS libs...): one GoogleTest executable per folder of
# tests/; SDL: it compiles with SDL's flags; COST: ctest starts its tests before cheaper ones when
# it has no timings yet (a fresh build), so the long tests do not start last.
function(idlerpg_test name)
    cmake_parse_arguments(T "SDL" "DIR;COST" "LINKS" ${ARGN})
    if(NOT T_COST)
        set(T_COST 0)
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${T_DIR}/*.cpp")
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${T_LINKS} test_support GTest::gmock GTest::gtest_main)
    set(kind TEST)
    if(T_SDL)
        set(kind TEST_SDL)
    endif()
    idlerpg_precompile(${name} ${kind} ${IDLERPG_PCH_HEADERS} ${IDLERPG_PCH_TEST_HEADERS})
    # Test code needs no -O2: a lighter optimisation builds it much faster, the game code it
    # links stays as it ships. At -O1 GCC 12 misreads std::string's inlined copies as overflows
    # (a known false warning); the sanitizer run checks the tests' bounds for real.
    target_compile_options(${name} PRIVATE
        "$<$<CONFIG:RelWithDebInfo,Release>:-O1;-Wno-array-bounds;-Wno-stringop-overflow;-Wno-restrict>")
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 30
                         PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1" COST ${T_COST})
endfunction()
