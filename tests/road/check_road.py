#!/usr/bin/env python3
"""The road's checks over what velmo-road wrote for one sample project.

    check_road.py OUTDIR --sample NAME --known tests/road/known-faults.txt

OUTDIR holds first/ (everything written from the project as opened) and
second/ (everything written again from the saved and reopened project), each
with sheets/, report/, checklist/, books/ and manifest.json.  Every fault is
one line

    SAMPLE | CHECK | WHAT

where WHAT names the file (relative to the pass folder), the page or sheet
and the entity or cell.  The known faults file lists the faults that are
known, each with the issue that mends it:

    SAMPLE | CHECK | WHAT | ISSUE TITLE

(WHAT may end in "*": every fault whose WHAT begins with the rest matches.)
The run fails on a fault that is not listed and on a listed fault of this
sample that no longer occurs, so the list stays true and only shrinks.

Exit codes: 0 every fault known and every known fault seen; 1 otherwise;
2 the run could not check (no OUTDIR, bad known-faults file).

Needs ezdxf and openpyxl (Debian's python3-ezdxf and python3-openpyxl) and,
for the recalculation, LibreOffice's soffice.
"""

import argparse
import json
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
import warnings
from pathlib import Path

import ezdxf
import ezdxf.bbox
import ezdxf.path
import ezdxf.recover
import openpyxl
from openpyxl.utils import get_column_letter, column_index_from_string

# The checks, in the order the summary lists them.
CHECKS = [
    "stage",              # a stage of velmo-road reported a fault
    "manifest",           # a file the manifest names is missing, or one it does not name
    "dxf-audit",          # ezdxf's recover or audit finds an error
    "dxf-border",         # an entity lies outside the page's border rectangle
    "dxf-title-block",    # an entity that is not one of the title block's texts lies in it
    "dxf-placeholder",    # a "$NAME$" text was never filled in
    "family-pages",       # a family the bridge has members for has no pages
    "xlsx-recalc",        # LibreOffice's value of a formula differs from the stored one
    "xlsx-error",         # an error cell (#DIV/0! ...)
    "xlsx-nan",           # a "nan" or "inf" in a cell
    "xlsx-width",         # a number too wide for its column (shown as ###)
    "xlsx-verdict",       # a check's verdict cell shows neither "O.K" nor "N.G"
    "xlsx-zero-allowable",  # a check compares with a zero
    "second-pass",        # the saved and reopened project writes other deliverables
]

ISSUES = [
    "Sheets girder side",
    "Sheets members and deck",
    "Design rules",
    "Report chapters",
    "Input steps",
    "Data kept",
    "Speed",
]

# Paper millimetres an entity may stand beyond the border rectangle.
BORDER_TOLERANCE_MM = 3.0
# ISO A sheets, landscape (width, height) in mm: the paper of a border
# rectangle whose shape is one of them when the manifest gives no scale.
ISO_SHEETS = [(1189.0, 841.0), (841.0, 594.0), (594.0, 420.0), (420.0, 297.0), (297.0, 210.0)]

ERROR_TEXTS = {"#DIV/0!", "#VALUE!", "#REF!", "#NAME?", "#N/A", "#NUM!", "#NULL!"}
NAN_TEXT = re.compile(r"(?<![A-Za-z])-?(nan|inf|infinity)(?![A-Za-z])", re.IGNORECASE)
PLACEHOLDER = re.compile(r"\$[^$\s][^$\r\n]{0,60}\$")
# The report writes its verdicts with or without the closing full stop.
VERDICTS = {"O.K", "N.G", "O.K.", "N.G."}
VERDICT_FORMULA = re.compile(r'"[^"]*\b(O\.K|N\.G)\b[^"]*"')
VERDICT_SHOWN = re.compile(r"(?<![A-Za-z])(O\.K|N\.G)\.?(?![A-Za-z])")
_REF = r"(?:(?:'[^']+'|[A-Za-z0-9_\.]+)!)?\$?[A-Z]{1,3}\$?[0-9]+"
COMPARISON = re.compile(r"(?<![A-Za-z0-9_.$!'])(" + _REF + r")?\s*(<=|>=|<|>)\s*(" + _REF + r")?(?![A-Za-z0-9_(])")
OPERAND = re.compile(_REF)

TEXT_TYPES = {"TEXT", "MTEXT", "ATTRIB", "ATTDEF"}


class Fault:
    def __init__(self, check, what, detail=""):
        self.check = check
        self.what = what
        self.details = [detail] if detail else []
        self.passes = []


class Faults:
    """The faults of one sample, kept once however many passes show them."""

    def __init__(self, sample):
        self.sample = sample
        self.by_key = {}
        self.current_pass = ""
        # The second pass writes its books under the saved project's name:
        # its faults are named by the first pass's names.
        self.alias = None

    def name(self, text):
        return self.alias(text) if self.alias else text

    def add(self, check, what, detail=""):
        assert check in CHECKS, check
        what = " ".join(self.name(str(what)).split())
        key = (check, what)
        f = self.by_key.get(key)
        if f is None:
            f = self.by_key[key] = Fault(check, what)
        if detail and detail not in f.details:
            f.details.append(detail)
        if self.current_pass and self.current_pass not in f.passes:
            f.passes.append(self.current_pass)

    def line(self, f):
        return f"{self.sample} | {f.check} | {f.what}"

    def all(self):
        return sorted(self.by_key.values(), key=lambda f: (CHECKS.index(f.check), f.what))


# ---------------------------------------------------------------- manifest

def read_manifest(pass_dir, faults):
    path = pass_dir / "manifest.json"
    if not path.is_file():
        faults.add("manifest", "manifest.json missing")
        return None
    try:
        with open(path, encoding="utf-8") as f:
            m = json.load(f)
    except (OSError, ValueError) as e:
        faults.add("manifest", "manifest.json unreadable", str(e))
        return None
    if not isinstance(m, dict):
        faults.add("manifest", "manifest.json is no object")
        return None
    return m


def stem_alias(stem_from, stem_to):
    """A function naming the files of a pass written under the project name
    stem_from as the pass written under stem_to names them."""
    if not stem_from or not stem_to or stem_from == stem_to:
        return None
    pattern = re.compile(r"(?<![^\s/(\"'])" + re.escape(stem_from) + r"(?=[-_.])")
    return lambda text: pattern.sub(stem_to.replace("\\", "\\\\"), text)


def project_stem(manifest):
    p = (manifest or {}).get("project") or ""
    return Path(p.replace("\\", "/")).stem if p else ""


def manifest_pages(manifest):
    """(family, page) of every page the manifest lists."""
    for fam in manifest.get("families") or []:
        for page in fam.get("pages") or []:
            yield fam, page


def check_manifest_files(pass_dir, manifest, faults):
    named = set()
    for _, page in manifest_pages(manifest):
        if page.get("file"):
            named.add(page["file"])
    for wb in manifest.get("workbooks") or []:
        if wb.get("file"):
            named.add(wb["file"])
    for rel in sorted(named):
        if not (pass_dir / rel).is_file():
            faults.add("manifest", f"{rel} missing")
    for sub, pattern in (("sheets", "*.dxf"), ("report", "*.xlsx"), ("checklist", "*.xlsx"), ("books", "*.xlsx")):
        for p in sorted((pass_dir / sub).glob(pattern)) if (pass_dir / sub).is_dir() else []:
            rel = p.relative_to(pass_dir).as_posix()
            if rel not in named:
                faults.add("manifest", f"{rel} not in the manifest")
    for text in manifest.get("faults") or []:
        faults.add("stage", str(text))


