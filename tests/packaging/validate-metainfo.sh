#!/bin/sh
# Usage: validate-metainfo.sh METAINFO
# Validates the AppStream metainfo; any error or warning fails the test.
# Pegvault has no homepage yet. AppStream 1.0 and later warn when a component
# names none, and allow exactly that warning to be lowered for a project that
# has no homepage, which is done here; older AppStream knows no such warning.
set -eu

metainfo=$1
if ! command -v appstreamcli >/dev/null 2>&1; then
    echo "appstreamcli is not installed" >&2
    exit 1
fi

version=$(appstreamcli --version | grep -o '[0-9][0-9]*\.[0-9][0-9.]*' | sed -n 1p)
case $version in
    0.*) exec appstreamcli validate --no-net "$metainfo" ;;
    *) exec appstreamcli validate --no-net --override=url-homepage-missing=info "$metainfo" ;;
esac
