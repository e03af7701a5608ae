# The client's sounds, synthesised at build time from the recipes beside this file.
# sox and lame are needed: without them the configuration stops here.
find_program(SOX_EXECUTABLE sox REQUIRED)
find_program(LAME_EXECUTABLE lame REQUIRED)
set(TESSELO_SOUNDS_DIR ${CMAKE_CURRENT_LIST_DIR})

# tesselo_sounds(target): embeds the effects in target under :/sounds/, and renders
# the lobby music into the build's assets folder, from which the file host serves it.
function(tesselo_sounds target)
    file(GLOB recipes CONFIGURE_DEPENDS ${TESSELO_SOUNDS_DIR}/*.sox)
    set(out_dir ${CMAKE_BINARY_DIR}/assets/sounds)
    set(clips)
    set(music)
    foreach(recipe ${recipes})
        get_filename_component(name ${recipe} NAME_WE)
        if(name STREQUAL "lobby")
            set(out ${out_dir}/lobby.mp3)
            list(APPEND music ${out})
        else()
            set(out ${out_dir}/${name}.wav)
            list(APPEND clips ${out})
        endif()
        add_custom_command(OUTPUT ${out}
            COMMAND ${CMAKE_COMMAND} -E env SOX=${SOX_EXECUTABLE} LAME=${LAME_EXECUTABLE}
                ${TESSELO_SOUNDS_DIR}/synth ${recipe} ${out}
            DEPENDS ${recipe} ${TESSELO_SOUNDS_DIR}/synth
            COMMENT "Synthesising the sound ${name}"
            VERBATIM)
    endforeach()
    add_custom_target(tesselo_music ALL DEPENDS ${music})
    qt_add_resources(${target} tesselo_sounds PREFIX /sounds BASE ${out_dir} FILES ${clips})
endfunction()