def check_families(manifest, faults):
    for fam in manifest.get("families") or []:
        if fam.get("has_members") and not any(p.get("file") for p in fam.get("pages") or []):
            faults.add("family-pages", f"family {int(fam.get('index', 0)):02d} {fam.get('name', '')} has no pages")


# ---------------------------------------------------------------- drawings

def paper_scale(page):
    """Drawing units per paper millimetre of a page."""
    if page.get("scale"):
        return float(page["scale"])
    x0, y0, x1, y1 = page["border"]
    w, h = abs(x1 - x0), abs(y1 - y0)
    if w <= 0 or h <= 0:
        return 1.0
    if h > w:
        w, h = h, w
    for pw, ph in ISO_SHEETS:
        if abs(w / h - pw / ph) < 0.01:
            # The same shape at every size: the nearest size of a sheet at a
            # round scale (1:1, 1:10 ...) is the one whose scale is a power of ten
            # or a common drawing scale; take A1, the sheet of the built-in border.
            return w / 841.0 if abs(pw / ph - 841.0 / 594.0) < 0.01 else w / pw
    return w / 841.0


def text_points(e):
    """A text's insertion point and the top of its height above it."""
    dxftype = e.dxftype()
    try:
        if dxftype == "MTEXT":
            p = e.dxf.insert
            h = e.dxf.char_height
            rot = math.radians(e.get_rotation()) if hasattr(e, "get_rotation") else 0.0
        else:
            # The point the alignment hangs the text from (the insertion
            # point of a left-aligned text, the alignment point otherwise).
            p = e.get_placement()[1] if hasattr(e, "get_placement") else e.dxf.insert
            h = e.dxf.height
            rot = math.radians(e.dxf.rotation)
    except Exception:
        return []
    x, y = p[0], p[1]
    return [(x, y), (x - h * math.sin(rot), y + h * math.cos(rot))]


def plain_text(e):
    t = e.dxftype()
    try:
        if t == "MTEXT":
            return e.plain_text()
        if t in TEXT_TYPES:
            return e.dxf.get("text", "")
        if t == "DIMENSION":
            return e.dxf.get("text", "")
    except Exception:
        return ""
    return ""


def walk_entities(entities, prefix="", depth=0):
    """(entity, label) of every entity; a block reference's entities are taken
    one by one (one block may hold the whole border or a whole view), named
    by the reference and their place in the block."""
    for i, e in enumerate(entities):
        t = e.dxftype()
        handle = e.dxf.get("handle") if not prefix else None
        label = f"{t} #{handle}" if handle else f"{prefix} {t} {i + 1}".strip()
        if t in ("INSERT", "DIMENSION") and depth < 8:
            try:
                inner = list(e.virtual_entities())
            except Exception:
                inner = None
            if inner is not None:
                block = e.dxf.get("name", "") if t == "INSERT" else e.dxf.get("geometry", "")
                yield from walk_entities(inner, f"{label} ({block})" if block else label, depth + 1)
                for a in getattr(e, "attribs", []):
                    yield a, f"{label} ATTRIB {a.dxf.get('tag', '')}"
                continue
        yield e, label


def _hatch_extent(e):
    xs, ys = [], []
    for path in e.paths:
        if hasattr(path, "vertices"):
            for v in path.vertices:
                xs.append(v[0])
                ys.append(v[1])
                if len(v) > 2 and v[2]:
                    return None  # an arc in the boundary: the full reckoning
            continue
        for edge in getattr(path, "edges", []):
            t = getattr(edge, "type", None)
            name = getattr(t, "name", str(t))
            if name == "LINE":
                for p in (edge.start, edge.end):
                    xs.append(p[0])
                    ys.append(p[1])
            elif name in ("ARC", "ELLIPSE"):
                r = edge.radius if name == "ARC" else math.hypot(edge.major_axis[0], edge.major_axis[1])
                xs += [edge.center[0] - r, edge.center[0] + r]
                ys += [edge.center[1] - r, edge.center[1] + r]
            elif name == "SPLINE":
                for p in edge.control_points:
                    xs.append(p[0])
                    ys.append(p[1])
            else:
                return None
    if not xs:
        return None
    return min(xs), min(ys), max(xs), max(ys)


def fast_extent(e):
    """The extents of the common entities straight from their points (an
    arc or a circle by its centre and radius), None for the rest."""
    t = e.dxftype()
    try:
        if t == "LINE":
            a, b = e.dxf.start, e.dxf.end
            return min(a[0], b[0]), min(a[1], b[1]), max(a[0], b[0]), max(a[1], b[1])
        if t == "CIRCLE" and not _tilted(e):
            c, r = e.dxf.center, e.dxf.radius
            return c[0] - r, c[1] - r, c[0] + r, c[1] + r
        if t == "LWPOLYLINE" and not _tilted(e):
            pts = e.get_points("xyb")
            if any(p[2] for p in pts):
                return None
            xs, ys = [p[0] for p in pts], [p[1] for p in pts]
            return (min(xs), min(ys), max(xs), max(ys)) if xs else None
        if t in ("SOLID", "TRACE") and not _tilted(e):
            pts = [e.dxf.get(k) for k in ("vtx0", "vtx1", "vtx2", "vtx3") if e.dxf.hasattr(k)]
            xs, ys = [p[0] for p in pts], [p[1] for p in pts]
            return (min(xs), min(ys), max(xs), max(ys)) if xs else None
        if t == "HATCH" and not _tilted(e) and not e.dxf.get("elevation", (0, 0, 0))[2]:
            return _hatch_extent(e)
    except Exception:
        return None
    return None


def _tilted(e):
    ex = e.dxf.get("extrusion", (0.0, 0.0, 1.0))
    return abs(ex[0]) > 1e-12 or abs(ex[1]) > 1e-12 or ex[2] < 0


def entity_extent(e, cache):
    fast = fast_extent(e)
    if fast is not None:
        return fast
    if e.dxftype() in TEXT_TYPES:
        pts = text_points(e)
        if not pts:
            return None
        xs, ys = [p[0] for p in pts], [p[1] for p in pts]
        return min(xs), min(ys), max(xs), max(ys)
    if e.dxftype() in ("XLINE", "RAY", "VIEWPORT"):
        return None
    try:
        box = ezdxf.bbox.extents([e], cache=cache)
    except Exception:
        return None
    if not box.has_data:
        return None
    return box.extmin.x, box.extmin.y, box.extmax.x, box.extmax.y


def _segment_enters(a, b, rect):
    """Whether the segment a-b passes through the open rectangle (clipped
    after Liang and Barsky)."""
    x0, y0, x1, y1 = rect
    if x1 <= x0 or y1 <= y0:
        return False
    dx, dy = b[0] - a[0], b[1] - a[1]
    t0, t1 = 0.0, 1.0
    for p, q in ((-dx, a[0] - x0), (dx, x1 - a[0]), (-dy, a[1] - y0), (dy, y1 - a[1])):
        if p == 0:
            if q <= 0:
                return False
            continue
        t = q / p
        if p < 0:
            t0 = max(t0, t)
        else:
            t1 = min(t1, t)
        if t0 >= t1:
            return False
    return True


