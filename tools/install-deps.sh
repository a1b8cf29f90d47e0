#!/bin/sh
# Usage: tools/install-deps.sh [--list] run|package|test|debian
# Installs the Debian/Ubuntu packages that `make run`, `make test`,
# `make package` or `make test-debian` needs.
# As root it runs apt-get; otherwise it prints the one line to run. With
# --list it only prints the packages of the set, for removing them again.
set -eu

list=false
if [ "${1:-}" = --list ]; then
    list=true
    shift
fi

run_packages="g++ make cmake qt6-base-dev libxcb1-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n gettext libgl-dev fonts-dejavu-core"
# dpkg-shlibdeps (dpkg-dev) and file name the package's dependencies; the
# AppStream version decides what lintian is told of the missing homepage.
package_packages="$run_packages dpkg-dev file appstream"
# Orca from 49 on lists its settings with dconf (dconf-cli), and does without
# it only when it finds no dconf at all. Orca 48 on Wayland still reads its
# keyboard's map from an X display (xkbcomp, in x11-xkb-utils), which the
# games by ear on mutter give it by an Xwayland (xwayland) of their own.
# KWin's input client is found and linked through pkg-config (pkgconf, which
# no other package here brings on Debian 13), and KWin 6 draws a window's
# frame only with a decoration plugin (kwin-style-breeze, as on Plasma); with
# none it leaves the frame to Qt, which draws one inside the game's surface.
test_packages="$package_packages devscripts libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool imagemagick x11-utils x11-xserver-utils desktop-file-utils lintian man-db weston qt6-wayland qt6ct dbus-daemon dbus-x11 at-spi2-core python3-pyatspi orca dconf-cli speech-dispatcher speech-dispatcher-espeak-ng espeak-ng openbox xwayland x11-xkb-utils mutter pipewire wireplumber gstreamer1.0-pipewire gstreamer1.0-plugins-base gstreamer1.0-plugins-good gir1.2-gstreamer-1.0 python3-gi wayland-utils kwin-wayland kwin-style-breeze plasma-wayland-protocols libwayland-dev libwayland-bin pkgconf gdb clang-format clang-tidy shellcheck"

# The window tests are run once more under each variable a desktop may export
# (environment.exported_variables): qt6ct's and GTK's themes, and a German
# locale made from the sources that locales installs.
test_packages="$test_packages locales qt6-gtk-platformtheme"

# The start-up benchmark counts instructions to the first frame with
# valgrind's callgrind, which the benchmarks' build reads a header of.
test_packages="$test_packages valgrind"

# `make test-debian` makes the fresh system with mmdebstrap.
debian_packages="mmdebstrap"

case "${1:-run}" in
    run) wanted=$run_packages ;;
    package) wanted=$package_packages ;;
    test) wanted=$test_packages ;;
    debian) wanted=$debian_packages ;;
    *) echo "usage: $0 [--list] run|package|test|debian" >&2; exit 2 ;;
esac
if $list; then
    echo "$wanted"
    exit 0
fi

missing=""
for package in $wanted; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    case "$status" in
        *"install ok installed"*) ;;
        *) missing="$missing $package" ;;
    esac
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    # shellcheck disable=SC2086
    apt-get install -y -q --no-install-recommends $missing
else
    echo "Missing packages. Run:" >&2
    echo "  sudo apt-get install -y --no-install-recommends$missing" >&2
    exit 1
fi
