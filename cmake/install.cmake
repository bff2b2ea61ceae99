# The program finds its files in ../share/lanternpaw, so the whole tree can be moved.
set(share share/lanternpaw)

install(TARGETS lanternpaw RUNTIME DESTINATION bin)
# Drawings and music are shipped as they were baked.
install(DIRECTORY assets DESTINATION ${share} REGEX "assets/(art|audio)$" EXCLUDE)
install(DIRECTORY ${PROJECT_BINARY_DIR}/baked DESTINATION ${share})
install(FILES packaging/lanternpaw.desktop DESTINATION share/applications)
install(FILES packaging/lanternpaw.svg DESTINATION share/icons/hicolor/scalable/apps)
