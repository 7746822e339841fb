; The installer: for the one user who runs it, without administrator rights. tabian.exe, LOGO.PIC,
; HELP.VGA and README.txt go to the user's programs folder; Start-menu and desktop shortcuts run
; `tabian.exe --home`, which keeps the register in Documents\Tabian. The uninstaller removes what
; the installer put down and never the register.
;
; makensis -DVERSION=x.y.z -DSTAGE=folder-with-the-files -DICON=tabian.ico -DOUTFILE=setup.exe tabian.nsi
; A 64-bit installer: 64-bit Windows runs it as it is, and so does wine without its 32-bit part.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tabian"

Name "Tabian ${VERSION}"
OutFile "${OUTFILE}"
; The program's own icon for the installer and the uninstaller (the shortcuts take tabian.exe's).
Icon "${ICON}"
UninstallIcon "${ICON}"
InstallDir "$LOCALAPPDATA\Programs\Tabian"
InstallDirRegKey HKCU "Software\Tabian" "InstallDir"
ShowInstDetails show

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Function .onInit
  SetShellVarContext current
FunctionEnd

Function un.onInit
  SetShellVarContext current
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
  CreateShortCut "$SMPROGRAMS\Tabian.lnk" "$INSTDIR\tabian.exe" "--home" "$INSTDIR\tabian.exe" 0
  CreateShortCut "$DESKTOP\Tabian.lnk" "$INSTDIR\tabian.exe" "--home" "$INSTDIR\tabian.exe" 0
  WriteRegStr HKCU "Software\Tabian" "InstallDir" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Tabian"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Only the files the installer wrote: the register in Documents\Tabian (and anything the clerk
; put beside the program) stays.
Section "Uninstall"
  Delete "$SMPROGRAMS\Tabian.lnk"
  Delete "$DESKTOP\Tabian.lnk"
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
