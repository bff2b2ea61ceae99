# Copies the game's typeface to baked/fonts/<weight>.ttf.

find_path(COMFORTAA_FOLDER Comfortaa-Regular.ttf PATHS /usr/share/fonts PATH_SUFFIXES truetype/comfortaa)
if(NOT COMFORTAA_FOLDER)
    message(FATAL_ERROR "The font Comfortaa is missing: install fonts-comfortaa, or set COMFORTAA_FOLDER.")
endif()

foreach(weight IN ITEMS Regular Bold)
    string(TOLOWER ${weight} name)
    configure_file(${COMFORTAA_FOLDER}/Comfortaa-${weight}.ttf ${CMAKE_BINARY_DIR}/baked/fonts/${name}.ttf COPYONLY)
endforeach()
