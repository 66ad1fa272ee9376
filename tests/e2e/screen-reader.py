#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Larkspan
# SPDX-License-Identifier: GPL-3.0-or-later
"""screen-reader.py <quorril> <translations folder>

Reads the real program the way a screen reader does, through AT-SPI: the two fields' names and
the labels they are labelled by, the results' names (their shown text) and descriptions, each
result's copy action (the clipboard must then hold its number), the About window's links with
their open action, and the message window as an alert carrying its message. The texts expected are
those of the locale the test runs under (LANG), looked up in the translation files; under C they
are the English sources.

Run it inside isolated.sh, on a display of its own (xvfb-run) and on a session bus of its own
(dbus-run-session); the AT-SPI bus and registry start on that bus as they would on a desktop.
It leaves what a screen reader saw (e2e-screen-reader-<locale>.txt) and screenshots of the three
windows (e2e-screen-reader-<locale>[-about|-message].png) in $QUORRIL_E2E_OUT.
"""
import os
import re
import signal
import subprocess
import sys
import time
import xml.etree.ElementTree as ET
from pathlib import Path

try:
    import gi

    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi
    import pyatspi
except ImportError as error:
    sys.exit(f"AT-SPI for Python is missing (Debian: python3-pyatspi): {error}")

QUORRIL, TRANSLATIONS = sys.argv[1], Path(sys.argv[2])
SANDBOX = Path(os.environ["QUORRIL_SANDBOX"])
OUT = Path(os.environ.get("QUORRIL_E2E_OUT", "."))
LOCALE = os.environ.get("LANG", "C.UTF-8")
LANGUAGE = LOCALE[:2]
# The results follow the locale's number settings: German, French and Spanish write a decimal comma
# (none of the numbers below is grouped).
DECIMAL = "," if LANGUAGE in ("de", "fr", "es") else "."


def shown(number):
    return number.replace(".", DECIMAL)


TREE_FILE = OUT / f"e2e-screen-reader-{LOCALE.split('.')[0]}.txt"
opened_log = SANDBOX / "opened.log"
started = []


class Failure(Exception):
    pass


def translations():
    """(context, source) -> the text this locale shows."""
    path = TRANSLATIONS / f"quorril_{LANGUAGE}.ts"
    if not path.exists():
        return {}
    table = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            table[(name, message.findtext("source"))] = message.findtext("translation")
    return table


TABLE = translations()


def tr(context, source):
    return TABLE.get((context, source), source)


def wait_for(what, probe, seconds=10):
    deadline = time.monotonic() + seconds
    while True:
        try:
            found = probe()
        except Exception:  # an object that went away while we looked
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(0.05)


def children(accessible):
    return [c for c in (accessible.getChildAtIndex(i) for i in range(accessible.childCount)) if c]


def descendants(accessible):
    for child in children(accessible):
        yield child
        yield from descendants(child)


def find(root, role, name=None):
    for accessible in descendants(root):
        if accessible.getRole() == role and (name is None or accessible.name == name):
            return accessible
    return None


def window(app, test):
    """The application's first top-level window that passes `test`, or None."""
    return next((w for w in children(app) if test(w)), None)


def relation_targets(accessible, relation):
    return [
        r.getTarget(i).name
        for r in accessible.getRelationSet()
        if r.getRelationType() == relation
        for i in range(r.getNTargets())
    ]


def actions(accessible):
    try:
        action = accessible.queryAction()
    except NotImplementedError:
        return {}
    return {
        action.getName(i): (i, action.getDescription(i), action.getKeyBinding(i))
        for i in range(action.nActions)
    }


def do_action(accessible, name):
    index = actions(accessible)[name][0]
    accessible.queryAction().doAction(index)


def states(accessible):
    return {state.value_nick for state in accessible.getState().getStates()}


