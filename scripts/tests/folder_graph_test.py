#!/usr/bin/python3
"""scripts/folder-graph.py on small trees: each case writes its files into a scratch folder,
runs the script over it and checks the exit status and what it names."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "folder-graph.py")

# (what, files {path: text}, exit status, words the faults must name)
CASES = [
    ("layers", {"lib/a.h": '#include "base/b.h"\n', "base/b.h": "", "lib/ui/w.h": '#include "lib/a.h"\n'}, 0, []),
    ("two folders include each other",
     {"a/x.h": '#include "b/y.h"\n', "b/y.h": '#include "a/x.h"\n'}, 1, ["a b", "a/x.h includes b/y.h"]),
    ("a cycle through three folders",
     {"a/x.h": '#include "b/y.h"\n', "b/y.h": '#include "c/z.h"\n', "c/z.h": '  #  include "a/x.h"\n'}, 1,
     ["a b c"]),
    ("a name beside the file before one from the top",
     {"a/x.cpp": '#include "y.h"\n', "a/y.h": "", "y.h": '#include "a/y.h"\n'}, 0, []),
    ("a relative name that climbs",
     {"a/sub/x.h": '#include "../y.h"\n', "a/y.h": '#include "sub/x.h"\n'}, 1, ["a a/sub"]),
    ("a program's main.cpp includes its window",
     {"prog/main.cpp": '#include "prog/ui/window.h"\n', "prog/ui/window.h": '#include "prog/calc.h"\n',
      "prog/calc.h": ""}, 0, []),
    ("another file of the program's folder may not",
     {"prog/run.cpp": '#include "prog/ui/window.h"\n', "prog/ui/window.h": '#include "prog/calc.h"\n',
      "prog/calc.h": ""}, 1, ["prog prog/ui", "pure folder prog includes Qt code from prog/ui"]),
    ("tests and benchmarks may include Qt code",
     {"lib/tests/t.cpp": '#include "lib/ui/w.h"\n', "lib/bench/b.cpp": '#include "lib/ui/w.h"\n',
      "lib/ui/w.h": ""}, 0, []),
    ("system headers and unknown names are not folders",
     {"a/x.cpp": '#include <vector>\n#include "missing/y.h"\n'}, 0, []),
]


class FolderGraph(unittest.TestCase):
    def test_cases(self):
        for what, files, status, words in CASES:
            with self.subTest(what), tempfile.TemporaryDirectory() as root:
                for path, text in files.items():
                    os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
                    with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                        f.write(text)
                run = subprocess.run([sys.executable, SCRIPT, "--root", root], capture_output=True, text=True)
                self.assertEqual(run.returncode, status, run.stdout + run.stderr)
                for word in words:
                    self.assertIn(word, run.stderr)


if __name__ == "__main__":
    unittest.main()
