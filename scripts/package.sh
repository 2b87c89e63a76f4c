#!/usr/bin/env bash
# Builds the Debian package build/trv2004_VERSION_ARCH.deb from the build in build/ (TRV_BUILD_DIR), which it
# configures and brings up to date first (the programs, their language modules and manual pages). Prints the
# package's path.
#
# Layout (FHS; Debian packages do not install into /opt): the programs in /usr/lib/trv2004/, linked into
# /usr/bin; what ships with them (language modules, TRV/) in /usr/share/trv2004/, where the program finds it
# for a program folder /usr/lib/trv2004; the udev rule, desktop entry, icon, metainfo, manual pages and bash
# completion where Debian looks for them.
#
# Reproducible: every date in the package is the changelog's (SOURCE_DATE_EPOCH), and the programs carry no
# path of the build, so that two builds from two folders give the same bytes (scripts/debian-flags.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

build=${TRV_BUILD_DIR:-build}
# Only what the package holds is built; scripts/setup.sh configures and builds the same folder the same way, so
# that after it nothing is rebuilt. It also installs what the build needs.
. scripts/debian-flags.sh
# What it builds is the compiler's own, as Debian builds packages: an object from ccache names the generated
# sources otherwise than the compiler does, so a package partly from the cache has other bytes.
export CCACHE_DISABLE=1
configure_like_debian "$build"
built=$(cmake --build "$build" --target TRV2004 trvctl trvsim trvlanguages manpages 2>&1) ||
    { echo "$built" >&2; echo "package.sh: the build in $build failed" >&2; exit 1; }
for tool in scdoc dpkg-shlibdeps; do
    command -v "$tool" >/dev/null || { echo "package.sh: $tool is missing (scripts/packages.txt)" >&2; exit 1; }
done

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
arch=$(dpkg --print-architecture)
bin=$build/bin
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/debian/trv2004
lib=$root/usr/lib/trv2004
share=$root/usr/share
data=$share/trv2004
doc=$share/doc/trv2004

install -d "$lib" "$data/TRV" "$data/screenshots" "$root/usr/bin" "$root/usr/lib/udev/rules.d" \
    "$share/applications" "$share/icons/hicolor/scalable/apps" "$share/metainfo" "$share/man/man1" \
    "$share/bash-completion/completions" "$doc"
for program in TRV2004 trvctl trvsim; do
    install -m 0755 "$bin/$program" "$lib/"
    strip --strip-unneeded --remove-section=.comment --remove-section=.note "$lib/$program"
    ln -s "../lib/trv2004/$program" "$root/usr/bin/$program"
    gzip -9n -c "$build/man/$program.1" >"$share/man/man1/$program.1.gz"
done
install -m 0644 "$bin"/TRV2004.??? "$data/"
install -m 0644 "$bin"/TRV/* "$data/TRV/"
install -m 0644 resources/desktop/screenshots/*.png "$data/screenshots/"
install -m 0644 resources/udev/70-trevalion-ftdi.rules "$root/usr/lib/udev/rules.d/"
install -m 0644 resources/desktop/example.brumantis.TRV2004.desktop "$share/applications/"
install -m 0644 resources/desktop/example.brumantis.TRV2004.metainfo.xml "$share/metainfo/"
install -m 0644 resources/pictures/program.svg "$share/icons/hicolor/scalable/apps/example.brumantis.TRV2004.svg"
install -m 0644 resources/completion/trvctl "$share/bash-completion/completions/"
install -m 0644 resources/debian/copyright "$doc/"
gzip -9n -c resources/debian/changelog >"$doc/changelog.gz"

# The shared libraries the programs need, as Debian computes them.
install -d "$root/DEBIAN"
printf "Source: trv2004\n\nPackage: trv2004\nArchitecture: any\n" >"$work/debian/control"
depends=$(cd "$work" && dpkg-shlibdeps -O "${lib#"$work/"}/TRV2004" "${lib#"$work/"}/trvctl" "${lib#"$work/"}/trvsim" |
    sed -n 's/^shlibs:Depends=//p')

size=$(du -sk --exclude=DEBIAN "$root" | cut -f1)
sed -e "s/@VERSION@/$version/" -e "s/@ARCH@/$arch/" -e "s/@SIZE@/$size/" -e "s/@DEPENDS@/$depends/" \
    resources/debian/control.in >"$root/DEBIAN/control"
install -m 0755 resources/debian/postinst resources/debian/postrm "$root/DEBIAN/"
(cd "$root" && find usr -type f -print0 | sort -z | xargs -0 md5sum >DEBIAN/md5sums)
chmod 0644 "$root/DEBIAN/md5sums"
# Folders keep the mode of the umask of the build otherwise.
find "$root" -type d -exec chmod 0755 {} +

package=$build/trv2004_${version}_$arch.deb
dpkg-deb --root-owner-group -Zxz --build "$root" "$package" >/dev/null
echo "$package"