def describe(accessible, depth=0):
    """One line per object, as a screen reader meets it: role, name, description, relations,
    actions and the states that matter."""
    line = f"{'  ' * depth}[{accessible.getRoleName()}] {accessible.name!r}"
    if accessible.description:
        line += f" description={accessible.description!r}"
    for relation, label in (
        (pyatspi.RELATION_LABELLED_BY, "labelled-by"),
        (pyatspi.RELATION_LABEL_FOR, "label-for"),
    ):
        targets = relation_targets(accessible, relation)
        if targets:
            line += f" {label}={targets}"
    for name, (_, description, keys) in actions(accessible).items():
        line += f" action={name!r}({description}{', ' + keys if keys else ''})"
    interesting = {"focusable", "focused", "editable", "read-only", "showing"}
    shown = sorted(states(accessible) & interesting)
    if shown:
        line += f" states={','.join(shown)}"
    lines = [line]
    for child in children(accessible):
        lines.extend(describe(child, depth + 1))
    return lines


def clipboard():
    result = subprocess.run(
        ["xclip", "-o", "-selection", "clipboard"], capture_output=True, text=True, timeout=5
    )
    return result.stdout if result.returncode == 0 else None


def screenshot(suffix):
    path = TREE_FILE.with_name(TREE_FILE.stem + suffix + ".png")
    subprocess.run(["import", "-window", "root", str(path)], check=False)


def expect(what, actual, expected):
    if actual != expected:
        raise Failure(f"{what}: {actual!r}, expected {expected!r}")


def matches(text, source):
    """A text with its %1 filled in."""
    pattern = ".+".join(re.escape(piece) for piece in source.split("%1"))
    return re.fullmatch(pattern, text) is not None


def start_quorril():
    # Qt opens addresses with the desktop's xdg-open; ours only writes down what it was given.
    tools = SANDBOX / "bin"
    tools.mkdir(exist_ok=True)
    opener = tools / "xdg-open"
    opener.write_text(f'#!/bin/sh\nprintf "%s\\n" "$@" >>"{opened_log}"\n')
    opener.chmod(0o755)
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    env["PATH"] = f"{tools}:{env['PATH']}"
    log = open(SANDBOX / "quorril.log", "w")
    process = subprocess.Popen([QUORRIL], env=env, stdout=log, stderr=subprocess.STDOUT)
    started.append(process)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        if app.name == "Quorril":
            # Read every property afresh: this script runs no event loop to keep a cache right.
            app.set_cache_mask(Atspi.Cache.NONE)
            return app
    return None


def check_main_window(app, tree):
    frame = wait_for("the calculator window", lambda: find(app, pyatspi.ROLE_FRAME, "Quorril"))
    # The first run calculates the worked example, 17.5 % of 119.99.
    wait_for("the results", lambda: find(frame, pyatspi.ROLE_LABEL, shown("= 21.00")))
    tree.extend(describe(frame))

    fields = [a for a in descendants(frame) if a.getRole() == pyatspi.ROLE_TEXT]
    expect(
        "the fields' names",
        [f.name for f in fields],
        [tr("MainWindow", "Percent"), tr("MainWindow", "Value")],
    )
    expect(
        "the labels of the fields",
        [relation_targets(f, pyatspi.RELATION_LABELLED_BY) for f in fields],
        [[tr("MainWindow", "What is")], [tr("MainWindow", "% of")]],
    )
    percent, value = fields

    results = {}
    for name, description, number, key in (
        ("= 21.00", "The amount: the percent of the value", "21.00", "1"),
        ("+ 140.99", "The value increased by the amount", "140.99", "2"),
        ("- 98.99", "The value decreased by the amount", "98.99", "3"),
    ):
        name, number = shown(name), shown(number)
        result = find(frame, pyatspi.ROLE_LABEL, name)
        if result is None:
            raise Failure(f"no result named {name!r}")
        expect(f"the description of {name}", result.description, tr("MainWindow", description))
        if "focusable" in states(result):
            raise Failure(f"the result {name!r} takes the keyboard focus")
        press = actions(result).get("Press")
        if press is None:
            raise Failure(f"the result {name!r} offers no Press action: {actions(result)}")
        copies = tr("ResultLabel", "Copies the number to the clipboard")
        expect(f"what the action on {name} does", press[1], copies)
        if not press[2].endswith("+" + key):
            raise Failure(f"the copy action of {name!r} names the keys {press[2]!r}")
        results[name] = result
        do_action(result, "Press")
        wait_for(f"{number} on the clipboard after the action on {name!r}",
                 lambda: clipboard() == number, 5)

    # Typed through the fields' editable text, calculated with the button's action: the results'
    # names follow, and the copy is the number as shown, its own minus sign included.
    percent.queryEditableText().setTextContents("150")
    value.queryEditableText().setTextContents("200")
    do_action(find(frame, pyatspi.ROLE_PUSH_BUTTON, tr("MainWindow", "Calculate")), "Press")
    decreased = wait_for("the new results",
                         lambda: find(frame, pyatspi.ROLE_LABEL, shown("- -100.00")))
    do_action(decreased, "Press")
    wait_for("-100.00 on the clipboard", lambda: clipboard() == shown("-100.00"), 5)
    screenshot("")
    return frame


