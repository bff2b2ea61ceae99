# add_layer(<name> FOLDERS <folder>... [PUBLIC <library>...] [PRIVATE <library>...])
#
# A static library of every source in the folders. Its include path shows those folders and nothing else, so an include
# that reaches into a layer which isn't linked fails to compile.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "FOLDERS;PUBLIC;PRIVATE")
    add_library(${name} STATIC)
    set(view ${PROJECT_BINARY_DIR}/layers/${name})
    file(MAKE_DIRECTORY ${view})
    foreach(folder IN LISTS layer_FOLDERS)
        cmake_path(GET folder FILENAME shown)
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${view}/${shown} SYMBOLIC)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
        target_sources(${name} PRIVATE ${sources})
    endforeach()
    target_include_directories(${name} PUBLIC ${view})
    target_link_libraries(${name} PUBLIC ${layer_PUBLIC} PRIVATE ${layer_PRIVATE})
    target_precompile_headers(${name} PRIVATE ${COMMON_HEADERS})
endfunction()