def _paths(e):
    try:
        if e.dxftype() == "HATCH":
            return list(ezdxf.path.from_hatch(e))
        p = ezdxf.path.make_path(e)
    except Exception:
        return None
    return list(p.sub_paths()) if hasattr(p, "sub_paths") else [p]


def enters_rect(e, ext, rect, tol):
    """Whether an entity's lines pass through the open rectangle; an entity
    without lines (a solid, an image) by its extents."""
    paths = _paths(e)
    if paths is None:
        x0, y0, x1, y1 = ext
        return x1 > rect[0] and x0 < rect[2] and y1 > rect[1] and y0 < rect[3]
    for p in paths:
        try:
            pts = [(v.x, v.y) for v in p.flattening(distance=max(tol / 10.0, 1e-6))]
        except Exception:
            continue
        if len(pts) == 1 and _segment_enters(pts[0], pts[0], rect):
            return True
        for a, b in zip(pts, pts[1:]):
            if _segment_enters(a, b, rect):
                return True
        if e.dxftype() in ("SOLID", "TRACE", "3DFACE") or (e.dxftype() == "HATCH" and e.dxf.get("solid_fill", 0)):
            # A filled area covering the rectangle without an edge through it.
            cx, cy = (rect[0] + rect[2]) / 2.0, (rect[1] + rect[3]) / 2.0
            if _inside_polygon((cx, cy), pts):
                return True
    return False


def _inside_polygon(pt, pts):
    x, y = pt
    inside = False
    for (ax, ay), (bx, by) in zip(pts, pts[1:] + pts[:1]):
        if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
            inside = not inside
    return inside


def norm_rect(r):
    x0, y0, x1, y1 = (float(v) for v in r)
    return min(x0, x1), min(y0, y1), max(x0, x1), max(y0, y1)


class _Collect:
    """Faults of one page gathered in a worker process."""

    def __init__(self):
        self.items = []

    def add(self, check, what, detail=""):
        self.items.append((check, what, detail))


def _check_dxf_worker(args):
    pass_dir, page = args
    out = _Collect()
    try:
        check_dxf(Path(pass_dir), page, out)
    except Exception as e:  # a page the checks cannot walk is a fault of its own
        out.add("dxf-audit", f"{page.get('file')} not checked", f"{type(e).__name__}: {e}")
    return out.items


def check_pages(pass_dir, pages, faults, jobs):
    """Every page's drawing checks, side by side in jobs processes."""
    work = [(str(pass_dir), page) for page in pages]
    for items in run_side_by_side(_check_dxf_worker, work, jobs):
        for item in items:
            faults.add(*item)


def read_audited(path):
    """(document, auditor) of a DXF file after ezdxf's audit, or (None, what
    went wrong) when ezdxf cannot read it even by its recover loader.

    The plain loader and its audit take some three fifths of the time of the
    recover loader on a well-formed page; a file the plain loader refuses is
    read again by the recover loader, which mends what it can (noting its
    mends as fixes, never as errors) before the same audit."""
    try:
        doc = ezdxf.readfile(str(path))
    except Exception:
        doc = None
    if doc is not None:
        return doc, doc.audit()
    try:
        return ezdxf.recover.readfile(str(path))
    except Exception as e:
        return None, f"{type(e).__name__}: {e}"


def check_dxf(pass_dir, page, faults):
    rel = page["file"]
    path = pass_dir / rel
    if not path.is_file():
        return
    doc, auditor = read_audited(path)
    if doc is None:  # a file ezdxf cannot even recover
        faults.add("dxf-audit", f"{rel} unreadable", auditor)
        return
    for err in auditor.errors:
        code = err.code.name if hasattr(err.code, "name") else str(err.code)
        handle = re.search(r"\(#([0-9A-Fa-f]+)\)", err.message or "")
        faults.add("dxf-audit", f"{rel} {code}" + (f" #{handle.group(1)}" if handle else ""), err.message)

    border = norm_rect(page["border"]) if page.get("border") else None
    block = norm_rect(page["title_block"]) if page.get("title_block") else None
    title_texts = {" ".join(str(t).split()) for t in (page.get("title_texts") or [])}
    tol = BORDER_TOLERANCE_MM * (paper_scale(page) if border else 1.0)
    cache = ezdxf.bbox.Cache()

    for e, label in walk_entities(list(doc.modelspace()), ""):
        text = plain_text(e)
        if text and PLACEHOLDER.search(text):
            faults.add("dxf-placeholder", f"{rel} {label}", f"text {text!r}")
        ext = entity_extent(e, cache)
        if ext is None:
            continue
        x0, y0, x1, y1 = ext
        if border:
            bx0, by0, bx1, by1 = border
            out = max(bx0 - x0, by0 - y0, x1 - bx1, y1 - by1)
            if out > tol:
                faults.add("dxf-border", f"{rel} {label}",
                           f"{out / (tol / BORDER_TOLERANCE_MM):.1f} mm of paper outside the border")
        if block:
            tx0, ty0, tx1, ty1 = block
            if e.dxftype() in TEXT_TYPES:
                px, py = text_points(e)[0]
                inside = tx0 + tol < px < tx1 - tol and ty0 + tol < py < ty1 - tol
                if inside and " ".join(text.split()) not in title_texts:
                    faults.add("dxf-title-block", f"{rel} {label}", f"text {text!r} is no title block text")
            else:
                # The title block's own lines lie inside it; a drawing's entity
                # that reaches into it from outside does not.
                inner = (tx0 + tol, ty0 + tol, tx1 - tol, ty1 - tol)
                within = x0 >= tx0 - tol and y0 >= ty0 - tol and x1 <= tx1 + tol and y1 <= ty1 + tol
                overlaps = x1 > inner[0] and x0 < inner[2] and y1 > inner[1] and y0 < inner[3]
                if overlaps and not within and enters_rect(e, ext, inner, tol):
                    faults.add("dxf-title-block", f"{rel} {label}", "reaches into the title block")


# ---------------------------------------------------------------- workbooks

RECALC_PROFILE = """<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Office.Calc/Formula/Load"><prop oor:name="OOXMLRecalcMode" oor:op="fuse"><value>0</value></prop></item>
<item oor:path="/org.openoffice.Office.Calc/Formula/Load"><prop oor:name="ODFRecalcMode" oor:op="fuse"><value>0</value></prop></item>
</oor:items>
"""


def recalculate(files, work, soffice="soffice", timeout=1200):
    """Every workbook recalculated by LibreOffice, in one run with a profile
    of its own: {file: recalculated copy}; a file LibreOffice did not write
    is missing from the answer."""
    work = Path(work)
    inbox, outbox, profile = work / "in", work / "out", work / "profile"
    for d in (inbox, outbox, profile / "user"):
        d.mkdir(parents=True, exist_ok=True)
    (profile / "user" / "registrymodifications.xcu").write_text(RECALC_PROFILE, encoding="utf-8")
    # Numbered copies: report/ and books/ may hold books of one name, and
    # LibreOffice names its output after the input.
    copies = {}
    for i, f in enumerate(files):
        c = inbox / f"book{i:03d}.xlsx"
        shutil.copyfile(f, c)
        copies[f] = c
    if not copies:
        return {}
    cmd = [soffice, f"-env:UserInstallation={profile.resolve().as_uri()}", "--headless", "--norestore",
           "--nolockcheck", "--convert-to", "xlsx", "--outdir", str(outbox)] + [str(c) for c in copies.values()]
    try:
        subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=timeout, check=False)
    except (OSError, subprocess.TimeoutExpired):
        pass
    return {f: outbox / c.name for f, c in copies.items() if (outbox / c.name).is_file()}


