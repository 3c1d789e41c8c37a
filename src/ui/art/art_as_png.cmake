# The art as PNG pictures in a resource file of the same name (":/art/NAME.png"),
# drawn at build time with rsvg-convert: small pictures at four times their
# size, the backgrounds at twice theirs, so scaling down keeps them sharp.
function(grelt_art_as_png out_sources art_folder)
    find_program(GRELT_RSVG_CONVERT rsvg-convert REQUIRED)
    file(GLOB drawings CONFIGURE_DEPENDS ${art_folder}/*.svg)
    set(png_folder ${CMAKE_CURRENT_BINARY_DIR}/art_png)
    set(qrc "<RCC>\n    <qresource prefix=\"/art\">\n")
    set(pictures)
    foreach(drawing ${drawings})
        get_filename_component(name ${drawing} NAME_WE)
        set(zoom 4)
        if(name MATCHES "_background$")
            set(zoom 2)
        endif()
        set(picture ${png_folder}/${name}.png)
        add_custom_command(OUTPUT ${picture}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${png_folder}
            COMMAND ${GRELT_RSVG_CONVERT} --zoom ${zoom} --output ${picture} ${drawing}
            DEPENDS ${drawing} VERBATIM)
        string(APPEND qrc "        <file>${name}.png</file>\n")
        list(APPEND pictures ${picture})
    endforeach()
    string(APPEND qrc "    </qresource>\n</RCC>\n")
    # Named art.qrc so the resource keeps its name (Q_INIT_RESOURCE(art)).
    file(MAKE_DIRECTORY ${png_folder})
    file(CONFIGURE OUTPUT ${png_folder}/art.qrc CONTENT "${qrc}")
    set_source_files_properties(${png_folder}/art.qrc PROPERTIES SKIP_AUTORCC ON)
    qt6_add_resources(compiled ${png_folder}/art.qrc OPTIONS --no-compress)
    set(${out_sources} ${compiled} ${pictures} PARENT_SCOPE)
endfunction()
