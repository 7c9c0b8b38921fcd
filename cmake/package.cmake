# Packs the scenes (src/**.qml), the art and sound, and the default settings into share/qorva/qorva.rcc, which the
# programs map into memory at start. A change to any of them needs no compiler.

file(GLOB_RECURSE packaged CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
    src/*.qml src/*qmldir assets/resources/* settings/qorva.conf)

set(entries "")
foreach(file IN LISTS packaged)
    string(REGEX REPLACE "^assets/" "" alias ${file})
    string(APPEND entries "<file alias=\"${alias}\">${PROJECT_SOURCE_DIR}/${file}</file>\n")
endforeach()
file(CONFIGURE OUTPUT qorva.qrc CONTENT "<RCC><qresource>\n${entries}</qresource></RCC>\n")
list(TRANSFORM packaged PREPEND ${PROJECT_SOURCE_DIR}/)

set(QORVA_PACKAGE ${PROJECT_BINARY_DIR}/share/qorva/qorva.rcc)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/share/qorva)
# Written beside and renamed, since a running app has the old file mapped.
add_custom_command(OUTPUT ${QORVA_PACKAGE}
    COMMAND Qt6::rcc --binary --no-compress -o ${QORVA_PACKAGE}.new qorva.qrc
    COMMAND ${CMAKE_COMMAND} -E rename ${QORVA_PACKAGE}.new ${QORVA_PACKAGE}
    DEPENDS ${packaged} ${PROJECT_BINARY_DIR}/qorva.qrc
    COMMENT "Packing scenes, art and sound")
add_custom_target(qorva_package ALL DEPENDS ${QORVA_PACKAGE})
