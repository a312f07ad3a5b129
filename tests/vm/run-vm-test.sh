#!/bin/sh
# Boots the test machine and reports what the guest checks printed on its serial console.
#
#   run-vm-test.sh --cache DIR --work DIR --init GUEST_INIT UHID_PROGRAM GUEST_PROGRAM
#
# DIR of --cache is what tests/vm/prepare.sh filled. Each run gets a fresh private folder under
# the --work folder, holding the initramfs and the console log. Exit status: 0 when every guest
# check passed, 77 when QEMU, busybox or the kernel is missing, 1 otherwise.
set -eu

cache= work= init=
while [ $# -gt 2 ]; do
    case $1 in
    --cache) cache=$2; shift 2 ;;
    --work) work=$2; shift 2 ;;
    --init) init=$2; shift 2 ;;
    *) break ;;
    esac
done
[ $# -eq 2 ] && [ -n "$cache" ] && [ -n "$work" ] && [ -n "$init" ] ||
    { echo "usage: $0 --cache DIR --work DIR --init GUEST_INIT UHID_PROGRAM GUEST_PROGRAM" >&2; exit 2; }
uhid_program=$1
guest_program=$2
here=$(cd "$(dirname "$0")" && pwd)

# Software emulation boots the kernel in a few seconds; the limit only stops a hung machine.
boot_limit=${STARBRIDGE_VM_TIMEOUT:-180}

missing=
command -v qemu-system-x86_64 >/dev/null 2>&1 || missing="$missing qemu-system-x86_64 (package qemu-system-x86);"
if [ ! -x /bin/busybox ] || ldd /bin/busybox >/dev/null 2>&1; then
    missing="$missing a static /bin/busybox (package busybox-static);"
fi
[ -f "$cache/kernel/ready" ] || missing="$missing the Debian kernel in $cache/kernel;"
if [ -n "$missing" ]; then
    echo "SKIP: the kernel HID test needs:$missing run $here/prepare.sh $cache to get them"
    exit 77
fi

# A fresh folder each run; earlier runs' are removed so that initramfs images do not pile up.
mkdir -p "$work"
rm -rf "$work"/run.*
run=$(mktemp -d "$work/run.XXXXXX")
root=$run/root
mkdir -p "$root/bin" "$root/modules" "$root/proc" "$root/sys" "$root/dev" "$root/run" "$root/tmp"

cp /bin/busybox "$root/bin/busybox"
cp "$init" "$root/init"
chmod 0755 "$root/init"
cp "$uhid_program" "$root/bin/sb-uhid-receivers"
cp "$guest_program" "$root/bin/sb-vm-guest-check"
cp "$cache/kernel/modules/"*.ko "$cache/kernel/load-order" "$root/modules/"

# Only the shared libraries the two programs need, at the paths the loader looks for them.
for program in "$uhid_program" "$guest_program"; do
    ldd "$program" | sed -n 's/.*=> \(\/[^ ]*\) .*/\1/p; s/^[[:space:]]*\(\/[^ ]*\) (.*/\1/p'
done | sort -u | while read -r library; do
    mkdir -p "$root$(dirname "$library")"
    cp -L "$library" "$root$library"
done

(cd "$root" && find . | /bin/busybox cpio -o -H newc 2>/dev/null) | gzip -1 >"$run/initramfs.cpio.gz"

console=$run/console.log
status=0
timeout "$boot_limit" qemu-system-x86_64 \
    -machine pc -accel tcg -m 512 \
    -nographic -nodefaults -serial stdio -no-reboot \
    -kernel "$cache/kernel/vmlinuz" \
    -initrd "$run/initramfs.cpio.gz" \
    -append "console=ttyS0 panic=-1 quiet loglevel=3" \
    </dev/null >"$console" 2>&1 || status=$?

# The console ends lines with CR LF.
tr -d '\r' <"$console" | grep '^VMTEST' || true
if [ "$status" -eq 124 ]; then
    echo "FAIL: the test machine did not power off within $boot_limit s; console in $console"
    tail -n 40 "$console"
    exit 1
fi
# The exit status counts too: a sanitizer report at exit comes after the summary.
if tr -d '\r' <"$console" | grep -q '^VMTEST FAIL' ||
    ! tr -d '\r' <"$console" | grep -Eq '^VMTEST SUMMARY [1-9][0-9]* passed, 0 failed$' ||
    ! tr -d '\r' <"$console" | grep -qx 'VMTEST EXIT 0'; then
    echo "FAIL: see the console log $console"
    tail -n 40 "$console"
    exit 1
fi
echo "PASS: console log in $console"