def load_book(path, values):
    with warnings.catch_warnings():
        warnings.simplefilter("ignore")
        return openpyxl.load_workbook(str(path), data_only=values, read_only=False)


def same_value(a, b):
    if a == "":
        a = None
    if b == "":
        b = None
    if isinstance(a, bool):
        a = float(a)
    if isinstance(b, bool):
        b = float(b)
    if isinstance(a, (int, float)) and isinstance(b, (int, float)):
        if math.isnan(a) or math.isnan(b):
            return False
        return math.isclose(a, b, rel_tol=1e-9, abs_tol=1e-9)
    return a == b


def cell_name(ws, coord):
    return f"'{ws.title}'!{coord}"


# The road's books are recalculated and shown by LibreOffice on this machine,
# which has neither 굴림체 nor Calibri: it draws both with DejaVu Sans.  A
# column is its width in characters times the advance of a digit of the
# book's default font; a text is the sum of its glyphs' advances at the
# cell's font size (DejaVu Sans advances in em below).  LibreOffice shows
# ### once the text and the cell's inner margins no longer fit.
DIGIT_EM = 0.6362
GLYPH_EM = {".": 0.318, ",": 0.318, ":": 0.337, ";": 0.337, " ": 0.318, "-": 0.361, "+": 0.838,
            "E": 0.632, "e": 0.615, "%": 0.950, "(": 0.390, ")": 0.390, "[": 0.390, "]": 0.390,
            "$": 0.636, "#": 0.838, "/": 0.337, "*": 0.500, "=": 0.838, "<": 0.838, ">": 0.838,
            "x": 0.592, "m": 0.974, "k": 0.579, "N": 0.748, "M": 0.863}
CELL_MARGIN_PT = 2.0


def column_points(ws, digit_pt):
    """{column index: width in points} of the columns the sheet sets, and
    the width of every other column."""
    widths = {}
    for dim in ws.column_dimensions.values():
        if dim.min is None:
            continue
        w = dim.width if dim.width is not None else None
        for c in range(dim.min, (dim.max or dim.min) + 1):
            if dim.hidden:
                widths[c] = 0.0
            elif w is not None and (dim.customWidth or w):
                widths[c] = w * digit_pt
    fmt = ws.sheet_format
    if fmt.defaultColWidth:
        default = fmt.defaultColWidth * digit_pt
    else:
        default = ((fmt.baseColWidth or 8) + 0.43) * digit_pt
    return widths, default


def shown_points(text, size_pt):
    """Width of a text in points as DejaVu Sans draws it (a wide character,
    Hangul or CJK, drawn by the Korean fallback face, one em)."""
    em = 0.0
    for ch in text:
        if ch.isdigit() and ord(ch) < 128:
            em += DIGIT_EM
        elif ch in GLYPH_EM:
            em += GLYPH_EM[ch]
        elif ord(ch) > 0x2E7F:
            em += 1.0
        else:
            em += 0.6
    return em * size_pt


def _sections(fmt):
    out, cur, q, i = [], "", False, 0
    while i < len(fmt):
        ch = fmt[i]
        if ch == '"':
            q = not q
        elif ch == "\\" and not q and i + 1 < len(fmt):
            cur += fmt[i:i + 2]
            i += 2
            continue
        elif ch == ";" and not q:
            out.append(cur)
            cur = ""
            i += 1
            continue
        cur += ch
        i += 1
    out.append(cur)
    return out


def format_number(v, fmt):
    """The text a number shows in a format (close enough to measure its
    width), or None for a format this does not follow (dates, conditions)."""
    if fmt is None or fmt == "" or fmt.lower() == "general":
        return general_text(v)
    secs = _sections(fmt)
    sec = secs[0]
    neg = v < 0
    if neg and len(secs) >= 2 and secs[1].strip():
        sec, v, neg = secs[1], -v, False
    elif v == 0 and len(secs) >= 3 and secs[2].strip():
        sec = secs[2]
    # Literals and placeholders in order.
    parts, i, num = [], 0, ""
    in_num = False
    while i < len(sec):
        ch = sec[i]
        if in_num and not (ch in "0#?.," or (ch in "Ee" and i + 1 < len(sec) and sec[i + 1] in "+-")):
            parts.append(("num", num))
            num, in_num = "", False
        if ch == '"':
            j = sec.find('"', i + 1)
            j = len(sec) if j < 0 else j
            parts.append(("lit", sec[i + 1:j]))
            i = j + 1
            continue
        if ch == "\\" and i + 1 < len(sec):
            parts.append(("lit", sec[i + 1]))
            i += 2
            continue
        if ch == "_" and i + 1 < len(sec):
            parts.append(("lit", " "))
            i += 2
            continue
        if ch == "*" and i + 1 < len(sec):
            i += 2
            continue
        if ch == "[":
            j = sec.find("]", i)
            j = len(sec) if j < 0 else j
            inner = sec[i + 1:j]
            if inner[:1] in "<>=":
                return None
            if inner.startswith("$"):
                parts.append(("lit", inner[1:].split("-")[0]))
            i = j + 1
            continue
        if ch in "0#?.," or (ch in "Ee" and i + 1 < len(sec) and sec[i + 1] in "+-" and in_num):
            if not in_num and any(p[0] == "num" for p in parts):
                # A second group of placeholders (fractions): not followed.
                return None
            if ch in "Ee":
                num += "E" + sec[i + 1]
                i += 2
                in_num = True
                continue
            num += ch
            in_num = True
            i += 1
            continue
        if ch.lower() in "ymdhs" or ch == "@":
            return None
        parts.append(("lit", ch))
        i += 1
    if in_num:
        parts.append(("num", num))
    percent = sum(p[1].count("%") for p in parts if p[0] == "lit")
    v = abs(v) * (100 ** percent)
    text = ""
    for kind, s in parts:
        if kind == "lit":
            text += s
            continue
        text += render_placeholders(v, s)
    return ("-" if neg and v != 0 else "") + text


def render_placeholders(v, s):
    mant, _, exp = s.partition("E")
    # Commas after the last digit divide by a thousand each.
    while mant.endswith(","):
        mant = mant[:-1]
        v /= 1000.0
    ip, _, dp = mant.partition(".")
    group = "," in ip
    ip = ip.replace(",", "")
    dmin = dp.count("0")
    dmax = len(dp.replace(",", ""))
    imin = ip.count("0")
    if exp:
        e = 0 if v == 0 else int(math.floor(math.log10(v)))
        m = v / (10 ** e) if v else 0.0
        body = f"{m:.{dmax}f}"
        if float(body) >= 10:
            e += 1
            body = f"{m / 10:.{dmax}f}"
        digits = len(exp) - 1
        sign = "-" if e < 0 else ("+" if exp[0] == "+" else "")
        return body + "E" + sign + str(abs(e)).zfill(max(1, digits))
    body = f"{v:,.{dmax}f}" if group else f"{v:.{dmax}f}"
    if dmax > dmin and "." in body:
        whole, frac = body.split(".")
        frac = frac.rstrip("0")
        frac = frac + "0" * max(0, dmin - len(frac))
        body = whole + ("." + frac if frac or "." in dp and dmin else ".")
    whole = body.split(".")[0]
    if whole.replace(",", "") == "0" and imin == 0:
        body = body[len(whole):]
    elif len(whole.replace(",", "")) < imin:
        body = "0" * (imin - len(whole.replace(",", ""))) + body
    return body


