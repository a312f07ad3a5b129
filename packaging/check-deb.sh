#!/bin/sh
# Builds the Debian package from a built tree with cpack, unpacks it, checks the files it holds,
# its control data and the hardening of its programs, and runs lintian on it.
#
#   packaging/check-deb.sh BUILD_DIR
#
# Installs lintian, desktop-file-utils and appstream (for validating the desktop entry and the
# metainfo) and binutils (readelf, for the hardening) when they are missing and it may (root, or
# sudo without a password); without them it says so and skips. Exit status 0 when the package is sound or the check was skipped.
set -eu

[ $# -eq 1 ] || { echo "usage: $0 BUILD_DIR" >&2; exit 2; }
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
list=$build/packaging/installed-files.txt
[ -f "$build/CPackConfig.cmake" ] && [ -f "$list" ] ||
    { echo "package check: $build is not a configured starbridge build" >&2; exit 1; }

"$here/../scripts/install-packages" lintian desktop-file-utils appstream binutils ||
    { echo "package check SKIPPED: needs lintian, desktop-file-utils, appstream and binutils (install as root)"; exit 0; }
for tool in cpack dpkg-deb dpkg-shlibdeps lintian desktop-file-validate appstreamcli readelf; do
    command -v "$tool" >/dev/null 2>&1 || { echo "package check SKIPPED: $tool is missing"; exit 0; }
done

# A fresh folder each run; the last run's is removed so that runs do not pile up.
rm -rf "$build"/deb-check.*
out=$(mktemp -d "$build/deb-check.XXXXXX")
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1; then
    cat "$out/cpack.log"
    echo "package check: cpack failed"
    exit 1
fi
deb=$(find "$out" -maxdepth 1 -name '*.deb' | head -n 1)
echo "package check: built $(basename "$deb")"
dpkg-deb -x "$deb" "$out/root"
dpkg-deb -e "$deb" "$out/control"
dpkg-deb -f "$deb" Package Version Architecture Depends Recommends

failed=0
fail() {
    echo "FAIL: $*"
    failed=$((failed + 1))
}

# What was expected is there, and nothing else is.
"$here/check-install.sh" "$out/root/usr" "$list" || failed=$((failed + 1))
(cd "$out/root/usr" && find . -type f | sed 's|^\./||' | sort) >"$out/held.txt"
sort "$list" | grep -v '^$' >"$out/expected.txt"
extra=$(comm -23 "$out/held.txt" "$out/expected.txt")
[ -z "$extra" ] || fail "the package holds unexpected files: $extra"
outside=$(cd "$out/root" && find . -mindepth 1 -maxdepth 1 ! -name usr)
[ -z "$outside" ] || fail "the package installs outside /usr: $outside"

# Library dependencies were taken from the binaries.
depends=$(dpkg-deb -f "$deb" Depends)
if grep -q '^bin/' "$list"; then
    echo "$depends" | grep -q 'libc6' || fail "Depends has no libc6: dpkg-shlibdeps did not run"
    echo "$depends" | grep -q 'libhidapi-hidraw0' || fail "Depends lacks libhidapi-hidraw0"
fi

# What no binary links but the window needs on the desktops users have.
recommends=$(dpkg-deb -f "$deb" Recommends)
echo "$recommends" | tr ',' '\n' | grep -qx ' *qt6-wayland *' || fail "Recommends lacks qt6-wayland"

# Installing reloads the udev rules, and the scripts are executable.
grep -q 'udevadm control --reload-rules' "$out/control/postinst" || fail "postinst does not reload the udev rules"
for script in postinst postrm; do
    [ -x "$out/control/$script" ] || fail "$script is not executable"
done

# Debian's hardening flags (hardening=+all, set in CMakeLists.txt), read back from each program:
# position-independent, relocations read-only after they are all resolved at start, a stack
# protector, and glibc's checked functions from _FORTIFY_SOURCE.
for program in "$out"/root/usr/bin/*; do
    name=$(basename "$program")
    readelf --file-header --wide "$program" | grep -Eq 'Type: +DYN' || fail "$name is not position-independent (PIE)"
    readelf --program-headers --wide "$program" | grep -q 'GNU_RELRO' || fail "$name has no RELRO segment"
    readelf --dynamic --wide "$program" | grep -Eq '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*NOW' ||
        fail "$name is not linked with BIND_NOW (-z now)"
    symbols=$(readelf --dyn-syms --wide "$program")
    echo "$symbols" | grep -q ' __stack_chk_fail@' || fail "$name has no stack protector"
    echo "$symbols" | grep -Eq ' __[a-z0-9_]+_chk@' || fail "$name calls none of glibc's checked functions (_FORTIFY_SOURCE)"
    echo "package check: $name hardened (PIE, RELRO, BIND_NOW, stack protector, _FORTIFY_SOURCE)"
done

echo "package check: lintian"
if ! lintian --fail-on error --display-level '>=warning' "$deb"; then
    fail "lintian reports errors"
fi

if [ "$failed" -ne 0 ]; then
    echo "package check: $failed failed; files in $out"
    exit 1
fi
echo "package check: passed; files in $out"
