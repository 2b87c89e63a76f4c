# Sourced by the Wine test scripts after ports.sh: the one Wine prefix of a run. tests/wine.sh starts it; the
# window and setup tests join it on their own display (TRV_WINE_PREFIX).

# start_prefix: a new prefix at $WINEPREFIX whose COM and LPT numbers lead nowhere, booted once, with Tahoma.
start_prefix() {
    local try
    prefix_without_ports "$WINEPREFIX"
    # A first boot was once seen to fail without a word on a loaded machine: its log is shown, and the second try
    # brings up to date what the first one left.
    for try in 1 2; do
        "$wineserver" -p 2>/dev/null
        timeout 300 "$wine" wineboot --init >"$WINEPREFIX/wineboot.log" 2>&1 && break
        cat "$WINEPREFIX/wineboot.log" >&2
        echo "wineboot could not make the prefix $WINEPREFIX (try $try of 2)" >&2
        "$wineserver" -k 2>/dev/null || true
        "$wineserver" -w
        ((try < 2)) || return 1
    done
    # Every Windows has Tahoma, the dialog font; this Wine leaves its own copy (fonts-wine) out of the prefix, and
    # the windows would be drawn in whatever serif face fontconfig offers.
    cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    check_ports
}

# join_prefix: the prefix of the run, its server started anew so that Wine's windows go to this display.
join_prefix() {
    "$wineserver" -k 2>/dev/null || true
    "$wineserver" -w
    "$wineserver" -p 2>/dev/null
    check_ports
}