def general_text(v):
    """The shortest text General gives a number: it drops decimals (down to
    "0" below 1) and goes over to exponents from six digits on, before it
    shows ###."""
    a = abs(v)
    sign = "-" if v < 0 else ""
    if a < 0.5:
        return "0"
    if a < 99999.5:
        return sign + str(int(round(a)))
    return sign + "1E+" + str(int(math.floor(math.log10(a)))).zfill(2)


class Book:
    """A workbook's formulas and the values stored with them, from one
    reading of the file (openpyxl reads either, each at the cost of a whole
    reading: most of the checks' time)."""

    def __init__(self, path):
        self.path = path
        self.formulas = load_both(path)
        self.values = _Values(self.formulas)


# openpyxl's sheet reader gives a formula cell either its formula or, read
# for values only, the value stored with it, converted as any other cell's.
# Reading for formulas, the stored value is read as well (the reader's own
# conversion, with its column count kept) and kept by cell beside the sheet.
from openpyxl.worksheet import _reader as _sheet_reader  # noqa: E402

_parse_cell = _sheet_reader.WorkSheetParser.parse_cell
_bind_cells = _sheet_reader.WorksheetReader.bind_cells
_reading_both = False


def _parse_cell_both(self, element):
    column_before = self.col_counter
    cell = _parse_cell(self, element)
    if _reading_both and cell["data_type"] == "f":
        column_after = self.col_counter
        self.col_counter, self.data_only = column_before, True
        try:
            stored = _parse_cell(self, element)
        finally:
            self.col_counter, self.data_only = column_after, False
        self.__dict__.setdefault("velmo_stored", {})[(cell["row"], cell["column"])] = stored
    return cell


def _bind_cells_both(self):
    _bind_cells(self)
    if _reading_both:
        self.ws.velmo_stored = getattr(self.parser, "velmo_stored", {})


_sheet_reader.WorkSheetParser.parse_cell = _parse_cell_both
_sheet_reader.WorksheetReader.bind_cells = _bind_cells_both


def _bind_merged_cells_plain(self):
    """The merged ranges as openpyxl binds them (every cell but the top left
    one a MergedCell), without drawing the ranges' borders again on their
    edge cells: no check reads a border, and that drawing was a third of
    the checks' time on books of many merged cells."""
    from openpyxl.cell.cell import MergedCell
    from openpyxl.worksheet.cell_range import MultiCellRange
    from openpyxl.worksheet.merge import MergedCellRange
    if not self.parser.merged_cells:
        return
    ranges = []
    cells = self.ws._cells
    for cr in self.parser.merged_cells.mergeCell:
        mcr = MergedCellRange(self.ws, cr.ref)
        inner = mcr.cells
        next(inner)  # the top left cell keeps its value
        for row, col in inner:
            cells[row, col] = MergedCell(self.ws, row, col)
        ranges.append(mcr)
    self.ws.merged_cells = MultiCellRange(ranges)


_sheet_reader.WorksheetReader.bind_merged_cells = _bind_merged_cells_plain


def load_both(path):
    """A workbook read for its formulas, each worksheet also holding the
    values stored with its formula cells (velmo_stored)."""
    global _reading_both
    _reading_both = True
    try:
        return load_book(path, values=False)
    finally:
        _reading_both = False


class _StoredCell:
    """A formula cell as a reading for values gives it."""

    def __init__(self, cell, stored):
        self.row, self.column, self.coordinate = cell.row, cell.column, cell.coordinate
        self.value, self.data_type = stored["value"], stored["data_type"]


class _ValuesSheet:
    """A worksheet as a reading for values gives it: its cells, each formula
    cell with the value stored with it."""

    def __init__(self, ws):
        self.ws, self.title, self.stored = ws, ws.title, ws.velmo_stored

    def _shown(self, c):
        if c.data_type == "f":
            s = self.stored.get((c.row, c.column))
            if s is not None:
                return _StoredCell(c, s)
        return c

    def cell(self, row, column):
        return self._shown(self.ws.cell(row=row, column=column))

    def __getitem__(self, key):
        c = self.ws[key]
        return self._shown(c) if hasattr(c, "data_type") else c

    def iter_rows(self):
        for row in self.ws.iter_rows():
            yield tuple(self._shown(c) for c in row)


class _Values:
    """A workbook read by load_both as a reading for values gives it."""

    def __init__(self, wb):
        self.wb = wb
        self.sheets = {}

    @property
    def sheetnames(self):
        return self.wb.sheetnames

    def __getitem__(self, name):
        if name not in self.sheets:
            ws = self.wb[name]
            self.sheets[name] = _ValuesSheet(ws) if hasattr(ws, "velmo_stored") else ws
        return self.sheets[name]

    @property
    def worksheets(self):
        return [self[ws.title] for ws in self.wb.worksheets]


def cell_iter(ws):
    for row in ws.iter_rows():
        for c in row:
            if c.value is not None:
                yield c


def is_formula(c):
    return c.data_type == "f" or (isinstance(c.value, str) and c.value.startswith("="))


def formula_text(c):
    v = c.value
    return v if isinstance(v, str) else getattr(v, "text", "") or ""


def check_values(rel, book, faults, label):
    """Error cells and nan texts among a book's values."""
    for ws in book.worksheets:
        for c in cell_iter(ws):
            v = c.value
            where = f"{rel} {cell_name(ws, c.coordinate)}"
            if isinstance(v, str):
                if v.strip() in ERROR_TEXTS:
                    faults.add("xlsx-error", where, f"{label} {v.strip()}")
                elif NAN_TEXT.search(v):
                    faults.add("xlsx-nan", where, f"{label} {v!r}")
            elif isinstance(v, float) and (math.isnan(v) or math.isinf(v)):
                faults.add("xlsx-nan", where, f"{label} {v}")