def menu_item(frame, name):
    return find(find(frame, pyatspi.ROLE_MENU_BAR), pyatspi.ROLE_MENU_ITEM, name)


def check_about_window(app, frame, tree):
    do_action(menu_item(frame, tr("MenuBar1", "About")), "Press")
    title = tr("AboutWindow", "About")
    about = wait_for("the About window", lambda: window(app, lambda w: w.name == title))
    tree.append("")
    tree.extend(describe(about))
    screenshot("-about")
    links = [a for a in descendants(about) if a.getRole() == pyatspi.ROLE_LINK]
    expect(
        "the About window's links",
        [link.name for link in links],
        ["support@larkspan.com", "www.larkspan.com"],
    )
    expect(
        "what the links say they do",
        [l.description for l in links],
        [
            tr("AboutWindow", "Open default email application to compose an email"),
            tr("AboutWindow", "Open default web browser and go to applications' website"),
        ],
    )
    for link in links:
        if "focusable" not in states(link):
            raise Failure(f"the link {link.name!r} cannot take the keyboard focus")
        do_action(link, "Press")
    # Each address goes to an xdg-open of its own, started detached: on a busy machine the second
    # may write first.
    opened = sorted(["mailto:support@larkspan.com", "https://www.larkspan.com"])
    wait_for(
        f"xdg-open to be asked for {opened}",
        lambda: opened_log.exists() and sorted(opened_log.read_text().split()) == opened,
    )
    do_action(find(about, pyatspi.ROLE_PUSH_BUTTON, tr("AboutWindow", "OK")), "Press")
    wait_for("the About window to close", lambda: window(app, lambda w: w.name == title) is None)


def check_message_window(app, frame, tree):
    # The test's applications folders hold no calculator.
    do_action(menu_item(frame, tr("MenuBar1", "Launch Calculator app")), "Press")
    is_alert = lambda w: w.getRole() == pyatspi.ROLE_ALERT  # noqa: E731
    alert = wait_for("the message window", lambda: window(app, is_alert))
    tree.append("")
    tree.extend(describe(alert))
    screenshot("-message")
    expect("the message window's name", alert.name, "Quorril")
    source = tr("MainWindow", "The application Calculator.app does not exist in the folder %1")
    if not matches(alert.description, source):
        raise Failure(f"the alert's description {alert.description!r} is not {source!r}")
    expect("the message's label", find(alert, pyatspi.ROLE_LABEL).name, alert.description)
    do_action(find(alert, pyatspi.ROLE_PUSH_BUTTON, tr("NotifyWindow", "OK")), "Press")
    wait_for("the message window to close", lambda: window(app, is_alert) is None)


def main():
    tree = [f"Quorril as AT-SPI presents it, under {LOCALE}", ""]
    try:
        start_quorril()
        app = wait_for("Quorril on the accessibility bus", application)
        frame = check_main_window(app, tree)
        check_about_window(app, frame, tree)
        check_message_window(app, frame, tree)
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        log = SANDBOX / "quorril.log"
        if log.exists() and log.read_text():
            print("--- quorril's output:\n" + log.read_text(), file=sys.stderr)
        return 1
    finally:
        TREE_FILE.write_text("\n".join(tree) + "\n")
        for process in started:
            process.send_signal(signal.SIGTERM)
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
    print(f"what a screen reader saw: {TREE_FILE}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
