#!/usr/bin/python3
"""Reads back the drawings the programs write, with readers of their own.

Every DXF file through ezdxf: its layers and line types, its entities, the sizes its
dimensions state against the design's report and against what they measure, its Chinese
text; the spline profile's points against the involute worked out here from the spline's
numbers; every SVG file through an XML parser; every PDF by its header.

    readback_test.py MECORA SPLINEX
"""

import math
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

import ezdxf

MECORA, SPLINEX = sys.argv[1], sys.argv[2]
LAYERS = {"OUTLINE": "CONTINUOUS", "CENTER": "CENTER", "DIMENSION": "CONTINUOUS", "HATCH": "CONTINUOUS",
          "THIN": "CONTINUOUS"}
SCALES = (10, 5, 2, 1, 0.5, 0.2, 0.1)
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def run(*arguments):
    result = subprocess.run(arguments, capture_output=True, text=True,
                            env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    if result.returncode != 0:
        raise SystemExit("%s: status %d\n%s" % (" ".join(arguments), result.returncode, result.stderr))
    return result.stdout


def decoded(text):
    """The text as CAD programs show it: \\U+XXXX escapes turned into their characters."""
    return re.sub(r"\\U\+([0-9A-Fa-f]{4})", lambda m: chr(int(m.group(1), 16)), text)


def first_number(text):
    match = re.search(r"-?\d+(\.\d+)?", text.replace("%%c", ""))
    return float(match.group(0)) if match else None


def read_dxf(path, what):
    doc = ezdxf.readfile(path)
    check(doc.dxfversion == "AC1009", "%s: DXF version %s" % (what, doc.dxfversion))
    check(doc.encoding == "gbk", "%s: encoding %s" % (what, doc.encoding))
    for name, linetype in LAYERS.items():
        check(name in doc.layers and doc.layers.get(name).dxf.linetype == linetype,
              "%s: layer %s with line type %s" % (what, name, linetype))
    check("CENTER" in doc.linetypes, "%s: line type CENTER" % what)
    entities = list(doc.modelspace())
    counts = {}
    for e in entities:
        counts[e.dxftype()] = counts.get(e.dxftype(), 0) + 1
        check(e.dxf.layer in LAYERS, "%s: %s on layer %s" % (what, e.dxftype(), e.dxf.layer))
    texts = [decoded(e.dxf.text) for e in entities if e.dxftype() == "TEXT"]
    dimensions = [e for e in entities if e.dxftype() == "DIMENSION"]
    return doc, counts, texts, dimensions


def check_dimensions(dimensions, what):
    """Each dimension measures its stated size at one of the drawing scales."""
    for d in dimensions:
        if d.dxf.text.startswith("≈"):
            continue  # an approximate size, as the record holds it
        stated = first_number(d.dxf.text)
        measured = d.get_measurement()
        check(stated is not None and stated > 0, "%s: dimension text %r" % (what, d.dxf.text))
        if stated:
            ratio = measured / stated
            # The text rounds to 2 decimals: allow that much of the size.
            check(any(abs(ratio - s) <= s * (0.0051 / stated + 1e-6) for s in SCALES),
                  "%s: dimension %r measures %.4f" % (what, d.dxf.text, measured))


def report_value(report, pattern):
    match = re.search(pattern, report)
    if not match:
        failures.append("report has no %s" % pattern)
        return None
    return match.group(1)


def check_svg(path, what, words):
    root = ET.parse(path).getroot()
    ns = {"s": "http://www.w3.org/2000/svg"}
    ids = [g.get("id") for g in root.findall("s:g", ns)]
    check(ids == list(LAYERS) + ["TEXT"], "%s: SVG groups %s" % (what, ids))
    shown = " ".join("".join(t.itertext()) for t in root.iter("{http://www.w3.org/2000/svg}text"))
    for word in words:
        check(word in shown, "%s: SVG text %s" % (what, word))
    return root


def spring_cases(folder):
    springs = {
        "compression": ["material=8", "condition=2", "F2=500", "lambda2=40", "F1=200", "lambda1=10",
                        "fatigue=100000"],
        "extension": ["material=8", "kind=extension", "use=valve", "class=1", "condition=2", "F2=500",
                      "lambda2=40", "F1=200", "lambda1=10", "hook=1", "nur=50"],
        # Many coils: the largest drawing of a spring.
        "long": ["material=0", "F2=50", "lambda2=300"],
    }
    for name, keys in springs.items():
        document = os.path.join(folder, name + ".spr")
        run(MECORA, "--design-spring", *keys, "--save", document)
        report = run(MECORA, "--report", document)
        for extension in ("dxf", "svg", "pdf"):
            run(MECORA, "--drawing", os.path.join(folder, name + "." + extension), document)
        what = "spring " + name
        doc, counts, texts, dimensions = read_dxf(os.path.join(folder, name + ".dxf"), what)
        kind = "压缩弹簧" if name != "extension" else "拉伸弹簧"
        for word in ("技术要求", kind, "比例", name + ".spr"):
            check(any(word in t for t in texts), "%s: text %s" % (what, word))
        check(counts.get("DIMENSION") == 3, "%s: %s dimensions" % (what, counts.get("DIMENSION")))
        check(counts.get("CIRCLE", 0) >= 8, "%s: wire sections" % what)
        check_dimensions(dimensions, what)
        stated = [d.dxf.text for d in dimensions]
        d = report_value(report, r"簧丝直径\s+d\s+=\s+([\d.]+)")
        outside = report_value(report, r"弹簧外径\s+D\s+=\s+([\d.]+) \(±([\d.]+)\)")
        ho = report_value(report, r"自由高度\s+Ho\s+=\s+([\d.]+)")
        for value in (d, outside, ho):
            if value is not None:
                check(any(first_number(s) == float(value) for s in stated),
                      "%s: no dimension states %s (%s)" % (what, value, stated))
        check_svg(os.path.join(folder, name + ".svg"), what, ("技术要求", kind))
        with open(os.path.join(folder, name + ".pdf"), "rb") as pdf:
            check(pdf.read(5) == b"%PDF-", "%s: PDF" % what)


def key_cases(folder):
    keys = {
        "flat": ["5000", "40", "60", "1"],
        "guide": ["5002", "40", "80", "1"],
        "gibhead": ["5004", "50", "80", "1"],
        "woodruff": ["5005", "20", "0", "1", "0"],
        "tangential": ["5006", "120", "150", "1"],
    }
    for name, arguments in keys.items():
        document = os.path.join(folder, name + ".key")
        run(MECORA, "--design-key", *arguments, "--power", "1", "--speed", "1000", "--save", document)
        report = run(MECORA, "--report", document)
        run(MECORA, "--drawing", os.path.join(folder, name + ".dxf"), document)
        run(MECORA, "--drawing", os.path.join(folder, name + ".svg"), document)
        what = "key " + name
        doc, counts, texts, dimensions = read_dxf(os.path.join(folder, name + ".dxf"), what)
        check(any("键" in t for t in texts), "%s: Chinese text" % what)
        check(counts.get("DIMENSION", 0) >= 4, "%s: %s dimensions" % (what, counts.get("DIMENSION")))
        check(counts.get("LINE", 0) > 20, "%s: hatching" % what)
        check_dimensions(dimensions, what)
        stated = [first_number(d.dxf.text) for d in dimensions]
        # The key's and keyways' sizes as the report states them.
        if name == "tangential":
            patterns = [r"t\s*=\s*([\d.]+)", r"t1\s*=\s*([\d.]+)"]
        elif name == "woodruff":
            patterns = [r"b\s*=\s*([\d.]+)", r"h\s*=\s*([\d.]+)", r"t\s+=\s+([\d.]+)"]
        else:
            patterns = [r"键宽:\s+b = ([\d.]+)", r"键高:\s+h = ([\d.]+)", r"键长:\s+L = ([\d.]+)",
                        r"t\s+=\s+([\d.]+)", r"t1 =\s+([\d.]+)"]
        for pattern in patterns:
            value = report_value(report, pattern)
            if value is not None:
                check(float(value) in stated, "%s: no dimension states %s (%s)" % (what, value, stated))
        check_svg(os.path.join(folder, name + ".svg"), what, ("键",))


def boxes(arguments):
    return dict(line.split("\t", 1) for line in run(SPLINEX, "--batch", *arguments).splitlines())


def involute(a):
    return math.tan(a) - a


def spline_cases(folder):
    splines = [["shaft", "100", "2", "30", "5", "h", "30"], ["hub", "100", "2", "30", "5", "H", "30"],
               ["shaft", "100", "10", "30", "5", "f", "30"], ["hub", "24", "1.5", "37.5", "6", "H", "20"],
               ["shaft", "10", "0.5", "45", "4", "k", "10"]]
    for arguments in splines:
        what = "spline " + " ".join(arguments)
        path = os.path.join(folder, "profile.dxf")
        b = boxes(arguments + ["--profile", path])
        doc, counts, texts, dimensions = read_dxf(path, what)
        shaft = arguments[0] == "shaft"
        check(any(("渐开线花键轴" if shaft else "渐开线花键孔") in t for t in texts), "%s: caption" % what)
        polylines = [e for e in doc.modelspace() if e.dxftype() == "POLYLINE"]
        check(len(polylines) == 1 and polylines[0].is_closed, "%s: one closed profile" % what)
        check_dimensions(dimensions, what)
        tip = float(b["LabDeeR"]) / 2
        root = float(b["LabDieR"]) / 2
        check(sorted(first_number(d.dxf.text) for d in dimensions) == sorted([round(2 * tip, 3), round(2 * root, 3)]),
              "%s: diameters %s" % (what, [d.dxf.text for d in dimensions]))
        # The involute from the base circle, from the spline's own numbers.
        z, m, angle = int(arguments[1]), float(arguments[2]), float(arguments[3]) * math.pi / 180
        base = m * z * math.cos(angle) / 2
        half = (float(b["LabSvmax"]) + float(b["LabSmin"])) / 2 / (m * z)
        form = float(b["LabDfmax"]) / 2
        low, high = (form, tip) if shaft else (tip, form)
        pitch = 2 * math.pi / z
        points = [v.dxf.location for v in polylines[0].vertices]
        on_flank, worst = 0, 0.0
        for p in points:
            rho = math.hypot(p[0], p[1])
            if not low + 0.002 < rho < high - 0.002:
                continue
            theta = math.atan2(p[0], p[1])
            theta -= round(theta / pitch) * pitch
            flank = half + involute(angle) - involute(math.acos(base / rho))
            worst = max(worst, rho * abs(abs(theta) - flank))
            on_flank += 1
        check(on_flank >= 2 * z * 5, "%s: %d flank points" % (what, on_flank))
        check(worst < 0.001, "%s: a flank point %.2f µm off the involute" % (what, worst * 1000))
        radii = [math.hypot(p[0], p[1]) for p in points]
        inner, outer = (root, tip) if shaft else (tip, root)
        check(abs(min(radii) - inner) < 0.001 and abs(max(radii) - outer) < 0.001,
              "%s: radii %.4f..%.4f" % (what, min(radii), max(radii)))
    # The drawing's data table for CAD: every row's name, in a ruled grid, beside the boxes.
    path = os.path.join(folder, "table.dxf")
    b = boxes(["hub", "24", "2.5", "37.5", "6", "H", "30", "4.3", "--table", path])
    check("LabDeeR" in b, "data table: the boxes are printed too")
    doc, counts, texts, dimensions = read_dxf(path, "data table")
    csv_rows = run(SPLINEX, "--batch", "hub", "24", "2.5", "37.5", "6", "H", "30", "4.3", "--table", "csv")
    names = [line.split(",")[0] for line in csv_rows.splitlines()]
    check(all(name in texts for name in names), "data table: names %s" % [n for n in names if n not in texts])
    check(counts.get("LINE", 0) == len(names) + 1 + 6, "data table: %d ruled lines" % counts.get("LINE", 0))
    check(any("INT 24z" in t for t in texts), "data table: the designation above it")
    path = os.path.join(folder, "table.svg")
    boxes(["shaft", "20", "2", "30", "5", "h", "30", "--table", path])
    check_svg(path, "data table", ("分度圆直径", "公法线长度"))
    # Three teeth only: an open polyline.
    path = os.path.join(folder, "three.svg")
    boxes(["shaft", "24", "2", "30", "5", "h", "30", "--profile", path, "--teeth", "3"])
    root = check_svg(path, "three teeth", ("渐开线花键轴",))
    outline = root.find("{http://www.w3.org/2000/svg}g[@id='OUTLINE']")
    check(len(outline.findall("{http://www.w3.org/2000/svg}polyline")) == 1, "three teeth: one open polyline")


with tempfile.TemporaryDirectory() as folder:
    spring_cases(folder)
    key_cases(folder)
    spline_cases(folder)

for failure in failures:
    print("FAIL:", failure)
print("%d failures" % len(failures))
sys.exit(1 if failures else 0)
