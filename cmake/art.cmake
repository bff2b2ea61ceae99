# The target `art` bakes each folder of assets/art into baked/art/<atlas>-<page>.png and baked/art/<atlas>.json.
# A stylesheet <folder>/skins/<skin>.css bakes its folder once more, as the atlas <folder>-<skin>.

add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/../tools/bake ${CMAKE_BINARY_DIR}/tools/bake)

# Adds the rules for one atlas, and its index to `indexes`. The stylesheet may be empty.
function(bake_atlas atlas folder sheets stylesheet)
    set(rendered ${CMAKE_BINARY_DIR}/rendered/${atlas})
    set(pictures "")
    foreach(sheet IN LISTS sheets)
        set(picture ${rendered}/${sheet}.png)
        add_custom_command(
            OUTPUT ${picture}
            COMMAND bake render ${folder}/${sheet}.svg ${picture} ${stylesheet}
            DEPENDS bake ${folder}/${sheet}.svg ${stylesheet}
            DEPFILE ${picture}.d
            COMMENT "Drawing ${atlas}/${sheet}"
            VERBATIM)
        list(APPEND pictures ${picture})
    endforeach()

    set(index ${CMAKE_BINARY_DIR}/baked/art/${atlas}.json)
    add_custom_command(
        OUTPUT ${index}
        COMMAND bake pack ${atlas} ${folder} ${rendered} ${CMAKE_BINARY_DIR}/baked ${sheets}
        DEPENDS bake ${pictures}
        COMMENT "Packing atlas ${atlas}"
        VERBATIM)
    set(indexes ${indexes} ${index} PARENT_SCOPE)
endfunction()

# The game loads every index it finds, so an atlas whose sources are gone must go too.
function(remove_atlases_except indexes)
    file(GLOB baked ${CMAKE_BINARY_DIR}/baked/art/*.json)
    foreach(index IN LISTS baked)
        if(NOT index IN_LIST indexes)
            cmake_path(REMOVE_EXTENSION index LAST_ONLY OUTPUT_VARIABLE stem)
            file(GLOB pages ${stem}-[0-9].png)
            file(REMOVE ${index} ${pages})
        endif()
    endforeach()
endfunction()

function(add_art_target root)
    file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${root} ${root}/*.svg)
    list(FILTER drawings INCLUDE REGEX "/")
    list(TRANSFORM drawings REPLACE "/.*" "" OUTPUT_VARIABLE atlases)
    list(REMOVE_DUPLICATES atlases)

    set(indexes "")
    foreach(atlas IN LISTS atlases)
        set(sheets ${drawings})
        list(FILTER sheets INCLUDE REGEX "^${atlas}/")
        list(TRANSFORM sheets REPLACE "^${atlas}/(.*)\\.svg$" "\\1")
        bake_atlas(${atlas} ${root}/${atlas} "${sheets}" "")

        file(GLOB stylesheets CONFIGURE_DEPENDS ${root}/${atlas}/skins/*.css)
        foreach(stylesheet IN LISTS stylesheets)
            cmake_path(GET stylesheet STEM skin)
            bake_atlas(${atlas}-${skin} ${root}/${atlas} "${sheets}" ${stylesheet})
        endforeach()
    endforeach()

    remove_atlases_except("${indexes}")
    add_custom_target(art ALL DEPENDS ${indexes})
endfunction()

add_art_target(${PROJECT_SOURCE_DIR}/assets/art)
