#!/bin/sh
# Gets what the virtual-machine test needs: QEMU, a static busybox and a Debian kernel with its
# HID modules, unpacked into CACHE_DIR.
#
#   tests/vm/prepare.sh CACHE_DIR
#
# Installs missing Debian packages only when it may (root, or sudo without a password); otherwise
# it says what is missing and leaves the test to be skipped. Quick when everything is in place.
# Exit status: 0 when the test can run, 1 when something is still missing.
set -eu

if [ $# -ne 1 ]; then
    echo "usage: $0 CACHE_DIR" >&2
    exit 2
fi
cache=$1
kernel_dir=$cache/kernel
# The modules the guest loads, in load order: nothing loads them by itself without udev.
modules="hid uhid hid-generic"

say() { echo "vm-prepare: $*"; }

scripts=$(cd "$(dirname "$0")/../../scripts" && pwd)

# The guest needs a busybox that runs with no libraries at all.
"$scripts/install-packages" qemu-system-x86 busybox-static ||
    { say "cannot install qemu-system-x86 and busybox-static; the VM test will be skipped"; exit 1; }

if [ -f "$kernel_dir/ready" ]; then
    say "kernel $(cat "$kernel_dir/release") ready in $kernel_dir"
    exit 0
fi

command -v apt-get >/dev/null 2>&1 || { say "no apt-get: cannot fetch a Debian kernel; the VM test will be skipped"; exit 1; }

# linux-image-amd64 names the current kernel package of the release as its dependency.
package=$(apt-cache depends linux-image-amd64 2>/dev/null | sed -n 's/^ *Depends: \(linux-image-[0-9].*-amd64\)$/\1/p' | head -n 1)
if [ -z "$package" ]; then
    { [ "$(id -u)" -eq 0 ] && apt-get update -qq >/dev/null 2>&1; } || true
    package=$(apt-cache depends linux-image-amd64 2>/dev/null | sed -n 's/^ *Depends: \(linux-image-[0-9].*-amd64\)$/\1/p' | head -n 1)
fi
[ -n "$package" ] || { say "apt-cache does not know linux-image-amd64; the VM test will be skipped"; exit 1; }
release=${package#linux-image-}

work=$(mktemp -d "${TMPDIR:-/tmp}/starbridge-vm-kernel.XXXXXX")
trap 'rm -rf "$work"' EXIT
say "fetching $package"
# apt drops privileges for downloads; a folder it may write to avoids its warning.
chmod 0755 "$work"
(cd "$work" && apt-get download -qq "$package" >/dev/null 2>&1) ||
    { say "cannot download $package; the VM test will be skipped"; exit 1; }
dpkg-deb -x "$work"/"$package"_*.deb "$work/root"

mkdir -p "$cache"
rm -rf "$kernel_dir.new"
mkdir -p "$kernel_dir.new/modules"
cp "$work/root/boot/vmlinuz-$release" "$kernel_dir.new/vmlinuz"
for m in $modules; do
    found=$(find "$work/root/lib/modules/$release/kernel/drivers/hid" -maxdepth 1 -name "$m.ko*" | head -n 1)
    [ -n "$found" ] || { say "$package has no $m module; the VM test will be skipped"; exit 1; }
    cp "$found" "$kernel_dir.new/modules/"
done
echo "$release" >"$kernel_dir.new/release"
echo "$modules" >"$kernel_dir.new/load-order"
touch "$kernel_dir.new/ready"
rm -rf "$kernel_dir"
mv "$kernel_dir.new" "$kernel_dir"
say "kernel $release ready in $kernel_dir"
