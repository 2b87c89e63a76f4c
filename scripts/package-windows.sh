#!/usr/bin/env bash
# Builds the setup program BUILD/TRV2004-VERSION-setup.exe with Debian's NSIS (makensis, 64-bit Unicode stub)
# from BUILD, a Windows build with the window (tests/wine.sh makes build-wine-qt once scripts/windows-qt.sh has
# built Qt). Installs BUILD into a staging folder with its install rules, strips it, lists the staged files and
# folders for the uninstall script that the setup program writes, and prints the setup program's path.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:?usage: scripts/package-windows.sh BUILD}" && pwd)
command -v makensis >/dev/null || { echo "package-windows.sh: makensis is missing (nsis, scripts/packages.txt)" >&2; exit 1; }
[[ -f $build/bin/TRV2004.exe ]] || { echo "package-windows.sh: $build has no TRV2004.exe" >&2; exit 1; }

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
stage=$build/setup/TRV2004
rm -rf "$build/setup"
cmake --install "$build" --prefix "$stage" >/dev/null
# Without their debugging sections the programs and DLLs (Debian's MinGW runtime has them too) take a fifth.
find "$stage" -name '*.exe' -o -name '*.dll' | xargs x86_64-w64-mingw32-strip --strip-unneeded

# The uninstall script's file list: the files, then their folders deepest first, relative to the installation
# folder. The uninstaller removes itself and the folder last.
files=$build/setup/files.nsh
{
    echo '!macro TRV_FILE_LIST'
    (cd "$stage" && find . -mindepth 1 ! -type d ! -name uninstaller.exe | sort && find . -mindepth 1 -type d |
        sort -r) | while IFS= read -r path; do
        path=${path#./}
        [[ -d $stage/$path ]] && path+=/
        if [[ $path == *[\|\;\<\"\$]* ]]; then
            echo "package-windows.sh: $path cannot stand in the uninstall script" >&2
            exit 1
        fi
        echo "    FileWrite \$0 \"${path//\//\\}|\""
    done
    echo '!macroend'
} >"$files"

setup=$build/TRV2004-$version-setup.exe
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$stage" -DFILES="$files" -DOUTFILE="$setup" \
    -DESTIMATED_KB="$(du -sk "$stage" | cut -f1)" resources/windows/setup.nsi >&2
echo "$setup"
