# Fetches the pinned chart.js package from npm into the build tree, checks
# it against the digest recorded here, and unpacks its browser bundle and
# licence. Run by the build when they are missing.
#   cmake -DNPM=<npm> -DDESTINATION=<dir> -P fetch_chart_library.cmake

set(package "chart.js@4.6.3")
set(tarball "chart.js-4.6.3.tgz")
set(expected_sha512
    "29b17d5c9dd4484fdeaa1879c8d261e5f348bbfc83b5569b61a364d92b9e1bceb0a663785cf029f840223ac4cc41676f9e15040dfbea777449b8cdfb71610a5e")

file(MAKE_DIRECTORY "${DESTINATION}")
if(NOT EXISTS "${DESTINATION}/${tarball}")
  execute_process(
    COMMAND "${NPM}" pack "${package}" --silent --pack-destination "${DESTINATION}"
            --cache "${DESTINATION}/npm-cache" --no-update-notifier --no-fund --no-audit
    WORKING_DIRECTORY "${DESTINATION}"
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "npm could not fetch ${package} (needs the npm registry once per build tree)")
  endif()
endif()
file(SHA512 "${DESTINATION}/${tarball}" actual_sha512)
if(NOT actual_sha512 STREQUAL expected_sha512)
  file(REMOVE "${DESTINATION}/${tarball}")
  message(FATAL_ERROR "${tarball} does not match its recorded SHA-512")
endif()
file(ARCHIVE_EXTRACT INPUT "${DESTINATION}/${tarball}" DESTINATION "${DESTINATION}"
     PATTERNS package/dist/chart.umd.min.js package/LICENSE.md)
