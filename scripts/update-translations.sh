#!/bin/sh
# Brings resources/translations/TRV2004_<code>.ts up to date with the string table, the forms in
# resources/forms and the windows' own tr() texts: new texts come in unfinished and without translation, texts
# no longer used go. Translate what came in (Qt Linguist, or in the file), then build: the build makes the
# language modules and the translation test names any text still missing.
set -eu
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
lupdate=${LUPDATE:-$(qtpaths6 --query QT_HOST_BINS)/lupdate}

[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -G Ninja
cmake --build "$build" --target trvstringsource

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/resources/translations/trvstringsource" >"$work/StringTable.cpp"
# The key names of the menus' shortcuts: Qt's own translations spell some out ("Control+L" in Spanish), the
# language modules name them as the keyboards label them.
cat >"$work/KeyNames.cpp" <<'EOF'
QT_TRANSLATE_NOOP("QShortcut", "Ctrl");
EOF

for pair in ENU:en_US PTB:pt_BR CSY:cs_CZ ESN:es_ES DEU:de_DE FRA:fr_FR; do
    code=${pair%%:*}
    "$lupdate" -silent -locations none -no-obsolete -source-language it_IT -target-language "${pair#*:}" \
        "$work/StringTable.cpp" "$work/KeyNames.cpp" resources/forms app files firmware language \
        -ts "resources/translations/TRV2004_$code.ts"
done
