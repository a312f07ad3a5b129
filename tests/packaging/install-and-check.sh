#!/bin/sh
# Installs a built tree into a fresh private folder with `cmake --install` and checks it.
#
#   install-and-check.sh BUILD_DIR WORK_DIR EXPECTED_LIST CHECK_SCRIPT
set -eu
[ $# -eq 4 ] || { echo "usage: $0 BUILD_DIR WORK_DIR EXPECTED_LIST CHECK_SCRIPT" >&2; exit 2; }
build=$1
work=$2
list=$3
check=$4

mkdir -p "$work"
prefix=$(mktemp -d "$work/install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1 || { cat "$prefix.log"; rm -f "$prefix.log"; exit 1; }
rm -f "$prefix.log"
"$check" "$prefix" "$list"
