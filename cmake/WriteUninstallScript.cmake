# Run by `cmake --install` after everything else is installed: writes uninstaller.dat beside the uninstaller,
# listing the installed files (from the install manifest) and then their folders, deepest first, as paths
# relative to the installation folder. Creates the desktop shortcut, which the script lists too.

set(folder "${CMAKE_INSTALL_PREFIX}")
set(staged "$ENV{DESTDIR}${folder}")

set(files "")
set(folders TRV TABELLE FileDesc)
foreach(installed IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
    file(RELATIVE_PATH relative "${staged}" "${installed}")
    if(relative MATCHES "^\\.\\./" OR relative STREQUAL "uninstaller")
        continue()
    endif()
    if(relative MATCHES "[|;<]")
        message(WARNING "${installed}: its name cannot stand in the uninstall script; it stays on uninstall")
        continue()
    endif()
    string(REPLACE "/" "\\" entry "${relative}")
    string(APPEND files "${entry}|")
    get_filename_component(parent "${relative}" DIRECTORY)
    while(parent)
        list(APPEND folders "${parent}")
        get_filename_component(parent "${parent}" DIRECTORY)
    endwhile()
endforeach()

# Deepest first, so that each folder is empty on its turn.
list(REMOVE_DUPLICATES folders)
list(SORT folders ORDER DESCENDING)
foreach(relative IN LISTS folders)
    string(REPLACE "/" "\\" entry "${relative}")
    string(APPEND files "${entry}\\|")
endforeach()

set(shortcuts "")
# On Windows a user who may not write the machine's key has the same key under HKEY_CURRENT_USER.
set(registry "HKEY_LOCAL_MACHINE\\SOFTWARE\\BRUMANTIS\\TRV2004;|HKEY_CURRENT_USER\\SOFTWARE\\BRUMANTIS\\TRV2004;|")
if(TRV_HAS_PROGRAM)
    # The interface language is stored under the program's full path.
    if(NOT folder MATCHES "[|;]")
        string(APPEND registry "HKEY_CURRENT_USER\\Software\\Borland\\Locales;${folder}/TRV2004|")
    endif()
    # The shortcut goes to the desktop of whoever installs, so not into a staged (DESTDIR) installation.
    set(desktop "")
    if("$ENV{DESTDIR}" STREQUAL "" AND DEFINED ENV{HOME})
        set(desktop "$ENV{HOME}/Desktop")
        set(config "$ENV{XDG_CONFIG_HOME}")
        if(NOT config)
            set(config "$ENV{HOME}/.config")
        endif()
        if(EXISTS "${config}/user-dirs.dirs")
            file(STRINGS "${config}/user-dirs.dirs" line REGEX "^XDG_DESKTOP_DIR=\"[^\"]*\"$")
            if(line MATCHES "^XDG_DESKTOP_DIR=\"(.*)\"$")
                string(REPLACE "$HOME" "$ENV{HOME}" desktop "${CMAKE_MATCH_1}")
            endif()
        endif()
    endif()
    if(desktop)
        file(MAKE_DIRECTORY "${desktop}")
        file(WRITE "${desktop}/TRV2004.desktop"
             "[Desktop Entry]\nType=Application\nName=TRV2004\nExec=\"${folder}/TRV2004\"\nPath=${folder}\n"
             "Terminal=false\n")
        file(CHMOD "${desktop}/TRV2004.desktop" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
             WORLD_READ)
        list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${desktop}/TRV2004.desktop")
        set(shortcuts "TRV2004;")
    endif()
endif()

# One line each: the all-users and restart flags, the file list, then the twelve texts in their order.
set(source "${staged}/uninstaller.source")
file(WRITE "${source}" "0\n1\n${files}\n${registry}\n\n${shortcuts}\n\n\n\n"
     "Disinstallazione di TRV2004\n"
     "Rimuovere TRV2004 e tutti i suoi componenti?\n"
     "TRV2004 è in esecuzione. Chiudere il programma e premere OK per continuare.\n"
     "TRV2004 è stato rimosso.\n"
     "\n"
     "Alcuni elementi potranno essere rimossi solo al riavvio. Riavviare ora?\n")
execute_process(COMMAND "${TRV_SCRIPT_WRITER}" "${source}" "${staged}/uninstaller.dat" RESULT_VARIABLE written)
file(REMOVE "${source}")
if(NOT written EQUAL 0)
    message(FATAL_ERROR "The uninstall script ${staged}/uninstaller.dat could not be written")
endif()
message(STATUS "Uninstall script: ${staged}/uninstaller.dat")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${staged}/uninstaller.dat")
