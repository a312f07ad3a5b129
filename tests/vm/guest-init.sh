#!/bin/busybox sh
# /init of the test machine: mounts the kernel's file systems, loads the HID modules (nothing
# else would: there is no udev), starts the uhid receivers and runs the link checks, then
# powers the machine off. Everything it prints goes to the serial console.
/bin/busybox --install -s /bin
export PATH=/bin

mount -t proc proc /proc
mount -t sysfs sysfs /sys
mount -t devtmpfs devtmpfs /dev
mount -t tmpfs tmpfs /run
mount -t tmpfs tmpfs /tmp

echo "VMTEST INFO kernel $(uname -r)"
for module in $(cat /modules/load-order); do
    insmod "/modules/$module.ko" || echo "VMTEST FAIL loading $module: insmod failed"
done

control=/run/receiver-control
ready=/run/receivers-ready
sb-uhid-receivers --control "$control" --ready "$ready" &
tries=0
while [ ! -e "$ready" ] && [ "$tries" -lt 200 ]; do
    sleep 0.05
    tries=$((tries + 1))
done

if [ -e "$ready" ]; then
    sb-vm-guest-check --control "$control" --ack "$ready"
    echo "VMTEST EXIT $?"
    echo quit >"$control"
else
    echo "VMTEST FAIL the uhid receivers did not appear"
fi
sync
poweroff -f
