#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Larkspan
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the package's Debian changelog, gzip-compressed, from the releases in the AppStream file.

    debian-changelog.py <metainfo.xml> <package> <maintainer> <changelog.gz>

The release notes are written once, in the AppStream file that software centres show; the package
tells the same story in the format that Debian's tools read. Each <release> becomes one entry, its
paragraphs and list items one bullet each. The output is the same bytes for the same input.
"""

import datetime
import email.utils
import gzip
import sys
import textwrap
import xml.etree.ElementTree as ElementTree


def bullets(description):
    """The description's paragraphs and list items as plain one-line texts, in document order."""
    for element in description.iter():
        if element.tag in ("p", "li"):
            text = " ".join("".join(element.itertext()).split())
            if text:
                yield text


def entry(release, package, maintainer):
    version = release.get("version")
    day = datetime.datetime.strptime(release.get("date"), "%Y-%m-%d")
    when = email.utils.format_datetime(day.replace(tzinfo=datetime.timezone.utc))
    lines = [f"{package} ({version}) unstable; urgency=medium", ""]
    description = release.find("description")
    notes = list(bullets(description)) if description is not None else []
    for note in notes or [f"Release {version}."]:
        lines += textwrap.wrap(note, width=79, initial_indent="  * ", subsequent_indent="    ")
    lines += ["", f" -- {maintainer}  {when}"]
    return "\n".join(lines) + "\n"


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__.strip().splitlines()[2].strip())
    metainfo, package, maintainer, output = sys.argv[1:]
    releases = ElementTree.parse(metainfo).getroot().findall("./releases/release")
    if not releases:
        sys.exit(f"{metainfo} lists no release")
    text = "\n".join(entry(release, package, maintainer) for release in releases)
    with open(output, "wb") as raw, gzip.GzipFile("", "wb", 9, raw, mtime=0) as packed:
        packed.write(text.encode("utf-8"))


if __name__ == "__main__":
    main()
