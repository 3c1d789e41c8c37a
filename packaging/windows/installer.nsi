; The Windows installer of the Grelt Stats Manager, made with NSIS:
;   makensis -DVERSION=1.0 -DSTAGE=folder -DOUTFILE=setup.exe installer.nsi
; STAGE holds the files to install (both programs, help.txt, README.txt,
; licence.txt). Installs for all users, adds the Start menu entries, opens
; league (.sta) and team (.tms) files with the window, and registers an
; uninstaller with the system's list of programs.
; A 64-bit installer: the programs are 64-bit, and so is the Wine that checks it.
Target amd64-unicode
SetCompressor /SOLID lzma
!include "MUI2.nsh"

!define PRODUCT "Grelt Stats Manager"
!define PROGRAM "grelt-stats-manager.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\GreltStatsManager"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
InstallDirRegKey HKLM "Software\${PRODUCT}" "InstallDir"
RequestExecutionLevel admin

!insertmacro MUI_PAGE_LICENSE "${STAGE}\licence.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\${PROGRAM}"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\help.txt"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; One file type: its name, the program that opens it, its icon (the program's).
!macro FILE_TYPE EXTENSION TYPE DESCRIPTION
    WriteRegStr HKLM "Software\Classes\.${EXTENSION}" "" "${TYPE}"
    WriteRegStr HKLM "Software\Classes\${TYPE}" "" "${DESCRIPTION}"
    WriteRegStr HKLM "Software\Classes\${TYPE}\DefaultIcon" "" '"$INSTDIR\${PROGRAM}",0'
    WriteRegStr HKLM "Software\Classes\${TYPE}\shell\open\command" "" '"$INSTDIR\${PROGRAM}" "%1"'
!macroend
!macro REMOVE_FILE_TYPE EXTENSION TYPE
    ; The extension only while it still points at us.
    ReadRegStr $0 HKLM "Software\Classes\.${EXTENSION}" ""
    StrCmp $0 "${TYPE}" 0 +2
    DeleteRegKey HKLM "Software\Classes\.${EXTENSION}"
    DeleteRegKey HKLM "Software\Classes\${TYPE}"
!macroend

Section "Install"
    SetShellVarContext all
    SetRegView 64
    SetOutPath "$INSTDIR"
    File "${STAGE}\grelt-stats-manager.exe"
    File "${STAGE}\grelt-stats.exe"
    File "${STAGE}\help.txt"
    File "${STAGE}\README.txt"
    File "${STAGE}\licence.txt"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    CreateDirectory "$SMPROGRAMS\${PRODUCT}"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}\${PRODUCT}.lnk" "$INSTDIR\${PROGRAM}"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}\${PRODUCT} Help.lnk" "$INSTDIR\help.txt"

    !insertmacro FILE_TYPE "sta" "GreltStatsManager.League" "Grelt Stats Manager league"
    !insertmacro FILE_TYPE "tms" "GreltStatsManager.TeamFile" "Grelt Deluxe team file"
    ; Tells the desktop the file types changed (SHCNE_ASSOCCHANGED).
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

    WriteRegStr HKLM "Software\${PRODUCT}" "InstallDir" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "The Grelt Stats Manager authors"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" '"$INSTDIR\${PROGRAM}",0'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    SetShellVarContext all
    SetRegView 64
    Delete "$INSTDIR\grelt-stats-manager.exe"
    Delete "$INSTDIR\grelt-stats.exe"
    Delete "$INSTDIR\help.txt"
    Delete "$INSTDIR\README.txt"
    Delete "$INSTDIR\licence.txt"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\${PRODUCT}\${PRODUCT}.lnk"
    Delete "$SMPROGRAMS\${PRODUCT}\${PRODUCT} Help.lnk"
    RMDir "$SMPROGRAMS\${PRODUCT}"
    !insertmacro REMOVE_FILE_TYPE "sta" "GreltStatsManager.League"
    !insertmacro REMOVE_FILE_TYPE "tms" "GreltStatsManager.TeamFile"
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
    DeleteRegKey HKLM "Software\${PRODUCT}"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
