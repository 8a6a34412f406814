# Installs Kobalog as a desktop application (GNU folders under the install prefix) and describes
# its Debian package: `cmake --install` and `cpack`.
include(GNUInstallDirs)

set(KOBALOG_APP_ID io.github.kobalog.Kobalog)
set(KOBALOG_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})

install(TARGETS kobalog kobalog-crosscheck RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The menu entry's command: starts the program in a folder of its own.
install(PROGRAMS ${KOBALOG_PACKAGING_DIR}/kobalog-desktop DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${KOBALOG_QM_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/kobalog/translations)
install(FILES ${KOBALOG_PACKAGING_DIR}/${KOBALOG_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${KOBALOG_PACKAGING_DIR}/${KOBALOG_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${KOBALOG_PACKAGING_DIR}/icons/${KOBALOG_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${KOBALOG_PACKAGING_DIR}/icons/hicolor/${size}x${size}/${KOBALOG_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${KOBALOG_PACKAGING_DIR}/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kobalog)

# The manual pages and the package's changelog, compressed as Debian wants them: at the highest
# level, without the file's name and time, so that a rebuild gives the same bytes.
find_program(KOBALOG_GZIP gzip REQUIRED)
set(KOBALOG_COMPRESSED_DIR ${CMAKE_CURRENT_BINARY_DIR}/packaging)
set(KOBALOG_COMPRESSED_FILES)
foreach(file kobalog.1 kobalog-desktop.1 kobalog-crosscheck.1 changelog.Debian)
  set(compressed ${KOBALOG_COMPRESSED_DIR}/${file}.gz)
  add_custom_command(
    OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E copy ${KOBALOG_PACKAGING_DIR}/${file} ${KOBALOG_COMPRESSED_DIR}/${file}
    COMMAND ${KOBALOG_GZIP} -9nf ${KOBALOG_COMPRESSED_DIR}/${file}
    DEPENDS ${KOBALOG_PACKAGING_DIR}/${file}
    VERBATIM)
  list(APPEND KOBALOG_COMPRESSED_FILES ${compressed})
endforeach()
add_custom_target(kobalog_compressed_docs ALL DEPENDS ${KOBALOG_COMPRESSED_FILES})
install(FILES ${KOBALOG_COMPRESSED_DIR}/kobalog.1.gz ${KOBALOG_COMPRESSED_DIR}/kobalog-desktop.1.gz
              ${KOBALOG_COMPRESSED_DIR}/kobalog-crosscheck.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${KOBALOG_COMPRESSED_DIR}/changelog.Debian.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kobalog)
install(FILES ${KOBALOG_PACKAGING_DIR}/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME kobalog)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kobalog)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Kobalog developers")
set(CPACK_PACKAGE_CONTACT "The Kobalog developers <kobalog@users.noreply.github.com>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://github.com/kobalog/kobalog)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turn a paper contest log into a Cabrillo file")
# Debian wants the lines of the long description within 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
    "Kobalog is for amateur radio operators who kept their contest log on paper
and must send it to the contest organiser as a Cabrillo 3.0 file. The
operator types the station data and the QSOs into a log sheet that fills in
frequency, time, report, serial number and region; Kobalog writes the
Cabrillo file, computes the claimed score and exports the QSOs as ADIF.
Made for the Finnish club contests and NRAU-Baltic on 80 m and 40 m.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
# The dependencies are what dpkg-shlibdeps finds the program linked against, not a written list.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The country file of contest loggers, from which the log check reads the country of a call;
# without it that part of the check is left out. Qt's own catalogues translate its dialogs
# (file dialogs, message-box buttons) where the program speaks the desktop's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hamradio-files, qt6-translations-l10n, iso-codes")
include(CPack)
