# Installation into one folder: TRV2004, its language modules, TRV/, TABELLE/, FileDesc/ and the uninstaller,
# with the uninstall script for exactly what was installed, a desktop shortcut and the product's registry key.
#   cmake --install build --prefix /opt/TRV2004
# Every part is optional here: what the build does not have is not installed.

if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
    set(CMAKE_INSTALL_PREFIX /opt/TRV2004 CACHE PATH "The folder that receives the installation" FORCE)
endif()

if(TARGET TRV2004)
    install(TARGETS TRV2004 RUNTIME DESTINATION .)
    # The language modules (TRV2004.ENU, TRV2004.DEU, ...) are made by the build beside the program.
    install(CODE "
        file(GLOB modules \"${TRV_BIN_DIR}/TRV2004.???\")
        if(modules)
            file(INSTALL \${modules} DESTINATION \"\${CMAKE_INSTALL_PREFIX}\")
        endif()")
endif()

foreach(folder TRV TABELLE FileDesc)
    if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/resources/${folder})
        install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/${folder} DESTINATION .)
    else()
        install(DIRECTORY DESTINATION ${folder})
    endif()
endforeach()

if(TARGET uninstaller AND TARGET write_uninstall_script)
    install(TARGETS uninstaller RUNTIME DESTINATION .)
    install(CODE "
        set(TRV_HAS_PROGRAM $<TARGET_EXISTS:TRV2004>)
        set(TRV_SCRIPT_WRITER \"$<TARGET_FILE:write_uninstall_script>\")
        include(\"${CMAKE_CURRENT_LIST_DIR}/WriteUninstallScript.cmake\")")
endif()

# Windows: the window with what it loads beside it, found as Windows will look for it: Qt's platform plugin and
# style, qt.conf naming those folders, Qt's own translations of its dialogs (the build machine's files: the same
# Qt version) and every DLL that the programs and plugins import (Qt's, the MinGW runtime that Qt and the
# programs on Qt share).
if(WIN32 AND TARGET TRV2004)
    # The setup program writes the uninstall script, which names the folder chosen at install time.
    install(TARGETS trvctl uninstaller RUNTIME DESTINATION .)
    set(plugins ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS})
    install(FILES ${plugins}/platforms/qwindows.dll DESTINATION platforms)
    install(FILES ${plugins}/styles/qwindowsvistastyle.dll DESTINATION styles)
    install(FILES ${CMAKE_SOURCE_DIR}/resources/windows/qt.conf DESTINATION .)
    set(qt_translations)
    foreach(language it en pt_BR cs es de fr)
        list(APPEND qt_translations ${QT_HOST_PATH}/share/qt6/translations/qtbase_${language}.qm)
    endforeach()
    install(FILES ${qt_translations} DESTINATION translations)
    set(runtime_dirs ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
    foreach(dll libstdc++-6.dll libwinpthread-1.dll)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll} OUTPUT_VARIABLE found
                        OUTPUT_STRIP_TRAILING_WHITESPACE)
        get_filename_component(found ${found} DIRECTORY)
        list(APPEND runtime_dirs ${found})
    endforeach()
    install(CODE "execute_process(COMMAND \"${CMAKE_COMMAND}\" -DFOLDER=\${CMAKE_INSTALL_PREFIX}
                                          \"-DSEARCH=${runtime_dirs}\" -DOBJDUMP=${CMAKE_OBJDUMP}
                                          -P \"${CMAKE_CURRENT_LIST_DIR}/WindowsDlls.cmake\"
                                  COMMAND_ERROR_IS_FATAL ANY)")
endif()
