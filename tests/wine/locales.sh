# Sourced by the Wine test scripts. Wine takes the language of Windows, and the code page of the Unix side, from
# the locale it starts in; Debian compiles no locales but C.UTF-8, so the ones the tests start Wine in are
# compiled once into a folder of the build (LOCPATH).

# wine_locales FOLDER: the UTF-8 locales of the program's languages, compiled into FOLDER unless already there.
wine_locales() {
    local folder=$1 name
    mkdir -p "$folder"
    for name in it_IT en_US pt_BR cs_CZ es_ES de_DE fr_FR; do
        [[ -d $folder/$name.UTF-8 ]] && continue
        localedef -i "$name" -f UTF-8 "$folder/$name.UTF-8" 2>/dev/null || [[ -d $folder/$name.UTF-8 ]]
    done
}