def check_widths(rel, book, faults, recalc=None):
    """A number whose text is wider than its cell (its merged range): it
    shows ###.  The value is the recalculated one where LibreOffice gave one."""
    wb = book.formulas
    try:
        default_font = wb._fonts[0]
        default_sz = float(default_font.sz or 11)
    except Exception:
        default_sz = 11.0
    digit_pt = DIGIT_EM * default_sz
    for ws in wb.worksheets:
        vws = book.values[ws.title]
        rws = recalc[ws.title] if recalc is not None and ws.title in recalc.sheetnames else None
        widths, default = column_points(ws, digit_pt)
        spans = {}
        covered = set()
        for mr in ws.merged_cells.ranges:
            spans[(mr.min_row, mr.min_col)] = (mr.min_col, mr.max_col)
            for r in range(mr.min_row, mr.max_row + 1):
                for cc in range(mr.min_col, mr.max_col + 1):
                    if (r, cc) != (mr.min_row, mr.min_col):
                        covered.add((r, cc))
        for c in cell_iter(ws):
            if (c.row, c.column) in covered:
                continue
            v = vws.cell(row=c.row, column=c.column).value
            if rws is not None:
                rv = rws.cell(row=c.row, column=c.column).value
                if isinstance(rv, (int, float)) and not isinstance(rv, bool):
                    v = rv
            if isinstance(v, bool) or not isinstance(v, (int, float)) or math.isnan(v) or math.isinf(v):
                continue
            text = format_number(float(v), c.number_format)
            if text is None:
                continue
            c0, c1 = spans.get((c.row, c.column), (c.column, c.column))
            pt = sum(widths.get(k, default) for k in range(c0, c1 + 1))
            if pt == 0:
                continue  # hidden
            if c.alignment is not None and c.alignment.shrinkToFit:
                continue
            sz = float(c.font.sz) if c.font is not None and c.font.sz else default_sz
            need = shown_points(text, sz)
            if need + CELL_MARGIN_PT > pt:
                faults.add("xlsx-width", f"{rel} {cell_name(ws, c.coordinate)}",
                           f"{text!r} needs about {need:.0f} pt, the cell gives {pt - CELL_MARGIN_PT:.0f} pt")


def resolve(book_values, ws, ref):
    sheet, _, addr = ref.rpartition("!")
    sheet = sheet.strip("'") if sheet else ws.title
    addr = addr.replace("$", "")
    try:
        return book_values[sheet][addr].value, (f"'{sheet}'!{addr}" if sheet != ws.title else addr)
    except (KeyError, ValueError):
        return None, addr


def check_verdicts(rel, book, recalc, faults):
    """Every verdict cell shows "O.K" or "N.G", and no check compares with 0."""
    values = recalc if recalc is not None else book.values
    for ws in book.formulas.worksheets:
        vws = values[ws.title] if ws.title in values.sheetnames else None
        if vws is None:
            continue
        for c in cell_iter(ws):
            if not is_formula(c):
                continue
            f = formula_text(c)
            if not VERDICT_FORMULA.search(f):
                continue
            where = f"{rel} {cell_name(ws, c.coordinate)}"
            shown = vws[c.coordinate].value
            if not (isinstance(shown, str) and VERDICT_SHOWN.search(shown)):
                faults.add("xlsx-verdict", where, f"shows {shown!r} for {f}")
            for m in COMPARISON.finditer(f[1:] if f.startswith("=") else f):
                for ref in (m.group(1), m.group(3)):
                    if not ref:
                        continue
                    v, name = resolve(values, ws, ref)
                    if v is None or (isinstance(v, (int, float)) and not isinstance(v, bool) and v == 0):
                        faults.add("xlsx-zero-allowable", where, f"{m.group(0).strip()} compares with 0 in {name}")


def check_recalc(rel, book, recalc, faults):
    for ws in book.formulas.worksheets:
        if ws.title not in recalc.sheetnames:
            faults.add("xlsx-recalc", f"{rel} '{ws.title}'", "sheet missing after the recalculation")
            continue
        vws, rws = book.values[ws.title], recalc[ws.title]
        for c in cell_iter(ws):
            if not is_formula(c):
                continue
            stored = vws[c.coordinate].value
            again = rws[c.coordinate].value
            if not same_value(stored, again):
                faults.add("xlsx-recalc", f"{rel} {cell_name(ws, c.coordinate)}",
                           f"stored {stored!r}, recalculated {again!r} ({formula_text(c)})")


def workbook_files(pass_dir, manifest):
    files = []
    for wb in manifest.get("workbooks") or []:
        rel = wb.get("file")
        if rel and (pass_dir / rel).is_file() and rel not in files:
            files.append(rel)
    for sub in ("report", "checklist", "books"):
        d = pass_dir / sub
        if d.is_dir():
            for p in sorted(d.glob("*.xlsx")):
                rel = p.relative_to(pass_dir).as_posix()
                if rel not in files:
                    files.append(rel)
    return files


def _workbook_worker(args):
    """The checks of one workbook (and of its recalculated copy)."""
    pass_dir, rel, recalc_path = args
    out = _Collect()
    try:
        b = Book(Path(pass_dir) / rel)
    except Exception as e:
        out.add("xlsx-error", f"{rel} unreadable", f"{type(e).__name__}: {e}")
        return out.items
    check_book(rel, b, recalc_path, out)
    return out.items


def check_book(rel, b, recalc_path, out):
    r = None
    if recalc_path:
        try:
            r = load_book(recalc_path, values=True)
        except Exception as e:
            out.add("xlsx-recalc", f"{rel} not recalculated", f"{type(e).__name__}: {e}")
    check_values(rel, b.values, out, "stored")
    if r is not None:
        check_values(rel, r, out, "recalculated")
        check_recalc(rel, b, r, out)
    check_widths(rel, b, out, r)
    check_verdicts(rel, b, r, out)


def _book_worker(args):
    """One workbook of the first pass: its checks (check true) and its
    comparison with the second pass's book (second not None), on one reading
    of the first pass's book.  The answers: the first pass's faults and the
    comparison's."""
    first, rel, recalc_path, check, second, rel2 = args
    mine, compared = _Collect(), _Collect()
    try:
        b1 = Book(Path(first) / rel)
    except Exception as e:
        if check:
            mine.add("xlsx-error", f"{rel} unreadable", f"{type(e).__name__}: {e}")
        if second is not None:
            compared.add("second-pass", f"{rel} not compared", f"{type(e).__name__}: {e}")
        return mine.items, compared.items
    if check:
        check_book(rel, b1, recalc_path, mine)
    if second is not None:
        if same_cells(Path(first) / rel, Path(second) / rel2):
            # The very cells of the first book: read again they would give
            # what the first reading gave.
            compare_books(rel, b1, b1, compared)
        else:
            try:
                b2 = Book(Path(second) / rel2)
            except Exception as e:
                compared.add("second-pass", f"{rel} not compared", f"{type(e).__name__}: {e}")
            else:
                compare_books(rel, b1, b2, compared)
    return mine.items, compared.items


# Parts of a workbook that hold no cell: the time it was written, and the
# pictures' anchors, whose descriptions name the writer's temporary files.
_NO_CELLS = re.compile(r"^(docProps/(core|app)\.xml|xl/drawings/drawing[0-9]+\.xml)$")


def same_cells(a, b):
    """Whether two workbooks hold the same parts byte for byte but for the
    parts that hold no cell (which must still be well-formed XML, as
    reading the book needs them)."""
    import xml.etree.ElementTree as ET
    import zipfile
    try:
        with zipfile.ZipFile(a) as za, zipfile.ZipFile(b) as zb:
            names = za.namelist()
            if sorted(names) != sorted(zb.namelist()) or len(set(names)) != len(names):
                return False
            for n in names:
                x, y = za.read(n), zb.read(n)
                if x == y:
                    continue
                if not _NO_CELLS.match(n):
                    return False
                ET.fromstring(y)
    except Exception:
        return False
    return True


def run_side_by_side(fn, work, jobs):
    """fn over every item of work, in jobs processes; the answers in order."""
    if jobs <= 1 or len(work) <= 1:
        for w in work:
            yield fn(w)
        return
    import concurrent.futures
    with concurrent.futures.ProcessPoolExecutor(max_workers=min(jobs, len(work))) as pool:
        yield from pool.map(fn, work, chunksize=1)


