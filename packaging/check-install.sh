#!/bin/sh
# Checks an installed tree of starbridge: every expected file is there with sane permissions,
# the icons have their sizes, and the udev rule grants access to the receiver and nothing else.
#
#   packaging/check-install.sh ROOT EXPECTED_LIST
#
# ROOT is the prefix the files were installed under (or a package unpacked with the prefix
# added); EXPECTED_LIST holds one path a line, relative to ROOT.
set -eu

[ $# -eq 2 ] || { echo "usage: $0 ROOT EXPECTED_LIST" >&2; exit 2; }
root=$1
list=$2
passed=0
failed=0

check() {
    name=$1
    shift
    if "$@"; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAIL: $name"
    fi
}

while read -r path; do
    [ -n "$path" ] || continue
    check "$path is installed" test -f "$root/$path"
    case $path in
    */bin/*) check "$path is executable" test -x "$root/$path" ;;
    esac
done <"$list"

# Nothing installed may be writable by group or others.
wide=$(find "$root" -type f -perm /022 -print)
check "no installed file is group- or world-writable${wide:+: $wide}" test -z "$wide"

png_is_square() {
    # Width and height are the big-endian words at offsets 16 and 20 of a PNG.
    file=$1
    size=$2
    [ "$(od -An -tx1 -j0 -N8 "$file" | tr -d ' \n')" = "89504e470d0a1a0a" ] || return 1
    [ "$(od -An -tu1 -j16 -N8 "$file" | xargs)" = "0 0 $(($size / 256)) $(($size % 256)) 0 0 $(($size / 256)) $(($size % 256))" ]
}
for png in $(grep '\.png$' "$list"); do
    size=$(echo "$png" | sed -n 's|.*/\([0-9]*\)x\1/apps/.*|\1|p')
    check "$png is a PNG of ${size}x$size pixels" png_is_square "$root/$png" "$size"
done

rule=$(grep 'udev/rules.d/' "$list" | head -n 1)
if [ -n "$rule" ]; then
    number=$(basename "$rule" | sed -n 's/^\([0-9][0-9]*\)-.*/\1/p')
    # 73-seat-late.rules applies "uaccess"; a rule sorted after it would never take effect.
    check "the rule $(basename "$rule") is numbered below 73" test "${number:-99}" -lt 73
    body=$(grep -v '^[[:space:]]*#' "$root/$rule" | grep -v '^[[:space:]]*$')
    check "the rule has exactly one line" test "$(echo "$body" | wc -l)" -eq 1
    for key in 'KERNEL=="hidraw\*"' 'ATTRS{idVendor}=="1241"' 'ATTRS{idProduct}=="e000"' 'TAG+="uaccess"'; do
        check "the rule holds $key" sh -c 'echo "$1" | grep -q "$2"' sh "$body" "$key"
    done
    # Access comes from uaccess alone: no mode, owner or group widens it, and nothing runs.
    check "the rule sets no MODE, OWNER, GROUP or RUN" sh -c '! echo "$1" | grep -Eq "MODE|OWNER|GROUP|RUN"' sh "$body"
fi

# Each English manual page has its Chinese one, which man shows in every other language, and the
# two are not the same page.
for page in $(grep '/en/man1/.*\.1\.gz$' "$list"); do
    chinese=$(echo "$page" | sed 's|/en/man1/|/man1/|')
    check "$page has its Chinese page $chinese" sh -c 'grep -qx "$1" "$2"' sh "$chinese" "$list"
    check "$page is not a copy of $chinese" sh -c '! cmp -s "$1" "$2"' sh "$root/$page" "$root/$chinese"
done

desktop=$(grep '\.desktop$' "$list" | head -n 1)
if [ -n "$desktop" ]; then
    check "the desktop entry starts starbridge" grep -qx 'Exec=starbridge' "$root/$desktop"
    check "the desktop entry names the icon" grep -qx 'Icon=starbridge' "$root/$desktop"
    # On X11 a dock ties the window to its entry by the window's class, the application name.
    check "the desktop entry names the window's class" grep -qx 'StartupWMClass=starbridge' "$root/$desktop"
    if command -v desktop-file-validate >/dev/null 2>&1; then
        check "desktop-file-validate accepts the desktop entry" desktop-file-validate "$root/$desktop"
    fi
fi

# The metainfo describes the application of the desktop entry, under the same ID, and offers
# the program for the receiver's USB ID.
metainfo=$(grep '/metainfo/.*\.metainfo\.xml$' "$list" | head -n 1)
if [ -n "$metainfo" ]; then
    id=$(basename "$metainfo" .metainfo.xml)
    check "the metainfo's component ID is $id" grep -q "<id>$id</id>" "$root/$metainfo"
    check "the metainfo launches $id.desktop" grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$root/$metainfo"
    check "the desktop entry is $id.desktop" sh -c 'grep -qx "$1" "$2"' sh "${desktop%/*}/$id.desktop" "$list"
    check "the metainfo provides the receiver's modalias" grep -q '<modalias>usb:v1241pE000d\*</modalias>' "$root/$metainfo"
    if command -v appstreamcli >/dev/null 2>&1; then
        check "appstreamcli accepts the metainfo" appstreamcli validate --no-net "$root/$metainfo"
    fi
fi

echo "install check: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
