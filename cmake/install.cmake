# What `cmake --install` puts under the prefix: what a player needs to run
# the game from an installed tree.
#
#   bin/                      tarnvale and the two local services it talks to,
#                             weather-standin and report-server
#   share/tarnvale/           the packaged data (data/)
#   share/applications/       the desktop entry tarnvale.desktop
#   share/icons/hicolor/      its icon, scalable and in the theme's sizes
#   share/metainfo/           the AppStream metadata
#   share/doc/tarnvale/       CREDITS and the licences (copyright)
#
# import-sheets stays in the build tree: it belongs to the data pipeline,
# whose outputs are the packaged data.
include(GNUInstallDirs)

# The date of the release that project(VERSION) names, for the AppStream
# metadata; they change together.
set(TARNVALE_RELEASE_DATE 2026-12-25)

install(TARGETS tarnvale weather-standin report-server RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The programs find the installed data from their own folder
# (platform/res/data_location.cpp), so the tree may be moved or unpacked
# anywhere.
set(TARNVALE_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/tarnvale)
file(RELATIVE_PATH data_from_bin ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/tarnvale)
set_property(SOURCE ${CMAKE_SOURCE_DIR}/platform/res/data_location.cpp APPEND
             PROPERTY COMPILE_DEFINITIONS TARNVALE_INSTALLED_DATA_FROM_BIN="${data_from_bin}")
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${TARNVALE_INSTALL_DATADIR})

# Desktop integration: the menu entry, its icon and the software centre's metadata.
set(TARNVALE_APPSTREAM_ID io.github.tarnvale.tarnvale)
configure_file(${CMAKE_SOURCE_DIR}/packaging/tarnvale.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/${TARNVALE_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/tarnvale.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/packaging/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${TARNVALE_APPSTREAM_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The licence of Chart.js, which the report server carries, is installed by
# tools/report-server/CMakeLists.txt beside these.
install(FILES ${CMAKE_SOURCE_DIR}/CREDITS ${CMAKE_SOURCE_DIR}/packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
