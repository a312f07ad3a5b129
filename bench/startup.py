#!/usr/bin/python3
"""Start-up figures of the real program against starbridge-sim, on a real X server, beside a
minimal Qt Widgets window.

    bench/startup.py BUILD_DIR [RUNS]

Runs starbridge and the minimal window (bench/minimal_window.cpp: 100 buttons, a CJK font, Qt's
Chinese translation; built here with the system's compiler into BUILD_DIR/bench) RUNS times each
(default 10), alternating, under one X display, and reports for each run and as the medians:
  - the time from launching the process until its main window is mapped, and the processor time
    its main thread had used by then (steadier than the first on a busy machine);
  - the resident memory (VmRSS) after a click: starbridge's selects key 1 of the key grid, the
    minimal window's presses a button.
Needs Xvfb, xdotool, python3-xlib and a C++ compiler with Qt's development files:
scripts/install-packages xvfb xdotool python3-xlib
Goal: within 1.3 times the minimal window's time and 5 MB of its memory.
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from Xlib import X, display, error

CAPTION = "澄羽电脑遥控器 - 让娱乐变得更简单！"
MINIMAL_CAPTION = "最小窗口"
TIME_GOAL = 1.3  # times the minimal window's
MEMORY_GOAL = 5  # MiB more than the minimal window's
TWIPS_PER_PIXEL = 15


def px(twips):
    return (twips + TWIPS_PER_PIXEL // 2) // TWIPS_PER_PIXEL


# Where to click, in window pixels, from the window's layout in twips: the remote list, and key 1
# of the key grid.
REMOTE_LIST = (px(120 + 240) + 20, px(3240 + 330) + 10)
GRID_KEY_1 = (px(4200 + 360) + 16, px(120 + 360) + 8)


def build_minimal_window(build):
    """The minimal window's program, compiled once its source is newer than the binary."""
    source = Path(__file__).with_name("minimal_window.cpp")
    binary = Path(build) / "bench" / "minimal_window"
    if not binary.exists() or binary.stat().st_mtime < source.stat().st_mtime:
        binary.parent.mkdir(parents=True, exist_ok=True)
        flags = subprocess.check_output(["pkg-config", "--cflags", "--libs", "Qt6Widgets"], text=True).split()
        subprocess.check_call([os.environ.get("CXX", "c++"), "-std=c++20", "-O2", "-fPIC", str(source), "-o",
                               str(binary)] + flags)
    return str(binary)


def wait_for_map(dpy, deadline, caption):
    """Seconds since the epoch at which a top-level window with our caption was mapped."""
    while time.monotonic() < deadline:
        while dpy.pending_events():
            event = dpy.next_event()
            if event.type == X.MapNotify:
                stamp = time.monotonic()
                try:
                    name = event.window.get_full_property(dpy.intern_atom("_NET_WM_NAME"), 0)
                except error.BadWindow:  # a short-lived helper window of the toolkit
                    continue
                if name and name.value.decode("utf-8", "replace") == caption:
                    return stamp
        time.sleep(0.0005)
    raise RuntimeError("the main window never appeared")


def rss_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise RuntimeError("no VmRSS")


# The first request of selecting key 1: its customer code, read with count 7.
KEY_1_READ = "05 fe 00 00 00 00 07 00"


def selections_seen(log):
    with open(log) as lines:
        return sum(KEY_1_READ in line for line in lines)


def cpu_ms(pid):
    """Processor time the main thread of `pid` has used, in milliseconds."""
    with open(f"/proc/{pid}/schedstat") as schedstat:
        return int(schedstat.read().split()[0]) / 1e6


def launch(command, env, dpy, caption):
    """The process, the seconds it took until its window with `caption` was mapped, and the
    processor time it had used by then."""
    root = dpy.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    dpy.sync()
    started = time.monotonic()
    program = subprocess.Popen(command, env=env)
    try:
        shown = wait_for_map(dpy, started + 20, caption) - started
        return program, shown, cpu_ms(program.pid)
    except BaseException:
        program.terminate()
        program.wait()
        raise