def check_workbooks(pass_dir, manifest, faults, work, soffice, jobs=1, second=None, pairs=()):
    """The pass's workbooks, each recalculated by LibreOffice; with second,
    the books of pairs ((rel, rel2): the first pass's name and the second
    pass's) compared with the second pass's, each on the same reading of the
    first pass's book.  The comparison's faults are the second pass's."""
    files = workbook_files(pass_dir, manifest) if manifest is not None else []
    done = {}
    second_alias = faults.alias
    faults.current_pass, faults.alias = pass_dir.name, None
    if files:
        if soffice:
            done = recalculate([pass_dir / rel for rel in files], work, soffice)
            for rel in files:
                if pass_dir / rel not in done:
                    faults.add("xlsx-recalc", f"{rel} not recalculated", "LibreOffice wrote no copy")
        else:
            print("check_road: no soffice: the workbooks are not recalculated", file=sys.stderr)
    other = dict(pairs) if second is not None else {}
    order = list(files) + [rel for rel in sorted(other) if rel not in files]
    tasks = [(str(pass_dir), rel, str(done[pass_dir / rel]) if pass_dir / rel in done else None, rel in files,
              str(second) if rel in other else None, other.get(rel)) for rel in order]
    for mine, compared in run_side_by_side(_book_worker, tasks, jobs):
        faults.current_pass, faults.alias = pass_dir.name, None
        for item in mine:
            faults.add(*item)
        faults.current_pass, faults.alias = "second", second_alias
        for item in compared:
            faults.add(*item)


# ---------------------------------------------------------------- the second pass

def pass_files(pass_dir):
    return sorted(p.relative_to(pass_dir).as_posix() for p in pass_dir.rglob("*")
                  if p.is_file() and p.name != "manifest.json")


def manifest_outline(m):
    fams = [(f.get("index"), f.get("name"), f.get("has_members"), [p.get("file") for p in f.get("pages") or []])
            for f in m.get("families") or []]
    wbs = sorted((w.get("file"), w.get("kind"), w.get("name")) for w in m.get("workbooks") or [])
    return fams, wbs


def compare_passes(first, second, m1, m2, faults):
    """The second pass's files, manifest and pages against the first's; the
    answer: the workbooks of both, (first pass's name, second pass's name),
    which check_workbooks compares cell by cell."""
    alias = faults.alias or (lambda t: t)
    f1 = set(pass_files(first))
    f2 = {alias(rel): rel for rel in pass_files(second)}
    for rel in sorted(f1 - set(f2)):
        faults.add("second-pass", f"{rel} not written again")
    for rel in sorted(set(f2) - f1):
        faults.add("second-pass", f"{rel} written only the second time")
    if m1 is not None and m2 is not None:
        o1, o2 = manifest_outline(m1), manifest_outline(m2)
        o2 = (o2[0], sorted((alias(f or ""), k, alias(n or "") if n else n) for f, k, n in o2[1]))
        if o1[0] != o2[0]:
            faults.add("second-pass", "manifest.json families differ")
        if o1[1] != o2[1]:
            faults.add("second-pass", "manifest.json workbooks differ")
        if m1.get("bridge_type") != m2.get("bridge_type"):
            faults.add("second-pass", "manifest.json bridge_type differs",
                       f"{m1.get('bridge_type')!r} then {m2.get('bridge_type')!r}")
    books = []
    for rel in sorted(f1 & set(f2)):
        rel2 = f2[rel]
        if rel.endswith(".dxf"):
            a, b = (first / rel).read_bytes(), (second / rel2).read_bytes()
            if a != b:
                la, lb = a.split(b"\n"), b.split(b"\n")
                n = next((i for i, (x, y) in enumerate(zip(la, lb)) if x != y), min(len(la), len(lb)))
                faults.add("second-pass", f"{rel} differs", f"from line {n + 1} on")
        elif rel.endswith(".xlsx"):
            books.append((rel, rel2))
    return books


def compare_books(rel, b1, b2, faults):
    s1, s2 = b1.formulas.sheetnames, b2.formulas.sheetnames
    if s1 != s2:
        faults.add("second-pass", f"{rel} sheets differ", f"{s1} then {s2}")
    for name in s1:
        if name not in s2:
            continue
        diffs, seen = [], set()
        for wa, wb, kind in ((b1.formulas[name], b2.formulas[name], "formula"),
                             (b1.values[name], b2.values[name], "value")):
            cells = {c.coordinate: c.value for c in cell_iter(wa)}
            other = {c.coordinate: c.value for c in cell_iter(wb)}
            for coord in sorted(set(cells) | set(other), key=lambda k: (len(k), k)):
                x, y = cells.get(coord), other.get(coord)
                if kind == "formula":
                    x = formula_text_value(x)
                    y = formula_text_value(y)
                if not same_value(x, y) and coord not in seen:
                    seen.add(coord)
                    diffs.append(f"{coord}: {x!r} then {y!r}")
        if diffs:
            more = f" and {len(diffs) - 5} more" if len(diffs) > 5 else ""
            faults.add("second-pass", f"{rel} '{name}' cells differ", "; ".join(diffs[:5]) + more)


def formula_text_value(v):
    return v if not hasattr(v, "text") else v.text


# ---------------------------------------------------------------- the ratchet

class Known:
    def __init__(self, sample, check, what, issue, lineno, text):
        self.sample, self.check, self.what, self.issue = sample, check, what, issue
        self.lineno, self.text = lineno, text

    def matches(self, sample, f):
        if self.sample != sample or self.check != f.check:
            return False
        if self.what.endswith("*"):
            return f.what.startswith(self.what[:-1])
        return f.what == self.what


def read_known(path):
    """The known faults; raises ValueError naming a malformed line."""
    known = []
    if path is None or not Path(path).is_file():
        return known
    with open(path, encoding="utf-8") as f:
        for n, raw in enumerate(f, 1):
            line = raw.strip()
            if not line or line.startswith("#"):
                continue
            parts = [p.strip() for p in line.split("|")]
            if len(parts) < 4:
                raise ValueError(f"{path}:{n}: needs SAMPLE | CHECK | WHAT | ISSUE TITLE: {line}")
            sample, check, issue = parts[0], parts[1], parts[-1]
            what = " ".join("|".join(parts[2:-1]).split())
            if check not in CHECKS:
                raise ValueError(f"{path}:{n}: unknown check {check!r} (checks: {', '.join(CHECKS)})")
            if issue not in ISSUES:
                raise ValueError(f"{path}:{n}: unknown issue title {issue!r} (issues: {'; '.join(ISSUES)})")
            known.append(Known(sample, check, what, issue, n, line))
    return known


def family_of(manifest, rel):
    for fam, page in manifest_pages(manifest or {}):
        if page.get("file") == rel:
            return fam
    return None


def suggest_issue(f, manifest):
    """The issue a new fault most likely belongs to (the line to add names
    it; whoever adds it may choose another)."""
    if f.check in ("stage",):
        name = f.what.split(":", 1)[0].lower()
        if "sheet" in name or "draw" in name or "page" in name:
            return "Sheets girder side"
        if "save" in name or "open" in name:
            return "Data kept"
        return "Report chapters"
    if f.check == "second-pass":
        return "Data kept"
    if f.check in ("xlsx-verdict", "xlsx-zero-allowable") or f.what.startswith("checklist/"):
        return "Design rules"
    if f.check.startswith("xlsx") or f.what.startswith(("report/", "books/")):
        return "Report chapters"
    fam = None
    if f.check == "family-pages":
        fam = {"name": f.what}
    else:
        fam = family_of(manifest, f.what.split(" ", 1)[0])
    name = (fam or {}).get("name", "") or ""
    if any(k in name for k in ("거더", "주형", "Girder", "girder")):
        return "Sheets girder side"
    return "Sheets members and deck"


