# Installing like a desktop program, and the Debian package made of that install.
#
# `cmake --install <build dir>` puts the program and its helper (which must lie
# beside it), the help pages, the manual pages, the menu entry, the icon and the
# AppStream data below CMAKE_INSTALL_PREFIX. `cpack -G DEB` in the build dir packs
# the same files below /usr into tarvolo_<version>_amd64.deb (scripts/package.sh).
# Qt's German texts are not copied: the package depends on Debian's
# qt6-translations-l10n, where the program looks for them.
include(GNUInstallDirs)

# The software centres' name for the program: reverse DNS of the project's
# reserved example domain, like the default web addresses (README).
set(TARVO_APP_ID "example.tarvolo.Tarvolo")
set(CPACK_PACKAGE_CONTACT "Tarvolo developers <tarvolo@tarvolo.example>")
set(TARVO_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/tarvolo)
set(generated ${CMAKE_BINARY_DIR}/packaging)

# Debian's changelog wants the release date as in "Sat, 12 Dec 2026 00:00:00 +0000".
execute_process(COMMAND date -u -R -d "${TARVO_RELEASE_DATE}"
    OUTPUT_VARIABLE TARVO_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
configure_file(packaging/tarvolo.metainfo.xml.in ${generated}/${TARVO_APP_ID}.metainfo.xml @ONLY)

# Manual pages and the changelog are installed compressed, as Debian has them.
set(compressed)
foreach(name tarvo.1 tarvo-helper.1 changelog)
    configure_file(packaging/${name}.in ${generated}/${name} @ONLY)
    add_custom_command(OUTPUT ${generated}/${name}.gz
        COMMAND gzip -9 -n -c ${generated}/${name} > ${generated}/${name}.gz
        DEPENDS ${generated}/${name} VERBATIM)
    list(APPEND compressed ${generated}/${name}.gz)
endforeach()
add_custom_target(tarvo_compressed_docs ALL DEPENDS ${compressed})

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(TARGETS tarvo tarvo_helper RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY resources/help/ DESTINATION ${TARVO_DOC_DIR}/help)
install(FILES packaging/copyright ${generated}/changelog.gz DESTINATION ${TARVO_DOC_DIR})
install(FILES ${generated}/tarvo.1.gz ${generated}/tarvo-helper.1.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES packaging/tarvolo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${generated}/${TARVO_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES resources/icons/tarvolo.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvolo)
set(CPACK_PACKAGE_VENDOR "Tarvolo")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "keep and evaluate the running costs of up to ten vehicles")
set(CPACK_PACKAGE_DESCRIPTION [[
Tarvolo keeps the running costs of up to ten motor vehicles: the master data
of each vehicle, fuel purchases with litres and odometer readings, and every
other cost booked per vehicle and year. A yearly evaluation per vehicle or
for the whole fleet shows kilometres, cost per kilometre, consumption,
litre price, CO2 output and the costs by kind and month.

It also keeps summer and winter tyre sets, calculates the German annual
vehicle tax, estimates a car's residual value and prints data sheets and
lists. The program speaks German; its data are plain text files in
~/.local/share/tarvo, which removing the package leaves alone.]])
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://${TARVO_HOME_HOST}/")
# Libraries as dpkg-shlibdeps finds them in the binaries; Qt's German texts
# by hand, since nothing links them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
# The helper asks for the user's consent through pkexec when it is there.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "pkexec")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
