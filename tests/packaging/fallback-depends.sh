#!/bin/sh
# Usage: fallback-depends.sh CMAKE SOURCE_DIR PROGRAM QT_VERSION
# Configures the sources as on a system where dpkg cannot name Qt's package
# (dpkg-shlibdeps is then of no use), and checks that the fixed Depends list
# the package gets instead names a package for every library PROGRAM is
# linked to, and asks for Qt QT_VERSION (major.minor) at least.
set -eu

cmake=$1 source=$2 program=$3 qt_version=$4

work=$(mktemp -d "${TMPDIR:-/tmp}/pegvault-depends.XXXXXX")
trap 'rm -rf "$work"' EXIT

if ! "$cmake" -S "$source" -B "$work" -DBUILD_TESTING=OFF -DPEGVAULT_DPKG=/bin/false >"$work/configure.log" 2>&1; then
    cat "$work/configure.log" >&2
    echo "FAIL: the sources do not configure" >&2
    exit 1
fi
depends=$(sed -n 's/^set(CPACK_DEBIAN_PACKAGE_DEPENDS "\(.*\)")$/\1/p' "$work/CPackConfig.cmake")
[ -n "$depends" ] || { echo "FAIL: no fixed Depends list" >&2; exit 1; }

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The packages (Debian's names) that hold each library the program needs.
for library in $(readelf -dW "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
    case $library in
        libQt6*.so.6)
            module=$(echo "$library" | sed 's/^libQt6\(.*\)\.so\.6$/\1/' | tr '[:upper:]' '[:lower:]')
            package="libqt6${module}6"
            printf '%s\n' "$depends" | grep -c "$package (>= $qt_version)" >/dev/null \
                || fail "Depends does not ask for $package (>= $qt_version): $depends"
            ;;
        libstdc++.so.6) package=libstdc++6 ;;
        libgcc_s.so.1) package=libgcc-s1 ;;
        libc.so.6 | libm.so.6) package=libc6 ;;
        libxcb.so.1) package=libxcb1 ;;
        *) package= ;;
    esac
    if [ -z "$package" ]; then
        fail "no package is known for $library, which the program needs"
    elif ! printf '%s\n' "$depends" | sed 's/[,|]/\n/g' | sed 's/^ *//; s/ .*//' | grep -cx -- "$package" >/dev/null; then
        fail "Depends names no package for $library ($package): $depends"
    fi
done

[ "$failures" -eq 0 ]
