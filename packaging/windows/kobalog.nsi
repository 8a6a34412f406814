; Kobalog's installer: per user, without administrator rights, into the user's own programs
; folder. makensis gets VERSION, STAGE (the laid-out program), FILES (the uninstaller's list of
; what STAGE holds) and OUTFILE from scripts/windows.sh.
; A 64-bit installer for a 64-bit program: it runs on every Windows Kobalog runs on, and under
; wine64 alone.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define NAME "Kobalog"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Kobalog"
!define UNINSTALLER "Uninstall Kobalog.exe"

Name "${NAME} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Kobalog"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
Icon "${STAGE}/kobalog.ico"
UninstallIcon "${STAGE}/kobalog.ico"
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey "ProductName" "${NAME}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${NAME} installer"
VIAddVersionKey "LegalCopyright" "The Kobalog developers"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section "Kobalog"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File /r "${STAGE}/*.*"
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"

  ; The shortcut starts Kobalog in the user's own folder of logs, never in the program's folder:
  ; the working folder of a shortcut is the output path when it is made.
  SetOutPath "$DOCUMENTS\Kobalog"
  CreateShortCut "$SMPROGRAMS\Kobalog.lnk" "$INSTDIR\kobalog.exe" "" "$INSTDIR\kobalog.ico" 0
  SetOutPath "$INSTDIR"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The Kobalog developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\kobalog.ico"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Removes exactly the files the installer put there: the user's logs in Documents\Kobalog, and
; anything else in the program's folder, stay.
Section "Uninstall"
  SetShellVarContext current
  !include "${FILES}"
  Delete "$INSTDIR\${UNINSTALLER}"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Kobalog.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
