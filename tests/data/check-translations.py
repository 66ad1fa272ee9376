#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Larkspan
# SPDX-License-Identifier: GPL-3.0-or-later
"""check-translations.py <lupdate> <sources> <translations folder> <language>...

Checks the Qt Linguist files of the shipped languages: each is what lupdate makes of the code as it
stands (no text added, changed or dropped since; fix with `cmake --build build --target
update_translations`), every message has a finished, non-empty translation, a translation keeps
its source's placeholders (%1) and has a mnemonic (&) exactly when its source has one, and no
two items of one menu share a mnemonic.
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

# The same options as lupdate gets from src/ui/CMakeLists.txt.
LUPDATE_OPTIONS = ["-locations", "none", "-no-obsolete", "-silent"]
# The items of one menu, by source text; a mnemonic must lead to one item only.
MENUS = {
    "menu bar": ["&File", "&Edit"],
    "File": ["&Quit"],
    "Edit": ["&Undo", "Cu&t", "&Copy", "&Paste", "&Delete", "Select &All"],
}


def placeholders(text):
    return sorted(re.findall(r"%\d", text))


def mnemonic(text):
    match = re.search(r"&([^&\s])", text.replace("&&", ""))
    return match.group(1).lower() if match else None


def check(lupdate, sources, ts_file, language):
    problems = []
    with tempfile.TemporaryDirectory() as scratch:
        updated = Path(scratch) / ts_file.name
        shutil.copyfile(ts_file, updated)
        subprocess.run([lupdate, *LUPDATE_OPTIONS, str(sources), "-ts", str(updated)], check=True)
        if updated.read_bytes() != ts_file.read_bytes():
            problems.append("not up to date with the code: run the update_translations target")

    root = ET.parse(ts_file).getroot()
    if root.get("language") != language:
        problems.append(f'language is "{root.get("language")}", not "{language}"')
    by_source = {}
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            element = message.find("translation")
            translation = element.text if element is not None and element.text else ""
            where = f'{name} "{source}"'
            if element is None or element.get("type") or not translation:
                problems.append(f"{where}: no finished translation")
                continue
            if placeholders(source) != placeholders(translation):
                problems.append(f'{where}: placeholders differ in "{translation}"')
            if (mnemonic(source) is None) != (mnemonic(translation) is None):
                problems.append(f'{where}: mnemonic differs in "{translation}"')
            by_source[(name, source)] = translation
    for menu, items in MENUS.items():
        keys = [mnemonic(by_source.get(("MenuBar1", item), "")) for item in items]
        if len(set(keys)) != len(keys):
            problems.append(f"{menu} menu: two items share a mnemonic: {keys}")
    return problems


def main():
    lupdate, sources, folder, *languages = sys.argv[1:]
    folder = Path(folder)
    shipped = sorted(path.name for path in folder.glob("*.ts"))
    expected = sorted(f"quorril_{language}.ts" for language in languages)
    failed = shipped != expected
    if failed:
        print(f"translation files {shipped}, expected {expected}")
    for language in languages:
        ts_file = folder / f"quorril_{language}.ts"
        for problem in check(lupdate, Path(sources), ts_file, language):
            print(f"{ts_file.name}: {problem}")
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