def one_run(build, env, dpy, log):
    program, shown, cpu = launch([os.path.join(build, "src/ui/starbridge")], env, dpy, CAPTION)
    try:
        window = subprocess.check_output(["xdotool", "search", "--name", CAPTION], env=env).split()[0]
        time.sleep(0.3)
        click = ["xdotool", "mousemove", "--window", window]
        # Choose the custom remote, whose grid holds key 1, then click the key.
        subprocess.check_call(click + [str(REMOTE_LIST[0]), str(REMOTE_LIST[1]), "click", "1"], env=env)
        time.sleep(0.3)
        subprocess.check_call(["xdotool", "key", "Down", "Down", "Down", "Return"], env=env)
        time.sleep(0.3)
        before = selections_seen(log)
        subprocess.check_call(click + [str(GRID_KEY_1[0]), str(GRID_KEY_1[1]), "click", "1"], env=env)
        time.sleep(0.5)
        if selections_seen(log) == before:
            raise RuntimeError("the click on key 1 selected nothing")
        return shown * 1000, rss_kib(program.pid) / 1024, cpu
    finally:
        program.terminate()
        program.wait()


def one_minimal_run(binary, env, dpy):
    """The same waits and one click, on the minimal window."""
    program, shown, cpu = launch([binary], env, dpy, MINIMAL_CAPTION)
    try:
        window = subprocess.check_output(["xdotool", "search", "--name", MINIMAL_CAPTION], env=env).split()[0]
        time.sleep(0.9)
        subprocess.check_call(["xdotool", "mousemove", "--window", window, "40", "20", "click", "1"], env=env)
        time.sleep(0.5)
        return shown * 1000, rss_kib(program.pid) / 1024, cpu
    finally:
        program.terminate()
        program.wait()


def report(name, results):
    for i, (ms, mib, cpu) in enumerate(results, 1):
        print(f"{name} run {i:2}: window shown after {ms:6.1f} ms ({cpu:6.1f} ms processor time), "
              f"{mib:5.1f} MiB resident after a click")
    ms, mib, cpu = (statistics.median(r[i] for r in results) for i in range(3))
    print(f"{name} median: {ms:.1f} ms ({cpu:.1f} ms processor time), {mib:.1f} MiB")
    return ms, mib, cpu


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    build = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    minimal = build_minimal_window(build)
    work = tempfile.mkdtemp(prefix="starbridge-bench-")
    runtime = os.path.join(work, "runtime")
    os.mkdir(runtime, 0o700)
    xvfb = subprocess.Popen(["Xvfb", ":97", "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
                            stderr=subprocess.DEVNULL)
    env = dict(os.environ, DISPLAY=":97", XDG_RUNTIME_DIR=runtime, XDG_STATE_HOME=os.path.join(work, "state"),
               QT_QPA_PLATFORM="xcb")
    log = os.path.join(work, "sim.log")
    sim = subprocess.Popen([os.path.join(build, "src/sim/starbridge-sim"), "--auto-learn", "--log", log], env=env,
                           stdout=subprocess.DEVNULL)
    try:
        time.sleep(1)
        dpy = display.Display(":97")
        ours, theirs = [], []
        for _ in range(runs):  # alternating, so a busy moment of the machine weighs on both
            ours.append(one_run(build, env, dpy, log))
            theirs.append(one_minimal_run(minimal, env, dpy))
        ms, mib, cpu = report("starbridge", ours)
        base_ms, base_mib, base_cpu = report("minimal window", theirs)
        print(f"starbridge against the minimal window: x{ms / base_ms:.2f} the time (x{cpu / base_cpu:.2f} the "
              f"processor time), {mib - base_mib:+.1f} MiB (goal: within x{TIME_GOAL} and {MEMORY_GOAL:+} MiB)")
    finally:
        sim.terminate()
        xvfb.terminate()
        sim.wait()
        xvfb.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
