# The windows' pictures are drawn as SVG and rendered to PNG on the build machine (Debian's rsvg-convert), once at
# the size a window shows them and once at twice that for high-density screens (NAME@2x.png, which QIcon picks by
# itself), so that no platform needs Qt Svg.
find_program(TRV_RSVG_CONVERT rsvg-convert REQUIRED)

# trv_add_pictures(TARGET PREFIX FOLDER NAME[:WIDTHxHEIGHT]...): an object library holding FOLDER/NAME.svg as
# :/PREFIX/NAME.png, fitted into WIDTHxHEIGHT keeping its proportions (default: the drawing's own size). Its
# objects travel with trvgui's interface, so that the linker cannot drop the unreferenced resource.
function(trv_add_pictures target prefix folder)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/${target})
    set(qrc "<RCC><qresource prefix=\"/${prefix}\">\n")
    set(pngs)
    foreach(entry ${ARGN})
        string(REPLACE ":" ";" parts ${entry})
        list(GET parts 0 name)
        foreach(scale 1 2)
            if(scale EQUAL 1)
                set(png ${out}/${name}.png)
            else()
                set(png ${out}/${name}@2x.png)
            endif()
            list(LENGTH parts count)
            if(count EQUAL 2)
                list(GET parts 1 box)
                string(REPLACE "x" ";" box ${box})
                list(GET box 0 width)
                list(GET box 1 height)
                math(EXPR width "${width} * ${scale}")
                math(EXPR height "${height} * ${scale}")
                set(size --keep-aspect-ratio --width ${width} --height ${height})
            else()
                set(size --zoom ${scale})
            endif()
            add_custom_command(OUTPUT ${png}
                               COMMAND ${TRV_RSVG_CONVERT} ${size} --output ${png} ${folder}/${name}.svg
                               DEPENDS ${folder}/${name}.svg VERBATIM)
            list(APPEND pngs ${png})
            get_filename_component(file ${png} NAME)
            string(APPEND qrc "<file>${file}</file>\n")
        endforeach()
    endforeach()
    string(APPEND qrc "</qresource></RCC>\n")
    file(WRITE ${out}/${prefix}.qrc.in "${qrc}")
    configure_file(${out}/${prefix}.qrc.in ${out}/${prefix}.qrc COPYONLY)
    # The Windows build's Qt has no zstd; zlib serves both.
    add_custom_command(OUTPUT ${out}/qrc_${prefix}.cpp
                       COMMAND Qt6::rcc --name ${target} --no-zstd --output ${out}/qrc_${prefix}.cpp
                               ${out}/${prefix}.qrc
                       DEPENDS ${pngs} ${out}/${prefix}.qrc VERBATIM)
    add_library(${target} OBJECT ${out}/qrc_${prefix}.cpp)
    set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
    target_link_libraries(${target} PRIVATE Qt6::Core)
    target_sources(trvgui INTERFACE $<TARGET_OBJECTS:${target}>)
endfunction()
