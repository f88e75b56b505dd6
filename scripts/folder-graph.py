#!/usr/bin/python3
"""Prints which folder of the tree includes from which, and fails on two faults of layering:

  - a cycle: a folder that includes, directly or through others, from a folder that includes
    it back. Its libraries could then only be built and understood together.
  - a pure folder that includes Qt code: a folder named `ui` holds Qt code, and every folder
    without `ui` in its path is pure, except those of tests, benchmarks and test support.

A program's main.cpp is left out: it sits in the program's folder and includes the window,
which includes the folders below it.

Every `#include "..."` of the C++ files counts; a name is looked up beside the including file
first, then from the top of the tree, as the compiler does. Exit status 0 when the graph is
clean, 1 otherwise.
   scripts/folder-graph.py              the graph, then the faults
   scripts/folder-graph.py --quiet      only the faults
   scripts/folder-graph.py --root DIR   another tree than this one
"""

import os
import re
import subprocess
import sys
from collections import defaultdict

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
if "--root" in sys.argv[1:-1]:
    ROOT = os.path.abspath(sys.argv[sys.argv.index("--root") + 1])
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
# Folders that may use Qt without being named ui: tests, benchmarks, test support.
NOT_PURE = {"ui", "tests", "testing", "bench"}


def sources():
    try:
        out = subprocess.run(["git", "-C", ROOT, "ls-files", "--cached", "--others", "--exclude-standard", "*.cpp", "*.h"], capture_output=True, text=True,
                             check=True).stdout
        return [f for f in out.splitlines() if os.path.isfile(os.path.join(ROOT, f))]
    except (OSError, subprocess.CalledProcessError):
        found = []
        for folder, dirs, files in os.walk(ROOT):
            dirs[:] = [d for d in dirs if not d.startswith(("build", "."))]
            found += [os.path.relpath(os.path.join(folder, f), ROOT) for f in files if f.endswith((".cpp", ".h"))]
        return found


def folder_edges(files):
    """{folder: {included folder: [(file, included file), ...]}}, a program's main.cpp left out."""
    known = set(files)
    edges = defaultdict(lambda: defaultdict(list))
    for f in files:
        if os.path.basename(f) == "main.cpp":
            continue
        here = os.path.dirname(f)
        with open(os.path.join(ROOT, f), encoding="utf-8", errors="replace") as text:
            names = INCLUDE.findall(text.read())
        for name in names:
            target = next((t for t in (os.path.normpath(os.path.join(here, name)), os.path.normpath(name))
                           if t in known), None)
            if target is not None and os.path.dirname(target) != here:
                edges[here][os.path.dirname(target)].append((f, target))
    return edges


def cycles(edges):
    """The strongly connected components of more than one folder (Tarjan's algorithm)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(v):
        index[v] = low[v] = len(index)
        stack.append(v)
        on_stack.add(v)
        for w in edges.get(v, {}):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            component = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                component.append(w)
                if w == v:
                    break
            if len(component) > 1:
                found.append(sorted(component))

    sys.setrecursionlimit(10000)
    for v in sorted(edges):
        if v not in index:
            visit(v)
    return found


def is_pure(folder):
    return not NOT_PURE.intersection(folder.split("/"))


def main():
    quiet = "--quiet" in sys.argv[1:]
    edges = folder_edges(sources())
    if not quiet:
        for folder in sorted(edges):
            print(f"{folder or '.'} -> {' '.join(sorted(edges[folder]))}")

    faults = []
    for component in cycles(edges):
        inside = set(component)
        lines = [f"folders that include each other: {' '.join(component)}"]
        for a in component:
            for b in sorted(set(edges[a]) & inside):
                f, t = edges[a][b][0]
                more = len(edges[a][b]) - 1
                lines.append(f"  {a} -> {b}: {f} includes {t}" + (f" (and {more} more)" if more else ""))
        faults.append("\n".join(lines))
    for a in sorted(edges):
        if is_pure(a):
            for b in sorted(edges[a]):
                if "ui" in b.split("/"):
                    f, t = edges[a][b][0]
                    faults.append(f"pure folder {a} includes Qt code from {b}: {f} includes {t}")
    if faults:
        print("\n".join(faults), file=sys.stderr)
        return 1
    if not quiet:
        print("No folder includes from a folder that includes it back; no pure folder includes Qt code.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
