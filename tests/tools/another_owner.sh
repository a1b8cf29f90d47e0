#!/usr/bin/env bash
# Root in a clone that another user owns, as in a CI runner's checkout: git
# refuses to read it ("detected dubious ownership"), and tools/lint.sh and
# tools/test-debian.sh each stop with one line that says so, never going on
# with an empty list of files. With the one line of git configuration that
# the README gives, lint reads the clone's files.
# Usage: another_owner.sh SOURCE_DIR  (as root, with git, clang-format,
# clang-tidy and shellcheck; exits 77, skipped, as another user)
set -euo pipefail

source=$(cd "$1" && pwd)
if [ "$(id -u)" -ne 0 ]; then
    echo "skipped: needs root, to hand a clone to another user"
    exit 77
fi
owner=$(id -u nobody)

work=$(mktemp -d "${TMPDIR:-/tmp}/pegvault-another-owner.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# A small checkout: the two scripts, one source and one script of its own.
clone=$work/clone
mkdir -p "$clone/tools" "$work/build" "$work/home"
cp "$source/tools/lint.sh" "$source/tools/test-debian.sh" "$clone/tools/"
printf 'int main() { return 0; }\n' >"$clone/main.cpp"
echo '[]' >"$work/build/compile_commands.json"
# Neither the machine's git configuration nor root's own.
export HOME=$work/home GIT_CONFIG_NOSYSTEM=1
unset GIT_CONFIG_GLOBAL
git -C "$clone" init --quiet
git -C "$clone" add .
git -C "$clone" -c user.name=Player -c user.email=player@localhost commit --quiet -m "A checkout"
chown -R "$owner" "$clone"

# stops_in_one_line WHAT PATTERN COMMAND...: COMMAND fails with a single
# line on stderr that matches PATTERN, and reports no files on stdout.
stops_in_one_line() {
    local what=$1 pattern=$2 status=0 lines
    shift 2
    "$@" >"$work/out" 2>"$work/err" || status=$?
    lines=$(wc -l <"$work/err")
    if [ "$status" -eq 0 ]; then
        fail "$what went on in a clone that git refuses: $(cat "$work/out")"
    elif [ "$lines" -ne 1 ] || ! grep -qE "$pattern" "$work/err"; then
        fail "$what did not stop with one line matching '$pattern' (status $status): $(cat "$work/err")"
    elif grep -q 'files' "$work/out"; then
        fail "$what reported files from a clone that git refuses: $(cat "$work/out")"
    else
        echo "$what stops with: $(cat "$work/err")"
    fi
}

refused="detected dubious ownership in repository at '$clone'"
stops_in_one_line "lint" "^lint: git cannot list the files of the checkout in $clone: fatal: $refused" \
    "$clone/tools/lint.sh" "$work/build"
stops_in_one_line "test-debian" "^test-debian: git cannot read the checkout in $clone/tools: fatal: $refused" \
    sh "$clone/tools/test-debian.sh" bookworm

# The README's line, and lint lists the clone's files.
git config --global --add safe.directory "$clone"
"$clone/tools/lint.sh" "$work/build" >"$work/out" 2>&1 || true
grep -q '^lint: clang-format, 1 files$' "$work/out" \
    || fail "lint did not list the clone's files once git was told to trust it: $(cat "$work/out")"

[ "$failures" -eq 0 ]
