# cmake --install: the app, the server, what the app loads, and what a desktop needs to list it.

install(TARGETS qorva qorva-server)
install(FILES ${QORVA_PACKAGE} settings/qorva.conf DESTINATION share/qorva)
install(FILES src/app/qorva.desktop DESTINATION share/applications)
install(FILES assets/resources/brand/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME qorva.svg)
