# The desktop program's folder for Windows, made by `cmake --install` on the build machine (Qt's
# own deployment tool needs a Windows host): the Qt DLLs and the MinGW runtime the binaries import,
# the plugins Qt loads at run time, and Qt's own Spanish texts. Everything sits in one folder, as
# Windows programs are laid out, so the program finds its plugins next to itself.

find_package(Qt6 REQUIRED COMPONENTS Core)

# Plugins are loaded by name at run time, so no binary imports them: they are listed here. Printing
# on Windows lives inside Qt6PrintSupport.dll itself; the icons are PNG, so no SVG plugin is needed.
set(_plugins
    platforms/qwindows.dll
    styles/qwindowsvistastyle.dll
    imageformats/qico.dll imageformats/qjpeg.dll imageformats/qgif.dll
    tls/qschannelbackend.dll tls/qcertonlybackend.dll)
set(_carpeta_plugins "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}")
set(_plugins_instalados)
foreach(p IN LISTS _plugins)
  if(EXISTS "${_carpeta_plugins}/${p}")
    get_filename_component(_sub "${p}" DIRECTORY)
    install(FILES "${_carpeta_plugins}/${p}" DESTINATION "${_sub}")
    list(APPEND _plugins_instalados "${p}")
  elseif(p MATCHES "qwindows|qwindowsvistastyle")
    # Without these the program does not start, or looks twenty years old.
    message(FATAL_ERROR "Qt for Windows lacks the plugin ${p} (in ${_carpeta_plugins})")
  endif()
endforeach()

# Qt's own texts (standard buttons, file dialogs) in Spanish; they are not platform-specific, so
# the host's copy from qt6-translations-l10n serves.
find_file(ORBIMALLA_QT_ES qtbase_es.qm PATHS /usr/share/qt6/translations ${QT_HOST_PATH}/share/qt6/translations
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT ORBIMALLA_QT_ES)
  message(FATAL_ERROR "qtbase_es.qm not found: install qt6-translations-l10n")
endif()
install(FILES ${ORBIMALLA_QT_ES} DESTINATION translations)

# The DLLs the program, the command line and the plugins import, found in Qt's folder and the
# MinGW runtime's and copied next to them; what is in neither is Windows' own.
get_filename_component(_gcc_dll "${CMAKE_CXX_COMPILER}" DIRECTORY)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE _libstdcxx OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(_carpeta_gcc "${_libstdcxx}" DIRECTORY)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread-1.dll
                OUTPUT_VARIABLE _winpthread OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(_carpeta_winpthread "${_winpthread}" DIRECTORY)
find_program(ORBIMALLA_OBJDUMP NAMES x86_64-w64-mingw32-objdump objdump REQUIRED)
install(CODE "
  set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
  set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
  set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND \"${ORBIMALLA_OBJDUMP}\")
  set(_destino \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
  set(_plugins)
  foreach(p ${_plugins_instalados})
    list(APPEND _plugins \"\${_destino}/\${p}\")
  endforeach()
  file(GET_RUNTIME_DEPENDENCIES
    EXECUTABLES \"\${_destino}/orbimalla.exe\" \"\${_destino}/orbimalla-cli.exe\"
    LIBRARIES \${_plugins}
    DIRECTORIES \"${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}\" \"${_carpeta_gcc}\" \"${_carpeta_winpthread}\"
    PRE_EXCLUDE_REGEXES \"^api-ms-\" \"^ext-ms-\"
    RESOLVED_DEPENDENCIES_VAR _dlls
    UNRESOLVED_DEPENDENCIES_VAR _sistema)
  # The PE import tables name DLLs in any case (\"QT6CORE.dll\") and the search above compares them
  # with this file system's names as they are: what it left unresolved is looked up again here
  # without regard to case, and only what is in none of the folders is Windows' own.
  set(_carpetas \"${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}\" \"${_carpeta_gcc}\" \"${_carpeta_winpthread}\")
  set(_propios)
  foreach(_d IN LISTS _sistema)
    string(TOLOWER \"\${_d}\" _buscado)
    set(_hallado)
    foreach(_c IN LISTS _carpetas)
      file(GLOB _candidatos \"\${_c}/*.dll\" \"\${_c}/*.DLL\")
      foreach(_f IN LISTS _candidatos)
        get_filename_component(_n \"\${_f}\" NAME)
        string(TOLOWER \"\${_n}\" _n)
        if(_n STREQUAL _buscado AND NOT _hallado)
          set(_hallado \"\${_f}\")
        endif()
      endforeach()
    endforeach()
    if(_hallado)
      list(APPEND _dlls \"\${_hallado}\")
    else()
      list(APPEND _propios \"\${_d}\")
    endif()
  endforeach()
  set(_sistema \${_propios})
  file(INSTALL \${_dlls} DESTINATION \"\${_destino}\")
  list(JOIN _sistema \" \" _sistema)
  message(STATUS \"Windows' own DLLs, not shipped: \${_sistema}\")
")

# The installer (NSIS) and the portable ZIP are made by scripts/windows-package.sh from this folder.
