#!/bin/sh
# Usage: expect-silent.sh TOOL [ARG...]
# Runs TOOL and fails if it exits non-zero or prints anything at all
# (desktop-file-validate, for one, exits 0 even when it reports errors).
set -eu

tool=$1
if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$tool is not installed" >&2
    exit 1
fi

status=0
output=$("$@" 2>&1) || status=$?
if [ -n "$output" ]; then
    printf '%s\n' "$output" >&2
    echo "FAIL: $tool printed the above" >&2
    exit 1
fi
if [ "$status" -ne 0 ]; then
    echo "FAIL: $tool exited with status $status" >&2
    exit 1
fi
