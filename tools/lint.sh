#!/usr/bin/env bash
# The source checks: clang-format (.clang-format), clang-tidy (.clang-tidy,
# over the build's compile_commands.json) and shellcheck. Any finding fails.
# Usage: tools/lint.sh BUILD_DIR [JOBS]
# (BUILD_DIR configured by CMake; `make lint` does that first)
set -euo pipefail

[ $# -ge 1 ] || { echo "usage: $0 BUILD_DIR [JOBS]" >&2; exit 2; }
build=$(cd "$1" && pwd)
jobs=${2:-$(nproc)}
cd "$(dirname "$0")/.."
[ -f "$build/compile_commands.json" ] || { echo "lint: $build/compile_commands.json is missing; configure the build first" >&2; exit 2; }
for tool in clang-format clang-tidy shellcheck; do
    command -v "$tool" >/dev/null 2>&1 || { echo "lint: needed tool '$tool' not found" >&2; exit 2; }
done

# tracked PATTERN...: the files git tracks that match, one a line. git's
# status is checked before the list is read (a failure inside a process
# substitution would escape errexit and leave an empty list): the first
# line git says (for a folder another user owns, "detected dubious
# ownership"; see the README) stops the checks.
git_said=$(mktemp)
trap 'rm -f "$git_said"' EXIT
tracked() {
    git ls-files -- "$@" 2>"$git_said" && return 0
    echo "lint: git cannot list the files of the checkout in $PWD: $(sed -n 1p "$git_said")" >&2
    exit 2
}
listed=$(tracked '*.cpp' '*.h')
mapfile -t sources <<<"$listed"
listed=$(tracked '*.sh' .ci/run)
mapfile -t scripts <<<"$listed"
listed=$(tracked '*.cpp')
mapfile -t cpp_files <<<"$listed"
if [ -z "${sources[0]}" ] || [ -z "${scripts[0]}" ]; then
    echo "lint: git lists no sources or no scripts in $PWD" >&2
    exit 2
fi

status=0
echo "lint: clang-format, ${#sources[@]} files"
clang-format --dry-run --Werror "${sources[@]}" || status=1

# Only the sources the build compiles; their own headers are checked with them.
compiled=()
for file in "${cpp_files[@]}"; do
    if grep -qF "\"file\": \"$PWD/$file\"" "$build/compile_commands.json"; then compiled+=("$file"); fi
done
echo "lint: clang-tidy, ${#compiled[@]} files, $jobs at a time"
printf '%s\n' "${compiled[@]}" \
    | xargs -P "$jobs" -n 1 clang-tidy -p "$build" --quiet --warnings-as-errors='*' 2>/dev/null \
    || status=1

echo "lint: shellcheck, ${#scripts[@]} scripts"
shellcheck -x -P SCRIPTDIR "${scripts[@]}" || status=1

# A reader that stops before the end of a pipeline (head, grep -q or -m, sed
# q) kills the writer with SIGPIPE whenever it still has more to write, and
# pipefail makes that a failure that comes and goes with timing: the last
# command of a pipeline reads to the end (grep -c, sed -n 1p, a here-string).
early=$(grep -nE '(^|[^|])\|[[:space:]]*(head\b|grep[[:space:]]+(-[[:alnum:]]*[qm]|--quiet|--max-count)|sed[[:space:]]+[0-9]*q\b)' \
    "${scripts[@]}" | grep -vE '^[^:]+:[0-9]+:[[:space:]]*#') || true
if [ -n "$early" ]; then
    printf '%s\n' "$early" | sed 's/$/   <- a reader that may stop before the writer is done/'
    status=1
fi

[ "$status" -eq 0 ] && echo "lint: clean"
exit "$status"
