#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Larkspan
# SPDX-License-Identifier: GPL-3.0-or-later
"""Installs the Debian package into a throwaway root and checks it as a desktop would see it.

    check-installed.py <package.deb>

Runs inside tests/isolated.sh: the root is a folder of the sandbox, and the installed program
keeps its settings in the sandbox's XDG folders. Checks that
  - the package's Depends are met by this machine, the one that built and tested the program;
  - every file the desktop entry and the AppStream file point to is in the package: the program,
    the desktop entry named as launchable, the icon at every size a desktop asks for, the
    scalable and the symbolic icon, a man page for each program provided;
  - the installed desktop entry and AppStream file pass Debian's validators as installed;
  - the installed program starts (offscreen), writes its first-run settings, takes over a second
    start of itself, and ends with status 0 on SIGTERM.
Prints every failure and exits 1, or exits 0."""

import configparser
import os
import shlex
import signal
import struct
import subprocess
import sys
import time
import xml.etree.ElementTree as ElementTree
from pathlib import Path

# The sizes that menus, docks, task switchers and software centres ask the icon theme for.
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256, 512)

failures = []


def fail(message):
    failures.append(message)
    print(f"FAIL: {message}", flush=True)


def run(*command):
    """Runs a command, prints what it said, and returns whether it succeeded."""
    done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                          stdin=subprocess.DEVNULL, check=False)
    if done.stdout.strip():
        print(done.stdout.rstrip())
    return done.returncode == 0


