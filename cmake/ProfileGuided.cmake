# Profile-guided optimisation of the game's layers in optimised GCC builds.
#
# A side build (<build>/profile-training) compiles the layers instrumented and plays half an hour of
# the headless game; this build's layers are then compiled with what that run counted: which
# branches go which way, which calls are hot, what to inline and what to lay out apart. The profile
# is made once per build folder (delete <build>/profile to make it again). A source changed since is
# compiled with the profile of the functions whose shape did not change; the others are optimised
# as without a profile.

set(IDLERPG_PGO_ACTIVE OFF)
if(IDLERPG_PGO AND IDLERPG_LTO_ACTIVE AND NOT IDLERPG_PROFILE_TRAINING)
    set(IDLERPG_PGO_ACTIVE ON)
endif()

# Both builds name the counters of an object by its path below their own build folder, so the
# side build's counters are found by this build's objects.
if(IDLERPG_PROFILE_TRAINING)
    set(IDLERPG_PROFILE_COMPILE_OPTIONS -fprofile-generate=${IDLERPG_PROFILE_TRAINING}
        -fprofile-prefix-path=${CMAKE_BINARY_DIR} -fprofile-update=prefer-atomic)
    set(IDLERPG_PROFILE_LINK_OPTIONS -fprofile-generate=${IDLERPG_PROFILE_TRAINING})
elseif(IDLERPG_PGO_ACTIVE)
    set(IDLERPG_PROFILE_DIR ${CMAKE_BINARY_DIR}/profile)
    set(IDLERPG_PROFILE_STAMP ${IDLERPG_PROFILE_DIR}/trained)
    # Functions the run never entered are optimised as usual, not for size; a stale or missing
    # counter is no error (the profile is older than the source, or the code never ran). What the
    # profile inlines decides which of GCC 12's flow warnings fire (false bounds warnings on inlined
    # string copies among them), so they are no errors here: the side build compiles the same
    # sources at the same level without a profile, with warnings as errors.
    set(IDLERPG_PROFILE_COMPILE_OPTIONS -fprofile-use=${IDLERPG_PROFILE_DIR}
        -fprofile-prefix-path=${CMAKE_BINARY_DIR} -fprofile-partial-training -Wno-missing-profile
        -Wno-coverage-mismatch -Wno-error -Wno-array-bounds -Wno-stringop-overflow -Wno-restrict)
    set(IDLERPG_PROFILE_LINK_OPTIONS -fprofile-use=${IDLERPG_PROFILE_DIR})

    set(side ${CMAKE_BINARY_DIR}/profile-training)
    add_custom_command(
        OUTPUT ${IDLERPG_PROFILE_STAMP}
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${IDLERPG_PROFILE_DIR} ${side}/data
        COMMAND ${CMAKE_COMMAND} -S ${CMAKE_SOURCE_DIR} -B ${side} -G ${CMAKE_GENERATOR}
                -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE} -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}
                -DIDLERPG_WERROR=${IDLERPG_WERROR} -DIDLERPG_BENCH=OFF -DIDLERPG_PGO=OFF
                -DIDLERPG_PROFILE_TRAINING=${IDLERPG_PROFILE_DIR}
        COMMAND ${CMAKE_COMMAND} --build ${side} --target ${IDLERPG_EXE_NAME}
        COMMAND ${side}/${IDLERPG_EXE_NAME} --assets ${CMAKE_SOURCE_DIR}/assets --headless --minutes 30
                --seed 7 --data-dir ${side}/data
        COMMAND ${CMAKE_COMMAND} -E touch ${IDLERPG_PROFILE_STAMP}
        COMMENT "Playing the instrumented game for the profile of the optimised build"
        USES_TERMINAL VERBATIM)
    add_custom_target(idlerpg_profile DEPENDS ${IDLERPG_PROFILE_STAMP})
endif()

# The profile's options for a layer: its objects wait for the profile and are compiled again when
# it is made again.
function(idlerpg_profile_layer name sources)
    if(NOT IDLERPG_PROFILE_COMPILE_OPTIONS)
        return()
    endif()
    target_compile_options(${name} PRIVATE ${IDLERPG_PROFILE_COMPILE_OPTIONS})
    if(IDLERPG_PGO_ACTIVE)
        add_dependencies(${name} idlerpg_profile)
        set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS ${IDLERPG_PROFILE_STAMP})
    endif()
endfunction()
