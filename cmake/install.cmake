# The game finds its content at ../share/ploventa from its own folder, so an installation runs from any prefix.

install(TARGETS ploventa DESTINATION bin)
install(DIRECTORY content ${SHARE_DIR}/icons ${SHARE_DIR}/sounds DESTINATION share/ploventa)
install(FILES packaging/ploventa.desktop DESTINATION share/applications)
install(FILES content/art/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME ploventa.svg)
