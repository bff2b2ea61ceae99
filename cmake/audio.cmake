# Bakes assets/audio into baked/audio: an Ogg Vorbis file for each source, and an index of their lengths.

foreach(tool abc2midi mftext fluidsynth sox)
    find_program(AUDIO_TOOL_${tool} ${tool} REQUIRED)
endforeach()
find_file(LANTERNPAW_SOUND_FONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts REQUIRED)

function(add_audio_target)
    set(from ${PROJECT_SOURCE_DIR}/assets/audio)
    set(to ${CMAKE_BINARY_DIR}/baked/audio)
    set(tools ${PROJECT_SOURCE_DIR}/tools/bake)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${from} ${from}/*.abc ${from}/*.sox)

    foreach(source IN LISTS sources)
        string(REGEX REPLACE "\\.[a-z]+$" "" name ${source})
        add_custom_command(
            OUTPUT ${to}/${name}.ogg
            COMMAND ${tools}/clip.sh ${from}/${source} ${to}/${name}.ogg ${LANTERNPAW_SOUND_FONT}
            DEPENDS ${from}/${source} ${tools}/clip.sh
            COMMENT "Baking ${name}"
            VERBATIM)
        list(APPEND names ${name})
        list(APPEND clips ${to}/${name}.ogg)
    endforeach()

    add_custom_command(
        OUTPUT ${to}/index.yaml
        COMMAND ${tools}/clip_index.sh ${to} ${names}
        DEPENDS ${clips} ${tools}/clip_index.sh
        COMMENT "Indexing the sound clips"
        VERBATIM)
    add_custom_target(audio ALL DEPENDS ${to}/index.yaml)
endfunction()

add_audio_target()
