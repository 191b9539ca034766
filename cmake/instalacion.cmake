# What `cmake --install` puts where, and the Debian package CPack makes of it.
set(ORBIMALLA_ID "net.orbimalla.Orbimalla")
set(ORBIMALLA_MANUAL_INSTALADO "${CMAKE_INSTALL_FULL_DATADIR}/orbimalla/ayudaOrbimalla.pdf")

install(TARGETS orbimalla-cli RUNTIME DESTINATION ${ORBIMALLA_DESTINO_PROGRAMAS})
if(ORBIMALLA_GUI)
  install(TARGETS orbimalla RUNTIME DESTINATION ${ORBIMALLA_DESTINO_PROGRAMAS})
endif()
if(WIN32 AND ORBIMALLA_GUI)
  include(${CMAKE_CURRENT_LIST_DIR}/despliegue_windows.cmake)
endif()

if(UNIX AND NOT APPLE)
  set(generado ${PROJECT_BINARY_DIR}/instalacion)
  set(fuentes ${PROJECT_SOURCE_DIR}/packaging/linux)

  # Manual pages, compressed as Debian expects them.
  find_program(GZIP_PROGRAMA gzip REQUIRED)
  set(paginas orbimalla-cli)
  if(ORBIMALLA_GUI)
    list(APPEND paginas orbimalla)
  endif()
  set(paginas_gz)
  foreach(p IN LISTS paginas)
    configure_file(${PROJECT_SOURCE_DIR}/docs/man/${p}.1.in ${generado}/${p}.1 @ONLY)
    add_custom_command(
      OUTPUT ${generado}/${p}.1.gz
      COMMAND ${GZIP_PROGRAMA} -9 -n -f -k ${generado}/${p}.1
      DEPENDS ${generado}/${p}.1
      COMMENT "Manual page ${p}.1.gz")
    list(APPEND paginas_gz ${generado}/${p}.1.gz)
  endforeach()
  add_custom_target(paginas_manual ALL DEPENDS ${paginas_gz})
  install(FILES ${paginas_gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

  if(ORBIMALLA_GUI)
    configure_file(${fuentes}/${ORBIMALLA_ID}.metainfo.xml.in ${generado}/${ORBIMALLA_ID}.metainfo.xml @ONLY)
    install(FILES ${fuentes}/${ORBIMALLA_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${generado}/${ORBIMALLA_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(FILES ${PROJECT_SOURCE_DIR}/src/gui/resources/iconos/orbimalla.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${ORBIMALLA_ID}.svg)
  endif()
  # The changes of each release, compressed like the manual pages.
  add_custom_command(
    OUTPUT ${generado}/changelog.gz
    COMMAND ${GZIP_PROGRAMA} -9 -n -c ${fuentes}/changelog > ${generado}/changelog.gz
    DEPENDS ${fuentes}/changelog
    COMMENT "changelog.gz")
  add_custom_target(cambios ALL DEPENDS ${generado}/changelog.gz)
  install(FILES ${fuentes}/copyright ${generado}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/orbimalla)

  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGE_NAME orbimalla)
  set(CPACK_PACKAGE_VENDOR "ORBIMALLA")
  set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "build, filter and reduce EuroMillions bet systems")
  set(CPACK_PACKAGE_DESCRIPTION
"ORBIMALLA expands a selection of numbers and stars into every five-number
combination, removes combinations with ten filters, reduces the rest to a
smaller system that keeps a coverage guarantee and attaches star pairs.

It also checks bets against a draw, tabulates guarantees, analyses
frequencies, reads and writes base files and plain-text bet files, and works
in Spanish and English. The package holds the desktop program orbimalla and
the command-line program orbimalla-cli.")
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "ORBIMALLA developers <desarrollo@orbimalla.net>")
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.orbimalla.net")
  set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
  set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  # Library dependencies come from the binaries themselves; the Qt platform plugins are loaded at
  # run time, so the binaries cannot name them.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
  # The toolkit's own texts (standard buttons, file dialogs) in Spanish.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, fonts-dejavu-core, qt6-translations-l10n")
  set(CPACK_STRIP_FILES ON)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  include(CPack)
endif()