def png_size(path):
    with open(path, "rb") as png:
        header = png.read(24)
    if header[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", header[16:24])


def check_depends(deb):
    depends = subprocess.run(["dpkg-deb", "--field", deb, "Depends"], capture_output=True,
                             text=True, check=True).stdout.strip()
    print(f"Depends: {depends}")
    if not depends:
        fail("the package declares no Depends")
    elif not run("dpkg-checkbuilddeps", "-d", depends, "/dev/null"):
        fail("this machine does not meet the package's Depends")


def check_desktop_entry(root, desktop_id):
    """Checks the entry's program and icon; returns the program's path inside the root."""
    entry_path = root / "usr/share/applications" / desktop_id
    if not entry_path.is_file():
        fail(f"the AppStream file names the desktop entry {desktop_id}, which is not installed")
        return None
    if not run("desktop-file-validate", str(entry_path)):
        fail(f"desktop-file-validate rejects the installed {desktop_id}")
    parser = configparser.ConfigParser(interpolation=None, delimiters=("=",))
    parser.optionxform = str
    parser.read(entry_path, encoding="utf-8")
    entry = parser["Desktop Entry"]

    # Without it a launcher hands no activation token to the start: a second start could not
    # bring the running copy's window forward on Wayland, nor end the launch's busy cursor.
    if entry.get("StartupNotify") != "true":
        fail(f"StartupNotify={entry.get('StartupNotify', '')}: the launch gives no activation token")

    program = None
    for key in ("TryExec", "Exec"):
        if key not in entry:
            continue
        name = shlex.split(entry[key])[0]
        # A bare name is looked up in PATH, where packages put programs in /usr/bin.
        installed = root / name.lstrip("/") if name.startswith("/") else root / "usr/bin" / name
        if not os.access(installed, os.X_OK):
            fail(f"{key}={entry[key]}: no program {name} in the package")
        elif key == "Exec":
            program = installed

    icon = entry.get("Icon", "")
    theme = root / "usr/share/icons/hicolor"
    for pixels in ICON_SIZES:
        png = theme / f"{pixels}x{pixels}/apps/{icon}.png"
        if not png.is_file():
            fail(f"Icon={icon}: no {pixels}x{pixels} icon")
        elif png_size(png) != (pixels, pixels):
            fail(f"Icon={icon}: the {pixels}x{pixels} icon measures {png_size(png)}")
    for svg in (f"scalable/apps/{icon}.svg", f"symbolic/apps/{icon}-symbolic.svg"):
        if not (theme / svg).is_file():
            fail(f"Icon={icon}: no {svg}")
    return program


def check_metainfo(root):
    """Checks what the AppStream file names; returns the desktop id it launches."""
    folder = root / "usr/share/metainfo"
    files = sorted(folder.glob("*.metainfo.xml"))
    if len(files) != 1:
        fail(f"expected one AppStream file in /usr/share/metainfo, found {len(files)}")
        return None
    component = ElementTree.parse(files[0]).getroot()
    component_id = component.findtext("id")
    if files[0].name != f"{component_id}.metainfo.xml":
        fail(f"{files[0].name} does not carry the component id {component_id}")
    if not run("appstreamcli", "validate-tree", "--no-net", str(root)):
        fail("appstreamcli validate-tree rejects the installed tree")

    for binary in component.findall("./provides/binary"):
        if not os.access(root / "usr/bin" / binary.text, os.X_OK):
            fail(f"<binary>{binary.text}</binary>: not in /usr/bin")
        if not (root / f"usr/share/man/man1/{binary.text}.1.gz").is_file():
            fail(f"<binary>{binary.text}</binary>: no compressed man page")
    for image in component.findall("./screenshots/screenshot/image"):
        if not image.text.startswith("https://"):
            fail(f"screenshot {image.text}: software centres need an https address")
    launchables = component.findall("./launchable[@type='desktop-id']")
    if len(launchables) != 1:
        fail("the AppStream file names no desktop entry to launch")
        return None
    return launchables[0].text


def check_documents(root, package):
    for document in ("copyright", "changelog.gz"):
        if not (root / "usr/share/doc" / package / document).is_file():
            fail(f"no /usr/share/doc/{package}/{document}")


def wait_until(seconds, condition):
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            return False
        time.sleep(0.05)
    return True


def check_starts(program):
    """Starts the installed program the way a desktop would, on the offscreen platform."""
    environment = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    prefs = Path(os.environ["XDG_CONFIG_HOME"]) / "Larkspan/quorril.prefs"
    log = open(Path(os.environ["QUORRIL_SANDBOX"]) / "installed.log", "w+", encoding="utf-8")
    first = subprocess.Popen([program], env=environment, stdin=subprocess.DEVNULL, stdout=log,
                             stderr=subprocess.STDOUT)
    try:
        # The first start stores its worked example before it shows the window.
        def settled():
            return first.poll() is not None or (prefs.exists() and "What=17.5" in prefs.read_text())

        if not wait_until(20, settled):
            fail("the installed program wrote no first-run settings within 20 s")
        elif first.poll() is not None:
            fail(f"the installed program ended at start-up with status {first.returncode}")
        else:
            second = subprocess.run([program], env=environment, stdin=subprocess.DEVNULL,
                                    capture_output=True, timeout=20, check=False)
            if second.returncode != 0 or first.poll() is not None:
                fail(f"a second start ended with {second.returncode} instead of handing over")
            first.send_signal(signal.SIGTERM)
            status = first.wait(timeout=20)
            if status != 0:
                fail(f"the installed program ended with status {status} on SIGTERM")
    finally:
        if first.poll() is None:
            first.kill()
            first.wait()
        log.seek(0)
        said = log.read().strip()
        if said:
            print(f"--- the installed program said:\n{said}")
        log.close()


def main():
    if len(sys.argv) != 2 or "QUORRIL_SANDBOX" not in os.environ:
        sys.exit(__doc__.strip().splitlines()[2].strip() + "   (inside tests/isolated.sh)")
    deb = sys.argv[1]
    root = Path(os.environ["QUORRIL_SANDBOX"]) / "root"
    root.mkdir()
    subprocess.run(["dpkg-deb", "--extract", deb, root], check=True)
    package = subprocess.run(["dpkg-deb", "--field", deb, "Package"], capture_output=True,
                             text=True, check=True).stdout.strip()

    check_depends(deb)
    check_documents(root, package)
    desktop_id = check_metainfo(root)
    program = check_desktop_entry(root, desktop_id) if desktop_id else None
    if program:
        check_starts(program)

    if failures:
        print(f"{len(failures)} problem(s) with {deb}")
        return 1
    print(f"{deb}: installs and starts")
    return 0


if __name__ == "__main__":
    sys.exit(main())
