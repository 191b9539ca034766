; The Windows installer of ORBIMALLA, made by scripts/windows-package.sh with Debian's makensis.
; Defines given by the script: VERSION (3.7), VERSION_TEXTO (3.7Z), ORIGEN (the deployed folder),
; ICONO (the program's .ico), SALIDA (the installer's path), ARCHIVOS and BORRAR (files generated
; from the deployed folder: what to install, and the same files, one by one, to remove).
; It installs for the current user, without administrator rights, into the user's own programs
; folder; the uninstaller removes exactly the files it installed and leaves the player's bases,
; bets and settings alone.
; A 64-bit installer for a 64-bit program (Unicode, as every amd64 target is).
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include "MUI2.nsh"

Name "ORBIMALLA ${VERSION_TEXTO}"
OutFile "${SALIDA}"
InstallDir "$LOCALAPPDATA\Programs\ORBIMALLA"
InstallDirRegKey HKCU "Software\ORBIMALLA\Instalacion" "Carpeta"
BrandingText "ORBIMALLA ${VERSION_TEXTO}"
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1033 "ProductName" "ORBIMALLA"
VIAddVersionKey /LANG=1033 "FileDescription" "ORBIMALLA ${VERSION_TEXTO} setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION_TEXTO}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION_TEXTO}"
VIAddVersionKey /LANG=1033 "CompanyName" "ORBIMALLA"
VIAddVersionKey /LANG=1033 "LegalCopyright" "ORBIMALLA"

!define MUI_ICON "${ICONO}"
!define MUI_UNICON "${ICONO}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\orbimalla.exe"
!define MUI_LANGDLL_ALLLANGUAGES

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "English"

LangString SeccionPrograma ${LANG_SPANISH} "Programa ORBIMALLA"
LangString SeccionPrograma ${LANG_ENGLISH} "ORBIMALLA program"
LangString SeccionEscritorio ${LANG_SPANISH} "Acceso directo en el escritorio"
LangString SeccionEscritorio ${LANG_ENGLISH} "Desktop shortcut"
LangString Desinstalar ${LANG_SPANISH} "Desinstalar ORBIMALLA"
LangString Desinstalar ${LANG_ENGLISH} "Uninstall ORBIMALLA"

!define CLAVE_DESINSTALAR "Software\Microsoft\Windows\CurrentVersion\Uninstall\ORBIMALLA"

Function .onInit
  !insertmacro MUI_LANGDLL_DISPLAY
FunctionEnd

Section "$(SeccionPrograma)" SeccionPrograma
  SectionIn RO
  SetShellVarContext current
  !include "${ARCHIVOS}"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateDirectory "$SMPROGRAMS\ORBIMALLA"
  CreateShortcut "$SMPROGRAMS\ORBIMALLA\ORBIMALLA.lnk" "$INSTDIR\orbimalla.exe"
  CreateShortcut "$SMPROGRAMS\ORBIMALLA\$(Desinstalar).lnk" "$INSTDIR\uninstall.exe"
  WriteRegStr HKCU "Software\ORBIMALLA\Instalacion" "Carpeta" "$INSTDIR"
  WriteRegStr HKCU "${CLAVE_DESINSTALAR}" "DisplayName" "ORBIMALLA ${VERSION_TEXTO}"
  WriteRegStr HKCU "${CLAVE_DESINSTALAR}" "DisplayVersion" "${VERSION_TEXTO}"
  WriteRegStr HKCU "${CLAVE_DESINSTALAR}" "Publisher" "ORBIMALLA"
  WriteRegStr HKCU "${CLAVE_DESINSTALAR}" "DisplayIcon" "$INSTDIR\orbimalla.exe"
  WriteRegStr HKCU "${CLAVE_DESINSTALAR}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${CLAVE_DESINSTALAR}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${CLAVE_DESINSTALAR}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${CLAVE_DESINSTALAR}" "NoModify" 1
  WriteRegDWORD HKCU "${CLAVE_DESINSTALAR}" "NoRepair" 1
SectionEnd

Section /o "$(SeccionEscritorio)" SeccionEscritorio
  SetShellVarContext current
  CreateShortcut "$DESKTOP\ORBIMALLA.lnk" "$INSTDIR\orbimalla.exe"
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  !include "${BORRAR}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$DESKTOP\ORBIMALLA.lnk"
  Delete "$SMPROGRAMS\ORBIMALLA\ORBIMALLA.lnk"
  Delete "$SMPROGRAMS\ORBIMALLA\$(Desinstalar).lnk"
  RMDir "$SMPROGRAMS\ORBIMALLA"
  DeleteRegKey HKCU "${CLAVE_DESINSTALAR}"
  DeleteRegKey HKCU "Software\ORBIMALLA\Instalacion"
SectionEnd

Function un.onInit
  !insertmacro MUI_UNGETLANGUAGE
FunctionEnd