# More faults of one check on one page or sheet than this are suggested as
# one line for the page or sheet.
GROUP_LINES = 10
DETAILED = 300
LISTED = 3000
_GROUP = re.compile(r"^(.*?\.dxf )|^(.*?\.xlsx '[^']*'!)")


def grouped_lines(new):
    """(WHAT, CHECK, count, first fault) of the lines to add: a fault each,
    or a prefix line where one check has many faults on one page or sheet."""
    groups = {}
    for f in new:
        m = _GROUP.match(f.what)
        key = (f.check, (m.group(1) or m.group(2)) if m else f.what)
        groups.setdefault(key, []).append(f)
    out = []
    for (check, prefix), fs in groups.items():
        if len(fs) > GROUP_LINES and prefix != fs[0].what:
            out.append((prefix + "*", check, len(fs), fs[0]))
        else:
            out += [(f.what, check, 1, f) for f in fs]
    return sorted(out, key=lambda t: (CHECKS.index(t[1]), t[0]))


def ratchet(faults, known, manifest, known_path):
    sample = faults.sample
    mine = [k for k in known if k.sample == sample]
    seen = set()
    new = []
    per_check = {c: [0, 0] for c in CHECKS}   # found, known
    for f in faults.all():
        hit = [k for k in mine if k.matches(sample, f)]
        per_check[f.check][0] += 1
        if hit:
            per_check[f.check][1] += 1
            seen.update(id(k) for k in hit)
        else:
            new.append(f)
    gone = [k for k in mine if id(k) not in seen]

    total = len(faults.all())
    print(f"road checks of {sample}: {total} fault(s), {total - len(new)} known, {len(new)} new; "
          f"{len(gone)} known fault(s) no longer seen")
    print(f"  {'check':22s} {'found':>6s} {'known':>6s} {'new':>6s}")
    for c in CHECKS:
        found, k = per_check[c]
        if found:
            print(f"  {c:22s} {found:6d} {k:6d} {found - k:6d}")
    if new:
        print(f"\nNew faults: mend them, or add these lines to {known_path} (the issue title is a "
              f"suggestion; a line ending in * stands for more than {GROUP_LINES} faults of one page or sheet):")
        for what, check, count, f in grouped_lines(new):
            more = f"   ({count} faults)" if count > 1 else ""
            print(f"  {faults.sample} | {check} | {what} | {suggest_issue(f, manifest)}{more}")
        print(f"\nThe new faults one by one ({len(new)}"
              + (f", the first {DETAILED} with what was seen" if len(new) > DETAILED else "") + "):")
        for i, f in enumerate(new[:LISTED]):
            print(f"  {faults.line(f)}")
            if i < DETAILED:
                for d in f.details[:3]:
                    print(f"      {'/'.join(f.passes) or '-'}: {d}")
        if len(new) > LISTED:
            print(f"  ... and {len(new) - LISTED} more (the lines to add above stand for them all)")
    if gone:
        print(f"\nKnown faults no longer seen: remove these lines from {known_path}:")
        for k in gone:
            print(f"  {k.text}")
    if not new and not gone:
        print("every fault is known and every known fault is still seen")
    return 0 if not new and not gone else 1


# ---------------------------------------------------------------- main

def check_pass(pass_dir, faults, work, soffice, jobs=1, same_as=None):
    """The checks of one pass but its workbooks' (check_workbooks takes the
    first pass's).  same_as: the first pass's folder; the second pass's pages
    of the very same bytes and its workbooks are not checked again (the
    comparison with the first pass stands for them)."""
    faults.current_pass = pass_dir.name
    if not pass_dir.is_dir():
        faults.add("manifest", f"{pass_dir.name}/ missing")
        return None
    m = read_manifest(pass_dir, faults)
    if m is None:
        return None
    check_manifest_files(pass_dir, m, faults)
    check_families(m, faults)
    pages = []
    for _, page in manifest_pages(m):
        rel = page.get("file")
        if not rel or not (pass_dir / rel).is_file():
            continue
        if same_as is not None and (same_as / rel).is_file() and \
                (same_as / rel).read_bytes() == (pass_dir / rel).read_bytes():
            continue
        pages.append(page)
    check_pages(pass_dir, pages, faults, jobs)
    return m


def run(outdir, sample, known_path, soffice="soffice", work=None, jobs=1):
    outdir = Path(outdir)
    known = read_known(known_path)
    faults = Faults(sample)
    first, second = outdir / "first", outdir / "second"
    tmp = None
    if work is None:
        tmp = tempfile.mkdtemp(prefix="recalc-", dir=str(outdir))
        work = tmp
    try:
        m1 = check_pass(first, faults, Path(work) / "first", soffice, jobs)
        if (second / "manifest.json").is_file():
            try:
                m2_name = json.loads((second / "manifest.json").read_text(encoding="utf-8"))
            except ValueError:
                m2_name = None
            faults.alias = stem_alias(project_stem(m2_name), project_stem(m1))
        # The second pass is compared with the first cell by cell; its stored
        # values take the same checks, but LibreOffice runs once.
        m2 = check_pass(second, faults, Path(work) / "second", soffice, jobs, same_as=first)
        faults.current_pass = "second"
        pairs = []
        if first.is_dir() and second.is_dir():
            pairs = compare_passes(first, second, m1, m2, faults)
        # The first pass's workbooks, each read once for its own checks and
        # for the comparison with the second pass's.
        check_workbooks(first, m1, faults, Path(work) / "first", soffice, jobs,
                        second=second if second.is_dir() else None, pairs=pairs)
    finally:
        if tmp:
            shutil.rmtree(tmp, ignore_errors=True)
    return ratchet(faults, known, m1 or m2, known_path)


def main(argv=None):
    ap = argparse.ArgumentParser(description="The road's checks over velmo-road's output of one sample.")
    ap.add_argument("outdir", help="velmo-road's OUTDIR (holds first/ and second/)")
    ap.add_argument("--sample", required=True, help="the sample's name, e.g. sample-plate")
    ap.add_argument("--known", help="the known faults file")
    ap.add_argument("--soffice", default=os.environ.get("VELMO_SOFFICE") or shutil.which("soffice") or "",
                    help="LibreOffice's soffice (empty: no recalculation)")
    ap.add_argument("--jobs", type=int, default=int(os.environ.get("VELMO_ROAD_JOBS") or max(2, (os.cpu_count() or 2) // 4)),
                    help="processes that check the pages side by side")
    args = ap.parse_args(argv)
    if not Path(args.outdir).is_dir():
        print(f"check_road: no output folder {args.outdir}", file=sys.stderr)
        return 2
    try:
        return run(args.outdir, args.sample, args.known, args.soffice, jobs=max(1, args.jobs))
    except ValueError as e:
        print(f"check_road: {e}", file=sys.stderr)
        return 2


if __name__ == "__main__":
    sys.exit(main())
