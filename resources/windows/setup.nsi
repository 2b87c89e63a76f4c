; The setup program of TRV2004 for Windows, made by scripts/package-windows.sh:
;   makensis -DVERSION=1.0.0.0 -DSTAGE=folder -DFILES=files.nsh -DOUTFILE=TRV2004-1.0.0.0-setup.exe setup.nsi
; STAGE is an installation made by the build's install rules; FILES lists its files and folders for the uninstall
; script (macro TRV_FILE_LIST). A machine-wide installation into Program Files with a Start-menu group and an
; entry in "Apps & features"; uninstaller.exe removes it, reading the uninstall script written here.

Unicode true
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel admin
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "${FILES}"

!define PRODUCT "TRV2004"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
BrandingText "BRUMANTIS ${PRODUCT} ${VERSION}"
VIProductVersion "${VERSION}"
VIAddVersionKey /LANG=0 "ProductName" "TREVALION"
VIAddVersionKey /LANG=0 "FileDescription" "Installazione di ${PRODUCT}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "CompanyName" "BRUMANTIS"
VIAddVersionKey /LANG=0 "LegalCopyright" "BRUMANTIS"

!define MUI_ICON "TRV2004.ico"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
; The first language is the one for systems of none of the others.
!insertmacro MUI_LANGUAGE "Italian"
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "PortugueseBR"
!insertmacro MUI_LANGUAGE "Czech"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"

LangString Uninstall ${LANG_ITALIAN} "Disinstalla TRV2004"
LangString Uninstall ${LANG_ENGLISH} "Uninstall TRV2004"
LangString Uninstall ${LANG_PORTUGUESEBR} "Desinstalar o TRV2004"
LangString Uninstall ${LANG_CZECH} "Odinstalovat TRV2004"
LangString Uninstall ${LANG_SPANISH} "Desinstalar TRV2004"
LangString Uninstall ${LANG_GERMAN} "TRV2004 deinstallieren"
LangString Uninstall ${LANG_FRENCH} "Désinstaller TRV2004"

Section
    SetShellVarContext all
    SetRegView 64
    SetOutPath "$INSTDIR"
    ; An upgrade writes over the program's files; the settings in the registry and the user's files stay.
    File /r "${STAGE}\*.*"
    Call WriteUninstallScript

    CreateDirectory "$SMPROGRAMS\${PRODUCT}"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}\${PRODUCT}.lnk" "$INSTDIR\TRV2004.exe"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}\$(Uninstall).lnk" "$INSTDIR\uninstaller.exe"

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "BRUMANTIS"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\TRV2004.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstaller.exe"'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${ESTIMATED_KB}
SectionEnd

; uninstaller.dat beside uninstaller.exe: two 32-bit flags (all users, restart when needed), then zero-ended
; texts: the files and folders, the registry entries, the program group, four shortcut lists, the six texts of
; the uninstaller's boxes. uninstaller.exe reads its texts in UTF-8, its code page.
!macro TEXT text
    Push "${text}"
    Call WriteUtf8
!macroend

; Writes the text on the stack to the file $0 in UTF-8, with its terminating zero.
Function WriteUtf8
    Exch $1
    Push $2
    Push $3
    Push $4
    System::Call 'kernel32::WideCharToMultiByte(i 65001, i 0, w r1, i -1, p 0, i 0, p 0, p 0) i .r2'
    System::Alloc $2
    Pop $3
    System::Call 'kernel32::WideCharToMultiByte(i 65001, i 0, w r1, i -1, p r3, i r2, p 0, p 0)'
    System::Call 'kernel32::WriteFile(p r0, p r3, i r2, *i .r4, p 0)'
    System::Free $3
    Pop $4
    Pop $3
    Pop $2
    Pop $1
FunctionEnd

Function WriteUninstallScript
    FileOpen $0 "$INSTDIR\uninstaller.dat" w
    FileWriteByte $0 1
    FileWriteByte $0 0
    FileWriteByte $0 0
    FileWriteByte $0 0
    FileWriteByte $0 1
    FileWriteByte $0 0
    FileWriteByte $0 0
    FileWriteByte $0 0
    !insertmacro TRV_FILE_LIST
    FileWriteByte $0 0
    ; The interface language is stored under the program's full path.
    !insertmacro TEXT "HKEY_LOCAL_MACHINE\SOFTWARE\BRUMANTIS\TRV2004;|HKEY_CURRENT_USER\SOFTWARE\BRUMANTIS\TRV2004;|HKEY_CURRENT_USER\Software\Borland\Locales;$INSTDIR\TRV2004.exe|HKEY_LOCAL_MACHINE\${UNINSTALL_KEY};|"
    !insertmacro TEXT "${PRODUCT}"
    !insertmacro TEXT ""
    !insertmacro TEXT ""
    !insertmacro TEXT ""
    !insertmacro TEXT ""
    !insertmacro TEXT "Disinstallazione di TRV2004"
    !insertmacro TEXT "Rimuovere TRV2004 e tutti i suoi componenti?"
    !insertmacro TEXT "TRV2004 è in esecuzione. Chiudere il programma e premere OK per continuare."
    !insertmacro TEXT "TRV2004 è stato rimosso."
    !insertmacro TEXT ""
    !insertmacro TEXT "Alcuni elementi potranno essere rimossi solo al riavvio. Riavviare ora?"
    FileClose $0
FunctionEnd
