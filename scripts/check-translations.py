#!/usr/bin/env python3
"""Fails when a text the sources show has no translation in its .ts file.

    check-translations.py LUPDATE FILE.ts SOURCE...

Runs Qt's lupdate over the sources into a copy of the .ts (the file itself stays as it is)
and lists every message that is then unfinished: a new text, a changed one, or one whose
translation was never written. `cmake --build build --target update_translations` brings the
.ts up to date for a translator to fill in."""

import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path


def unfinished(ts_path):
    """The source texts of the messages that have no finished translation."""
    missing = []
    for context in ET.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "unfinished"
            if kind in ("vanished", "obsolete"):
                continue
            text = "".join(translation.itertext()) if translation is not None else ""
            if kind == "unfinished" or not text.strip():
                missing.append(f"{name}: {message.findtext('source')!r}")
    return missing


def main():
    if len(sys.argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    lupdate, ts, sources = sys.argv[1], Path(sys.argv[2]), sys.argv[3:]
    with tempfile.TemporaryDirectory() as folder:
        copy = Path(folder) / ts.name
        shutil.copyfile(ts, copy)
        run = subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none", *sources, "-ts", str(copy)],
                             capture_output=True, text=True)
        if run.returncode != 0:
            print(run.stdout + run.stderr, file=sys.stderr)
            return 1
        missing = unfinished(copy)
    for line in missing:
        print(f"{ts.name}: not translated: {line}")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
