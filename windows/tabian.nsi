; The installer: for the one user who runs it, without administrator rights, in Thai (English
; chosen in its first box). tabian.exe, LOGO.PIC, HELP.VGA and README.txt go to the user's
; programs folder; Start-menu and desktop shortcuts named ทะเบียน (Tabian) run `tabian.exe --home`,
; which keeps the register in Documents\Tabian. The uninstaller removes what the installer put
; down and never the register.
;
; makensis -DVERSION=x.y.z -DSTAGE=folder-with-the-files -DICON=tabian.ico -DOUTFILE=setup.exe tabian.nsi
; A 64-bit installer: 64-bit Windows runs it as it is, and so does wine without its 32-bit part.
; The file is UTF-8 with a byte-order mark, which makensis needs for the Thai in it.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include "MUI2.nsh"
!include "FileFunc.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tabian"
!define SHORTCUT "ทะเบียน (Tabian).lnk"
!define PUBLISHER "The tabian authors"

Name "ทะเบียน (Tabian) ${VERSION}"
OutFile "${OUTFILE}"
; The program's own icon for the installer and the uninstaller (the shortcuts take tabian.exe's).
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
InstallDir "$LOCALAPPDATA\Programs\Tabian"
InstallDirRegKey HKCU "Software\Tabian" "InstallDir"
ShowInstDetails show

; The language chosen is kept for the uninstaller (and read back by the tests).
!define MUI_LANGDLL_REGISTRY_ROOT HKCU
!define MUI_LANGDLL_REGISTRY_KEY "Software\Tabian"
!define MUI_LANGDLL_REGISTRY_VALUENAME "Installer Language"
!define MUI_LANGDLL_ALLLANGUAGES

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; Thai first: the language of a Windows that is not Thai or English too.
!insertmacro MUI_LANGUAGE "Thai"
!insertmacro MUI_LANGUAGE "English"

Function .onInit
  SetShellVarContext current
  ; Thai unless the clerk chose English before (the box offers both; /S takes this one).
  StrCpy $LANGUAGE ${LANG_THAI}
  !insertmacro MUI_LANGDLL_DISPLAY
FunctionEnd

Function un.onInit
  SetShellVarContext current
  !insertmacro MUI_UNGETLANGUAGE
FunctionEnd

Section "Tabian"
  SetOutPath "$INSTDIR"
  File "${STAGE}\tabian.exe"
  File "${STAGE}\LOGO.PIC"
  File "${STAGE}\HELP.VGA"
  File "${STAGE}\README.txt"
  File "${STAGE}\Laksaman.ttf"
  File "${STAGE}\Laksaman-COPYING.txt"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  ; The shortcuts of an earlier version, named in English alone.
  Delete "$SMPROGRAMS\Tabian.lnk"
  Delete "$DESKTOP\Tabian.lnk"
  CreateShortCut "$SMPROGRAMS\${SHORTCUT}" "$INSTDIR\tabian.exe" "--home" "$INSTDIR\tabian.exe" 0
  CreateShortCut "$DESKTOP\${SHORTCUT}" "$INSTDIR\tabian.exe" "--home" "$INSTDIR\tabian.exe" 0
  WriteRegStr HKCU "Software\Tabian" "InstallDir" "$INSTDIR"
  WriteRegStr HKCU "Software\Tabian" "Installer Language" "$LANGUAGE"
  ; What Settings, Apps shows: the name, icon, publisher, version and size.
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "ทะเบียน (Tabian)"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tabian.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ; In kilobytes, as the folder holds it now.
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

; Only the files the installer wrote: the register in Documents\Tabian (and anything the clerk
; put beside the program) stays.
Section "Uninstall"
  Delete "$SMPROGRAMS\${SHORTCUT}"
  Delete "$DESKTOP\${SHORTCUT}"
  Delete "$INSTDIR\tabian.exe"
  Delete "$INSTDIR\LOGO.PIC"
  Delete "$INSTDIR\HELP.VGA"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\Laksaman.ttf"
  Delete "$INSTDIR\Laksaman-COPYING.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DeleteRegKey HKCU "Software\Tabian"
SectionEnd
