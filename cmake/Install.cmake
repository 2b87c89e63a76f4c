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
