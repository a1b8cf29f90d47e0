#!/usr/bin/env bash
# The packages of `tools/install-deps.sh --list package` hold every program
# that `make package` runs: the commands of tools/build-package.sh, those the
# build's CMake code looks for (find_program), and those CPack's DEB
# generator runs to name the package's dependencies (dpkg-shlibdeps, file).
# Each must be on this machine (which has the test packages, a superset) and
# come from a package of that list or from an essential one.
# Usage: package_deps.sh SOURCE_DIR
set -euo pipefail

[ $# -eq 1 ] || { echo "usage: $0 SOURCE_DIR" >&2; exit 2; }
cd "$1"
listed=" $(tools/install-deps.sh --list package) "

# The first word of each command in the script, its comments, messages and
# case patterns left out, and its own functions and variables.
script_commands() {
    local own
    own=$(perl -ne 'print "$1\n" while /(?:^|\s)([a-z_][a-z0-9_]*)(?:\(\)|=)/g' tools/build-package.sh)
    sed -E -e 's/#.*$//' -e '/^[[:space:]]*echo /d' -e 's/^[[:space:]]*[^ ()]+( \| [^ ()]+)*\)//' \
        tools/build-package.sh \
        | perl -ne 'print "$2\n" while /(^|[;|&(!]|\$\(|\bthen\b|\bdo\b|\bif\b|command -v|-exec)\s*([a-z][a-z0-9_.+-]*)(?![a-z0-9_.+=-])/g' \
        | grep -vxF -e 'case' -e 'esac' -e 'in' -e 'then' -e 'do' -e 'if' -e 'fi' -e 'else' -e 'done' -e "${own:-case}" || true
}
cmake_programs() {
    git ls-files 'CMakeLists.txt' '*/CMakeLists.txt' 'cmake/*.cmake' | grep -v '^tests/' \
        | xargs sed -n 's/.*find_program([A-Z_]* \(NAMES \)\{0,1\}\([^ )]*\).*/\2/p'
}

# package_of PROGRAM: the package that installed it, by its path with and
# without the merged /usr.
package_of() {
    local path real candidate
    path=$(command -v "$1") || return 1
    real=$(readlink -f "$path")
    for candidate in "$path" "$real" "${real#/usr}" "/usr${real#/usr}"; do
        dpkg -S "$candidate" 2>/dev/null | sed -n 1p | cut -d: -f1 && return 0
    done
    return 1
}

status=0
checked=0
while read -r program; do
    case $(type -t "$program" 2>/dev/null || true) in
        file) ;;
        builtin | keyword) continue ;;
        *) echo "package_deps: $program is not installed" >&2; status=1; continue ;;
    esac
    package=$(package_of "$program") || { echo "package_deps: no package has $program" >&2; status=1; continue; }
    checked=$((checked + 1))
    case $listed in *" $package "*) continue ;; esac
    [ "$(dpkg-query -W -f='${Essential}' "$package" 2>/dev/null)" = yes ] && continue
    echo "package_deps: $program (package $package) is needed by make package but not listed" >&2
    status=1
done < <({ script_commands; cmake_programs; printf '%s\n' dpkg-shlibdeps file; } | sort -u)
[ "$checked" -gt 0 ] || { echo "package_deps: found no program to check" >&2; exit 1; }
[ "$status" -eq 0 ] && echo "package_deps: the $checked programs of make package come with its packages"
exit "$status"
