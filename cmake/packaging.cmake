# The Debian package of the installed tree (cmake/install.cmake), built by
# CPack: `cpack -G DEB` in a build tree, or tools/package.sh for a release
# build. tests/package/check_package.sh builds it from the test build and
# starts the game from the installed desktop entry.

set(CPACK_PACKAGE_NAME tarnvale)
set(CPACK_PACKAGE_VENDOR "The Tarnvale developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Idle merge game with a weather forecast")
set(CPACK_PACKAGE_DESCRIPTION
    "Twenty board slots of weapon units that earn coins and merge into higher levels,\n"
    "beside the 24-hour and 15-day forecasts, the air quality and the life indices\n"
    "of any Chinese district. With the local weather and event reporting services\n"
    "(weather-standin, report-server) it talks to.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(TARNVALE_PACKAGE_MAINTAINER "The Tarnvale developers <tarnvale@invalid>"
    CACHE STRING "Maintainer field of the Debian package")
set(CPACK_PACKAGE_CONTACT ${TARNVALE_PACKAGE_MAINTAINER})
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The shared libraries of the installed programs, as dpkg-shlibdeps (dpkg-dev)
# finds them; beside them the font every Chinese text is drawn with, which the
# game asks fontconfig for, and SDL_mixer, which the game loads when a sound
# output opens (platform/sdl/sdl_mixer_library.h), so no link names it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei | fonts-noto-cjk, libsdl2-mixer-2.0-0 (>= 2.6)")

include(CPack)

if(BUILD_TESTING)
  add_test(NAME package
           COMMAND ${TARNVALE_HERMETIC} ${CMAKE_SOURCE_DIR}/tests/package/check_package.sh ${CMAKE_BINARY_DIR})
endif()
