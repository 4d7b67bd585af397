# Installation and the Debian package. An installed game finds its data in
# ../share/cavecrawl beside its executable (see app/DataFolder). The package is
# made by scripts/package, which installs the game to /usr/games as Debian
# wants of a game (-DCMAKE_INSTALL_BINDIR=games) and hardens its build.

# Placeholders until the project has a home and an address of its own; both
# are settings, so that a packager can give real ones without editing files.
set(CAVECRAWL_HOMEPAGE "https://cavecrawl.example.org" CACHE STRING
    "The project's web address: the package's home page, and the AppStream metadata's home page and screenshots (CAVECRAWL_HOMEPAGE/screenshots/NAME.png, from docs/)")
set(CAVECRAWL_MAINTAINER "Cave Crawl developers <cavecrawl@example.org>" CACHE STRING
    "The package's maintainer, \"Name <address>\"")

set(cavecrawl_appstream_id io.github.cavecrawl.CaveCrawl)
set(cavecrawl_docdir ${CMAKE_INSTALL_DATAROOTDIR}/doc/cavecrawl)

# Compressed at build time for the manual page reader and lintian; -n leaves
# out the file's name and time, so that the same page gives the same bytes.
find_program(GZIP_PROGRAM gzip REQUIRED)
function(cavecrawl_gzip source output)
    get_filename_component(output_name ${output} NAME_WLE)
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${CMAKE_CURRENT_BINARY_DIR}/${output_name}
        COMMAND ${GZIP_PROGRAM} -9nf ${CMAKE_CURRENT_BINARY_DIR}/${output_name}
        DEPENDS ${source}
        COMMENT "Compressing ${output_name}")
endfunction()

set(cavecrawl_manpage ${CMAKE_CURRENT_BINARY_DIR}/cavecrawl.6.gz)
set(cavecrawl_changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
cavecrawl_gzip(${CMAKE_SOURCE_DIR}/packaging/cavecrawl.6 ${cavecrawl_manpage})
cavecrawl_gzip(${CMAKE_SOURCE_DIR}/packaging/changelog ${cavecrawl_changelog})
add_custom_target(cavecrawl_documents ALL DEPENDS ${cavecrawl_manpage} ${cavecrawl_changelog})

set(cavecrawl_metainfo ${CMAKE_CURRENT_BINARY_DIR}/${cavecrawl_appstream_id}.metainfo.xml)
configure_file(${CMAKE_SOURCE_DIR}/packaging/${cavecrawl_appstream_id}.metainfo.xml.in
    ${cavecrawl_metainfo} @ONLY)

install(TARGETS cavecrawl RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY
        ${CMAKE_SOURCE_DIR}/assets/font
        ${CMAKE_SOURCE_DIR}/assets/data
        ${CMAKE_SOURCE_DIR}/assets/texture
        ${CMAKE_SOURCE_DIR}/assets/shader
        ${CMAKE_SOURCE_DIR}/assets/sound
    DESTINATION ${CAVECRAWL_INSTALL_DATADIR})
# Named after the AppStream id, which software centres use to pair the two.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${cavecrawl_appstream_id}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${cavecrawl_metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CAVECRAWL_ICON}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/64x64/apps)
install(FILES ${cavecrawl_manpage} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${cavecrawl_changelog}
    DESTINATION ${cavecrawl_docdir})

set(CPACK_PACKAGE_NAME cavecrawl)
set(CPACK_PACKAGE_VENDOR "Cave Crawl developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Turn-based dungeon crawler in generated caves")
# Lines of at most 80 characters: the package managers show them as written.
set(CPACK_PACKAGE_DESCRIPTION
    "Cave Crawl is a small single-player, turn-based dungeon crawler. Lead a
party of two down through five cave levels grown from a seed: walk the
tunnels, open the chests for equipment that raises attributes and teaches
skills, and fight the bats that roam the levels in battles driven by action
timers, skills and timed effects. A lost battle ends the run.

A run follows from its seed, so a dungeon can be shared, and a run can be
recorded and played back.")
set(CPACK_PACKAGE_CONTACT "${CAVECRAWL_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${CAVECRAWL_HOMEPAGE}")
# The control files' modes as dpkg wants them; scripts/package sees to the
# folders' modes with its umask.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# dpkg-shlibdeps (package dpkg-dev) derives the dependencies from the libraries
# the game links: SFML's (the audio module brings OpenAL), FreeType, X11 and the
# C++ runtime. Without it, they are named here.
find_program(DPKG_SHLIBDEPS_PROGRAM dpkg-shlibdeps)
if(DPKG_SHLIBDEPS_PROGRAM)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS
        "libsfml-audio2.5, libsfml-graphics2.5, libsfml-window2.5, libsfml-system2.5, libfreetype6, libx11-6, libxcb1, libstdc++6")
endif()
# A display without a hardware driver draws through Mesa's software renderer.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
include(CPack)
