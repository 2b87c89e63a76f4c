# Sourced by scripts/setup.sh and scripts/package.sh: the build folder is configured as Debian builds its
# packages, so that the package is made from the very objects the tests ran, with nothing rebuilt.

# configure_like_debian BUILD [CMAKE-ARGUMENT...]: configures BUILD with Debian's flags (dpkg-buildflags with
# hardening=+all), every date the changelog's (SOURCE_DATE_EPOCH) and no path of the build in the binaries.
configure_like_debian() {
    local build=$1 prefix_maps
    shift
    SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l resources/debian/changelog -STimestamp)
    export SOURCE_DATE_EPOCH DEB_BUILD_MAINT_OPTIONS=hardening=+all
    # The last map that fits a path is the one taken: the build folder's, though it lies in the source folder.
    # Ninja names sources relative to the build folder, and moc's files include headers by their include-path
    # names.
    prefix_maps="-ffile-prefix-map=$PWD=. -ffile-prefix-map=$(realpath -m --relative-to="$build" .)=."
    prefix_maps+=" -ffile-prefix-map=$(realpath -m "$build")=."
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_AUTOMOC_PATH_PREFIX=ON \
        "-DCMAKE_C_FLAGS=$(dpkg-buildflags --get CFLAGS) $(dpkg-buildflags --get CPPFLAGS) $prefix_maps" \
        "-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS) $prefix_maps" \
        "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)" "$@" >/dev/null
}
