#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Larkspan
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the shape of src/: the include graph has no circle, between files or between folders,
and the core layer includes nothing of the UI layer.

    check-include-graph.py <src folder>

Quoted includes are resolved the way the build resolves them: from each library's own root
(src/core, src/ui). A folder is a subsystem such as core/text or ui/calc. Prints every circle
found and exits 1, or prints a summary of the folder graph and exits 0."""
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def sources(src):
    return sorted(p for p in src.rglob("*") if p.suffix in (".h", ".cpp", ".in"))


def resolve(src, including, name):
    """The file that `#include "name"` in `including` reaches, or None (a system header, a
    moc file). The UI's root is searched for core files too, so that a core file reaching into
    the UI is reported here rather than only failing to compile."""
    for root in [including.parent, src / "core", src / "ui"]:
        for candidate in (root / name, root / (name + ".in")):
            if candidate.is_file():
                return candidate
    return None


def folder_of(src, path):
    relative = path.relative_to(src)
    return "/".join(relative.parts[:2]) if len(relative.parts) > 2 else relative.parts[0]


def find_cycles(graph):
    """Every strongly connected component with more than one node, or with a self edge."""
    index, low, on_stack, stack, cycles = {}, {}, set(), [], []
    counter = [0]

    def visit(node):
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        for successor in sorted(graph.get(node, ())):
            if successor not in index:
                visit(successor)
                low[node] = min(low[node], low[successor])
            elif successor in on_stack:
                low[node] = min(low[node], index[successor])
        if low[node] == index[node]:
            component = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                component.append(member)
                if member == node:
                    break
            if len(component) > 1 or node in graph.get(node, ()):
                cycles.append(sorted(component))

    for node in sorted(graph):
        if node not in index:
            visit(node)
    return cycles


def main():
    src = Path(sys.argv[1]).resolve()
    files, folders, problems = {}, {}, []
    for path in sources(src):
        text = path.read_text(encoding="utf-8")
        targets = set()
        for name in INCLUDE.findall(text):
            target = resolve(src, path, name)
            if target is None:
                continue
            targets.add(target)
            if path.is_relative_to(src / "core") and target.is_relative_to(src / "ui"):
                problems.append(f"{path.relative_to(src)} (core) includes {name} (ui)")
        # A source file and the header of the same name (its first include, by house style) are
        # one unit. A source file that implements a header of another name would hide a class
        # spread over several files, whose parts could then include each other unseen.
        unit = path
        first = INCLUDE.search(text)
        if path.suffix == ".cpp" and first:
            own = resolve(src, path, first.group(1))
            if own is not None and own.parent == path.parent:
                if own.stem == path.stem:
                    unit = own
                else:
                    problems.append(f"{path.relative_to(src)} implements {own.name}, a header of "
                                    "another name")
        files.setdefault(unit, set()).update(t for t in targets if t != unit)
        here = folder_of(src, path)
        folders.setdefault(here, set()).update(
            folder_of(src, t) for t in targets if folder_of(src, t) != here)

    for cycle in find_cycles(files):
        problems.append("files include each other in a circle: "
                        + " -> ".join(str(p.relative_to(src)) for p in cycle))
    for cycle in find_cycles(folders):
        problems.append("folders include each other in a circle: " + " -> ".join(cycle))

    if problems:
        print("\n".join(problems))
        return 1
    for folder in sorted(folders):
        below = ", ".join(sorted(folders[folder])) or "nothing of ours"
        print(f"{folder}: includes {below}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
