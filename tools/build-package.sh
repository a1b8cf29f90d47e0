#!/bin/sh
# Usage: tools/build-package.sh BUILD_DIR [JOBS]
# Builds the game alone (no tests) in BUILD_DIR with Debian's build flags,
# hardening included, and makes the Debian package there:
# pegvault_<version>_<arch>.deb and its debug symbols in
# pegvault-dbgsym_<version>_<arch>.ddeb. Two runs on one commit give the
# same files, wherever the sources and BUILD_DIR are and whatever the umask:
# every time stamp is the changelog's date (SOURCE_DATE_EPOCH, unless it is
# set already), and the debug symbols name the sources by their path inside
# the source tree and the build folder as build/package.
set -eu

# The packages' modes are those of the files built, as in dpkg-buildpackage.
umask 022

source=$(cd "$(dirname "$0")/.." && pwd)
build=$1
jobs=${2:-$(nproc)}
mkdir -p "$build"
build=$(cd "$build" && pwd)

if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    released=$(sed -n 's/^ -- .*  \([A-Z][a-z][a-z], .*\)$/\1/p' "$source/data/debian/changelog.in" | sed -n 1p)
    SOURCE_DATE_EPOCH=$(date -d "${released:?no date in data/debian/changelog.in}" +%s)
fi
export SOURCE_DATE_EPOCH

# dpkg-buildflags maps the current directory to "." in the debug symbols.
cd "$source"
cxxflags=
ldflags=
if command -v dpkg-buildflags >/dev/null 2>&1; then
    export DEB_BUILD_MAINT_OPTIONS=hardening=+all
    cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
    ldflags=$(dpkg-buildflags --get LDFLAGS)
else
    echo "build-package.sh: dpkg-buildflags (dpkg-dev) is missing; building without Debian's flags" >&2
fi

# Older dpkg knows no stack clash protection and no control-flow protection,
# and asks for the fortified functions only where GCC knows an object's size
# as it compiles (level 2); level 3 checks sizes known only as the game runs.
cxxflags=$(printf '%s\n' "$cxxflags" | sed 's/-D_FORTIFY_SOURCE=2/-D_FORTIFY_SOURCE=3/')
with_flag() {
    case " $cxxflags " in
        *" $1 "*) ;;
        *) cxxflags="$cxxflags $1" ;;
    esac
}
with_flag -D_FORTIFY_SOURCE=3
with_flag -fstack-clash-protection
# The build folder has one name in the debug symbols, wherever it is; the
# last map given is the one that applies to a build folder inside the sources.
with_flag "-ffile-prefix-map=$build=./build/package"
case $(uname -m) in
    x86_64 | i?86) with_flag -fcf-protection ;;
    aarch64) with_flag -mbranch-protection=standard ;;
esac

cmake -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags"
cmake --build "$build" -j "$jobs"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$build"

# CPack's debug symbols package lists its files in md5sums by the path it
# staged them at, gives the symbols the program's mode and has no copyright
# or changelog; it is made again from its own files. Its documentation is
# the game's, which it depends on, as Debian's own debug packages do.
ddeb=$(find "$build" -maxdepth 1 -name 'pegvault-dbgsym_*.ddeb')
[ -f "$ddeb" ] || { echo "build-package.sh: cpack made no pegvault-dbgsym package" >&2; exit 1; }
tree=$build/dbgsym
rm -rf "$tree"
dpkg-deb -R "$ddeb" "$tree"
find "$tree/usr/lib/debug" -type f -exec chmod 0644 {} +
mkdir -p "$tree/usr/share/doc"
ln -s pegvault "$tree/usr/share/doc/pegvault-dbgsym"
(cd "$tree" && find usr -type f | LC_ALL=C sort | xargs md5sum) >"$tree/DEBIAN/md5sums"
find "$tree" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
dpkg-deb --root-owner-group -Zgzip --build "$tree" "$ddeb" >/dev/null
rm -rf "$tree"
