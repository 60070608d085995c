#!/usr/bin/env python3
"""The road's checker against small outputs made here: a clean one that
gives no fault, and one with a fault of every kind planted, each of which the
checker must name; then the ratchet over a known-faults file.

    python3 -B test_check_road.py        (LibreOffice's soffice on PATH for
                                          the recalculation cases)
"""

import contextlib
import io
import os
import json
import shutil
import sys
import tempfile
import unittest
import zipfile
from pathlib import Path
from xml.sax.saxutils import escape

sys.path.insert(0, str(Path(__file__).resolve().parent))
import check_road  # noqa: E402

import ezdxf  # noqa: E402

SOFFICE = os.environ.get("VELMO_SOFFICE") or shutil.which("soffice")

# ------------------------------------------------------------ small workbooks


def write_xlsx(path, sheets, formats=()):
    """A workbook written part by part, so that a formula carries the stored
    value the test chooses (as our writer stores its own results).

    sheets: {name: {"cols": [(first, last, width)], "cells": {ref: cell}}},
    cell: a number, a text, or a dict with "f" (formula), "v" (stored value),
    "t" ("n", "str", "e", "b") and "s" (index into formats, 1-based; 0 the
    default).  formats: number format codes, each with an optional font size
    as (code, size)."""
    path = Path(path)
    path.parent.mkdir(parents=True, exist_ok=True)
    names = list(sheets)
    ct = ['<?xml version="1.0" encoding="UTF-8" standalone="yes"?>',
          '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">',
          '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>',
          '<Default Extension="xml" ContentType="application/xml"/>',
          '<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>',
          '<Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>']
    for i in range(len(names)):
        ct.append(f'<Override PartName="/xl/worksheets/sheet{i + 1}.xml" '
                  'ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>')
    ct.append("</Types>")
    rels = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
            '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
            '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>'
            '</Relationships>')
    wb = ['<?xml version="1.0" encoding="UTF-8" standalone="yes"?>',
          '<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" '
          'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets>']
    wbrels = ['<?xml version="1.0" encoding="UTF-8" standalone="yes"?>',
              '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">']
    for i, n in enumerate(names):
        wb.append(f'<sheet name="{escape(n)}" sheetId="{i + 1}" r:id="rId{i + 1}"/>')
        wbrels.append(f'<Relationship Id="rId{i + 1}" Type="http://schemas.openxmlformats.org/officeDocument/2006/'
                      f'relationships/worksheet" Target="worksheets/sheet{i + 1}.xml"/>')
    wb.append("</sheets></workbook>")
    wbrels.append(f'<Relationship Id="rId{len(names) + 1}" Type="http://schemas.openxmlformats.org/officeDocument/'
                  '2006/relationships/styles" Target="styles.xml"/></Relationships>')
    fmts = [(f, 11) if isinstance(f, str) else f for f in formats]
    # The first font is the book's default, 11 points as our writer's.
    sizes = [11] + sorted({s for _, s in fmts} - {11})
    styles = ['<?xml version="1.0" encoding="UTF-8" standalone="yes"?>',
              '<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">']
    if fmts:
        styles.append(f'<numFmts count="{len(fmts)}">')
        for i, (code, _) in enumerate(fmts):
            styles.append(f'<numFmt numFmtId="{164 + i}" formatCode="{escape(code, {chr(34): "&quot;"})}"/>')
        styles.append("</numFmts>")
    styles.append(f'<fonts count="{len(sizes)}">')
    styles += [f'<font><sz val="{s}"/><name val="Calibri"/></font>' for s in sizes]
    styles.append('</fonts><fills count="2"><fill><patternFill patternType="none"/></fill>'
                  '<fill><patternFill patternType="gray125"/></fill></fills>'
                  '<borders count="1"><border/></borders>'
                  '<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>'
                  f'<cellXfs count="{len(fmts) + 1}"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/>')
    for i, (_, s) in enumerate(fmts):
        styles.append(f'<xf numFmtId="{164 + i}" fontId="{sizes.index(s)}" fillId="0" borderId="0" xfId="0" '
                      'applyNumberFormat="1" applyFont="1"/>')
    styles.append("</cellXfs></styleSheet>")
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("[Content_Types].xml", "".join(ct))
        z.writestr("_rels/.rels", rels)
        z.writestr("xl/workbook.xml", "".join(wb))
        z.writestr("xl/_rels/workbook.xml.rels", "".join(wbrels))
        z.writestr("xl/styles.xml", "".join(styles))
        for i, n in enumerate(names):
            z.writestr(f"xl/worksheets/sheet{i + 1}.xml", sheet_xml(sheets[n]))


def _ref_key(ref):
    col = "".join(ch for ch in ref if ch.isalpha())
    row = int("".join(ch for ch in ref if ch.isdigit()))
    return row, len(col), col


def sheet_xml(sheet):
    out = ['<?xml version="1.0" encoding="UTF-8" standalone="yes"?>',
           '<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">']
    if sheet.get("cols"):
        out.append("<cols>")
        for a, b, w in sheet["cols"]:
            out.append(f'<col min="{a}" max="{b}" width="{w}" customWidth="1"/>')
        out.append("</cols>")
    out.append("<sheetData>")
    rows = {}
    for ref, cell in sheet.get("cells", {}).items():
        rows.setdefault(_ref_key(ref)[0], []).append((ref, cell))
    for r in sorted(rows):
        out.append(f'<row r="{r}">')
        for ref, cell in sorted(rows[r], key=lambda rc: _ref_key(rc[0])):
            if not isinstance(cell, dict):
                cell = {"v": cell}
            s = f' s="{cell["s"]}"' if cell.get("s") else ""
            v = cell.get("v")
            t = cell.get("t") or ("n" if isinstance(v, (int, float)) else "str")
            f = f"<f>{escape(cell['f'])}</f>" if "f" in cell else ""
            if not f and t == "str":
                out.append(f'<c r="{ref}"{s} t="inlineStr"><is><t>{escape(str(v))}</t></is></c>')
                continue
            vt = "" if v is None else f"<v>{escape(str(v))}</v>"
            out.append(f'<c r="{ref}"{s} t="{t}">{f}{vt}</c>')
        out.append("</row>")
    out.append("</sheetData>")
    merges = sheet.get("merges") or []
    if merges:
        out.append(f'<mergeCells count="{len(merges)}">')
        out += [f'<mergeCell ref="{m}"/>' for m in merges]
        out.append("</mergeCells>")
    out.append("</worksheet>")
    return "".join(out)


# ------------------------------------------------------------ small sheets

BORDER = [0.0, 0.0, 841.0, 594.0]
TITLE_BLOCK = [431.0, 10.0, 831.0, 50.0]


def write_page(path, extra=None):
    """A page at 1:1 in paper mm: the border, a title block with its two
    texts and a drawing; extra(msp) plants a fault."""
    path.parent.mkdir(parents=True, exist_ok=True)
    doc = ezdxf.new()
    msp = doc.modelspace()
    msp.add_lwpolyline([(0, 0), (841, 0), (841, 594), (0, 594)], close=True)
    msp.add_lwpolyline([(25, 10), (831, 10), (831, 584), (25, 584)], close=True)
    msp.add_lwpolyline([(431, 10), (831, 10), (831, 50), (431, 50)], close=True)
    msp.add_line((591, 10), (591, 50))
    msp.add_text("시험교", dxfattribs={"height": 5}).set_placement((600, 35))
    msp.add_text("거더 일반도", dxfattribs={"height": 5}).set_placement((600, 15))
    msp.add_line((100, 100), (400, 300))
    msp.add_circle((500, 300), 50)
    msp.add_text("측면도", dxfattribs={"height": 2.5}).set_placement((100, 320))
    if extra:
        extra(doc, msp)
    doc.saveas(path)


def page_entry(file, page=1):
    return {"file": file, "page": page, "border": BORDER, "title_block": TITLE_BLOCK,
            "title_texts": ["시험교", "거더 일반도"]}


CLEAN_BOOK = {
    "검토": {
        "cols": [(1, 4, 12)],
        "cells": {
            "A1": "응력 검토",
            "A2": {"v": 120.5, "s": 1},
            "B2": {"v": 210.0, "s": 1},
            "C2": {"f": 'IF(A2<=B2,"O.K","N.G")', "v": "O.K", "t": "str"},
            "A3": {"f": "A2*2", "v": 241.0, "s": 1},
            "B3": {"f": "B2+A2", "v": 330.5, "s": 1},
            "C3": {"f": 'IF(A3<=B3,"O.K.","N.G.")', "v": "O.K.", "t": "str"},
        },
    }
}


def write_pass(folder, families, workbooks, project="/road/시험 교량.brp"):
    folder.mkdir(parents=True, exist_ok=True)
    manifest = {"project": project, "bridge_type": "판형교", "families": families,
                "workbooks": [{"file": f, "kind": f.split("/")[0].rstrip("s") if f.startswith("books") else
                               f.split("/")[0], "name": Path(f).stem} for f in workbooks],
                "stages": [], "faults": []}
    (folder / "manifest.json").write_text(json.dumps(manifest, ensure_ascii=False), encoding="utf-8")
    return manifest


def clean_pass(folder, stem="시험 교량"):
    """A pass written from the project STEM.brp: its books carry the name."""
    write_page(folder / "sheets" / "01-001.dxf")
    write_xlsx(folder / "report" / f"{stem}-1.xlsx", CLEAN_BOOK, formats=["0.00"])
    return write_pass(folder, [{"index": 1, "name": "거더 일반도", "has_members": True,
                                "pages": [page_entry("sheets/01-001.dxf")]},
                               {"index": 2, "name": "가로보 상세도", "has_members": False, "pages": []}],
                      [f"report/{stem}-1.xlsx"], project=f"/road/{stem}.brp")


def run_checks(outdir, known_text=None, sample="sample-t"):
    known = None
    if known_text is not None:
        known = Path(outdir) / "known.txt"
        known.write_text(known_text, encoding="utf-8")
    out = io.StringIO()
    with contextlib.redirect_stdout(out):
        rc = check_road.main([str(outdir), "--sample", sample] + (["--known", str(known)] if known else [])
                             + ["--soffice", SOFFICE or ""])
    return rc, out.getvalue()


def new_lines(text):
    """The fault lines (without the suggested issue) the summary asks to add."""
    lines, on = [], False
    for line in text.splitlines():
        if line.startswith("New faults"):
            on = True
            continue
        if on and line.startswith("  ") and not line.startswith("      "):
            lines.append(line.strip().rsplit(" | ", 1)[0])
        elif on and not line.strip():
            on = False
    return lines


def copy_pages(root):
    """The second pass's pages made the very bytes of the first's (ezdxf
    stamps each file with the time it was written)."""
    if (root / "second" / "sheets").is_dir():
        for f in (root / "first" / "sheets").glob("*.dxf"):
            shutil.copyfile(f, root / "second" / "sheets" / f.name)


class CleanOutput(unittest.TestCase):
    def test_a_clean_output_has_no_fault(self):
        with tempfile.TemporaryDirectory() as d:
            clean_pass(Path(d) / "first")
            # The second pass is written from the saved project.
            clean_pass(Path(d) / "second", stem="saved")
            copy_pages(Path(d))
            rc, out = run_checks(d)
            self.assertEqual(rc, 0, out)
            self.assertIn("0 fault(s)", out)


class PlantedFaults(unittest.TestCase):
    """One output with a fault of every kind; the checker must name each."""

    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="road-check-")
        root = Path(cls.tmp)
        for name in ("first", "second"):
            p = root / name
            sheets = p / "sheets"

            def outside(doc, msp):
                msp.add_line((100, 100), (100, 620), dxfattribs={"handle": None} if False else {})

            write_page(sheets / "01-001.dxf", outside)
            # A text just beyond the border, but within 3 mm of it: no fault.
            write_page(sheets / "01-002.dxf",
                       lambda doc, msp: msp.add_text("여유", dxfattribs={"height": 2}).set_placement((842, 100)))

            def in_title_block(doc, msp):
                msp.add_text("잘못 놓인 글", dxfattribs={"height": 2.5}).set_placement((450, 20))
                msp.add_line((300, 30), (500, 30))

            write_page(sheets / "01-003.dxf", in_title_block)
            write_page(sheets / "01-004.dxf",
                       lambda doc, msp: msp.add_text("$DWGNO$", dxfattribs={"height": 2.5}).set_placement((200, 200)))

            def in_block(doc, msp):
                b = doc.blocks.new("VIEW")
                b.add_line((0, 0), (10, 0))
                b.add_text("$SCALE$", dxfattribs={"height": 2.5})
                msp.add_blockref("VIEW", (835, 300))

            write_page(sheets / "02-001.dxf", in_block)
            write_page(sheets / "02-002.dxf")
            book = {
                "검토": {
                    "cols": [(1, 1, 5), (2, 6, 12)],
                    "cells": {
                        "A1": {"v": 123456.789, "s": 1},                      # too wide: ###
                        "B1": {"v": 3.25, "s": 1},                            # fits
                        "A2": {"f": "1/0", "v": "#DIV/0!", "t": "e"},
                        "B2": "σ = nan MPa",
                        "C2": {"f": "2+2", "v": 5},                           # stored 5, recalculated 4
                        "D2": {"f": "B1*2", "v": 6.5},
                        "A3": {"v": 10.0},
                        "B3": {"v": 5.0},
                        "C3": {"f": 'IF(A3<=B3,"O.K","")', "v": "", "t": "str"},   # neither O.K nor N.G
                        "A4": {"v": 10.0},
                        "B4": {"v": 0.0},
                        "C4": {"f": 'IF(A4<=B4,"O.K","N.G")', "v": "N.G", "t": "str"},  # allowable of 0
                        "F5": {"v": 1.0},
                    },
                }
            }
            if name == "second":
                book["검토"]["cells"]["F5"] = {"v": 2.0}
            write_xlsx(p / "checklist" / "검토 목록.xlsx", book, formats=["0.000"])
            # The second pass writes the same pages (ezdxf stamps every file
            # with its time), but for another byte in one page.
            if name == "second":
                for f in (root / "first" / "sheets").glob("*.dxf"):
                    shutil.copyfile(f, sheets / f.name)
                data = (sheets / "02-002.dxf").read_text(encoding="utf-8").replace("측면도", "측면돼")
                (sheets / "02-002.dxf").write_text(data, encoding="utf-8")
            # An audit error: a layer name no CAD program takes.
            bad = (sheets / "01-001.dxf").read_text(encoding="utf-8")
            bad = bad.replace("AcDbEntity\n  8\n0\n100\nAcDbCircle", "AcDbEntity\n  8\nA<B\n100\nAcDbCircle", 1)
            (sheets / "01-001.dxf").write_text(bad, encoding="utf-8")
            m = write_pass(p, [
                {"index": 1, "name": "거더 일반도", "has_members": True,
                 "pages": [page_entry(f"sheets/01-00{i}.dxf", i) for i in range(1, 5)]},
                {"index": 2, "name": "가로보 상세도", "has_members": True,
                 "pages": [page_entry("sheets/02-001.dxf"), page_entry("sheets/02-002.dxf", 2),
                           page_entry("sheets/02-003.dxf", 3)]},
                {"index": 3, "name": "받침 배치도", "has_members": True, "pages": []},
            ], ["checklist/검토 목록.xlsx"])
            m["faults"] = ["sheets: 받침 배치도 was not drawn"]
            (p / "manifest.json").write_text(json.dumps(m, ensure_ascii=False), encoding="utf-8")
        cls.rc, cls.out = run_checks(root)
        cls.lines = new_lines(cls.out)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp, ignore_errors=True)

    def assertFault(self, check, what_start):
        hits = [ln for ln in self.lines if ln.startswith(f"sample-t | {check} | {what_start}")]
        self.assertTrue(hits, f"no {check} fault on {what_start}\n{self.out}")
        return hits

    def assertNoFault(self, check, what_start):
        hits = [ln for ln in self.lines if ln.startswith(f"sample-t | {check} | {what_start}")]
        self.assertFalse(hits, self.out)

    def test_the_run_fails_on_unknown_faults(self):
        self.assertEqual(self.rc, 1, self.out)

    def test_drawing_faults(self):
        self.assertFault("dxf-audit", "sheets/01-001.dxf INVALID_LAYER_NAME #")
        self.assertFault("dxf-border", "sheets/01-001.dxf LINE #")
        self.assertNoFault("dxf-border", "sheets/01-002.dxf")
        hits = self.assertFault("dxf-title-block", "sheets/01-003.dxf")
        self.assertEqual(len(hits), 2, hits)  # the text and the line, not the block's own
        self.assertFault("dxf-placeholder", "sheets/01-004.dxf TEXT #")
        # Inside a block reference: named by the reference and the place in the block.
        self.assertFault("dxf-placeholder", "sheets/02-001.dxf INSERT #")
        self.assertFault("dxf-border", "sheets/02-001.dxf INSERT #")
        for page in ("sheets/01-002.dxf", "sheets/01-004.dxf"):
            self.assertNoFault("dxf-audit", page)
            self.assertNoFault("dxf-title-block", page)

    def test_manifest_and_family_faults(self):
        self.assertFault("manifest", "sheets/02-003.dxf missing")
        self.assertFault("family-pages", "family 03 받침 배치도 has no pages")
        self.assertNoFault("family-pages", "family 01")
        self.assertFault("stage", "sheets: 받침 배치도 was not drawn")

    def test_workbook_faults(self):
        book = "checklist/검토 목록.xlsx '검토'!"
        self.assertFault("xlsx-error", book + "A2")
        self.assertFault("xlsx-nan", book + "B2")
        self.assertFault("xlsx-width", book + "A1")
        self.assertNoFault("xlsx-width", book + "B1")
        self.assertFault("xlsx-verdict", book + "C3")
        self.assertNoFault("xlsx-verdict", book + "C4")
        self.assertFault("xlsx-zero-allowable", book + "C4")
        self.assertNoFault("xlsx-zero-allowable", book + "C3")

    @unittest.skipUnless(SOFFICE, "LibreOffice (soffice) is not installed")
    def test_recalculated_values_are_compared(self):
        book = "checklist/검토 목록.xlsx '검토'!"
        self.assertFault("xlsx-recalc", book + "C2")
        self.assertNoFault("xlsx-recalc", book + "D2")
        self.assertNoFault("xlsx-recalc", "checklist/검토 목록.xlsx not recalculated")

    def test_second_pass_differences(self):
        self.assertFault("second-pass", "sheets/02-002.dxf differs")
        self.assertNoFault("second-pass", "sheets/01-001.dxf")
        self.assertFault("second-pass", "checklist/검토 목록.xlsx '검토' cells differ")

    def test_a_fault_of_both_passes_is_named_once(self):
        lines = [ln for ln in self.lines if "| dxf-placeholder | sheets/01-004.dxf" in ln]
        self.assertEqual(len(lines), 1, self.out)


class Ratchet(unittest.TestCase):
    def setUp(self):
        self.tmp = Path(tempfile.mkdtemp(prefix="road-ratchet-"))
        for name in ("first", "second"):
            clean_pass(self.tmp / name)
            copy_pages(self.tmp)
            m = json.loads((self.tmp / name / "manifest.json").read_text(encoding="utf-8"))
            m["faults"] = ["report: chapter 3 failed", "report: chapter 4 failed"]
            (self.tmp / name / "manifest.json").write_text(json.dumps(m, ensure_ascii=False), encoding="utf-8")

    def tearDown(self):
        shutil.rmtree(self.tmp, ignore_errors=True)

    def test_known_faults_pass_and_prefixes_match(self):
        rc, out = run_checks(self.tmp, "# known\nsample-t | stage | report: chapter 3 failed | Report chapters\n"
                                       "sample-t | stage | report: chapter 4* | Report chapters\n"
                                       "other | stage | gone long ago | Report chapters\n")
        self.assertEqual(rc, 0, out)

    def test_an_unlisted_fault_fails_and_names_the_line_to_add(self):
        rc, out = run_checks(self.tmp, "sample-t | stage | report: chapter 3 failed | Report chapters\n")
        self.assertEqual(rc, 1, out)
        self.assertIn("sample-t | stage | report: chapter 4 failed | Report chapters", out)

    def test_a_known_fault_no_longer_seen_fails_and_names_the_line_to_remove(self):
        rc, out = run_checks(self.tmp, "sample-t | stage | report: chapter 3 failed | Report chapters\n"
                                       "sample-t | stage | report: chapter 4 failed | Report chapters\n"
                                       "sample-t | xlsx-error | report/x.xlsx 'A'!B1 | Report chapters\n")
        self.assertEqual(rc, 1, out)
        self.assertIn("no longer seen", out)
        self.assertIn("  sample-t | xlsx-error | report/x.xlsx 'A'!B1 | Report chapters", out)

    def test_a_malformed_known_file_stops_the_run(self):
        for bad in ("sample-t | stage | no issue\n", "sample-t | no-such-check | x | Design rules\n",
                    "sample-t | stage | x | No such issue\n"):
            with contextlib.redirect_stderr(io.StringIO()):
                rc, out = run_checks(self.tmp, bad)
            self.assertEqual(rc, 2, bad)


class LinesToAdd(unittest.TestCase):
    def test_many_faults_of_one_page_are_one_prefix_line(self):
        new = [check_road.Fault("dxf-border", f"sheets/05-002.dxf LINE #{i:X}") for i in range(30)]
        new += [check_road.Fault("dxf-border", "sheets/05-003.dxf LINE #1")]
        new += [check_road.Fault("xlsx-width", f"report/a-1.xlsx '1.1 하중'!B{i}") for i in range(1, 13)]
        new += [check_road.Fault("xlsx-width", "report/a-1.xlsx '1.2 단면'!C3")]
        lines = [(what, check, n) for what, check, n, _ in check_road.grouped_lines(new)]
        self.assertEqual(lines, [("sheets/05-002.dxf *", "dxf-border", 30),
                                 ("sheets/05-003.dxf LINE #1", "dxf-border", 1),
                                 ("report/a-1.xlsx '1.1 하중'!*", "xlsx-width", 12),
                                 ("report/a-1.xlsx '1.2 단면'!C3", "xlsx-width", 1)])
        # The prefix line written to the known faults matches each of them.
        known = check_road.Known("s", "dxf-border", "sheets/05-002.dxf *", "Sheets members and deck", 1, "")
        self.assertTrue(all(known.matches("s", f) for f in new[:30]))
        self.assertFalse(known.matches("s", new[30]))

    def test_a_family_with_members_whose_pages_were_not_written(self):
        faults = check_road.Faults("s")
        check_road.check_families({"families": [
            {"index": 4, "name": "현장이음 상세도", "has_members": True,
             "pages": [{"file": None, "page": 1, "border": None, "title_block": None, "title_texts": []}]},
            {"index": 5, "name": "가로보 상세도", "has_members": True, "pages": [page_entry("sheets/05-001.dxf")]},
        ]}, faults)
        self.assertEqual([f.what for f in faults.all()], ["family 04 현장이음 상세도 has no pages"])


class NumberText(unittest.TestCase):
    def test_formats(self):
        cases = [
            (3.14159, "0.00", "3.14"),
            (1234567.5, "#,##0.0", "1,234,567.5"),
            (-2.5, "0.000", "-2.500"),
            (-2.5, "0.0;(0.0)", "(2.5)"),
            (0.125, "0.0%", "12.5%"),
            (12.0, '0.00" mm"', "12.00 mm"),
            (12345.0, "0.00E+00", "1.23E+04"),
            (0.5, "#.##", ".5"),
            (7.0, "0.0#", "7.0"),
            (1500000.0, "#,##0,", "1,500"),
            (42.0, "General", "42"),
            (5.0, "yyyy-mm-dd", None),
        ]
        for v, fmt, text in cases:
            self.assertEqual(check_road.format_number(v, fmt), text, (v, fmt))


class ShownWidth(unittest.TestCase):
    """What LibreOffice shows as ### on this machine (measured on its PDF
    export of the road's check list and of test books): 9-point values in
    merged cells of narrow columns, General numbers that shrink."""

    def faults(self, cells, cols, merges=()):
        with tempfile.TemporaryDirectory() as d:
            path = Path(d) / "w.xlsx"
            write_xlsx(path, {"표": {"cols": cols, "cells": cells, "merges": list(merges)}},
                       formats=[("###0.000", 9), ("General", 9), ("###0", 9)])
            out = check_road.Faults("s")
            check_road.check_widths("w.xlsx", check_road.Book(path), out)
            return sorted(f.what.split("!")[1] for f in out.all())

    def test_merged_cells_of_narrow_columns(self):
        # Four columns of 1.57 characters hold "-94.312" but not "2453.829".
        cells = {"A1": {"v": -94.312, "s": 1}, "E1": {"v": 2453.829, "s": 1}, "I1": {"v": 330.423, "s": 1}}
        self.assertEqual(self.faults(cells, [(1, 12, 1.5703125)], ["A1:D1", "E1:H1", "I1:L1"]), ["E1"])

    def test_general_drops_decimals_and_goes_over_to_exponents(self):
        cells = {"A1": {"v": 0.25, "s": 2},        # shows 0
                 "B1": {"v": 126.7, "s": 2},       # 127 needs more than 2.71 characters
                 "C1": {"v": 123456.0, "s": 2},    # 1E+05 in 5 characters
                 "D1": {"v": 2000.0, "s": 3}}      # ###0 keeps every digit: ###
        self.assertEqual(self.faults(cells, [(1, 1, 2.0), (2, 2, 2.7109375), (3, 3, 5.0), (4, 4, 2.7109375)]),
                         ["B1", "D1"])


class OneReading(unittest.TestCase):
    """The checks read each file as few times as they can: these readings
    must give what the full ones give."""

    def test_a_page_the_plain_loader_refuses_is_read_by_the_recover_loader(self):
        with tempfile.TemporaryDirectory() as d:
            d = Path(d)
            write_page(d / "sheets/01-001.dxf", lambda doc, msp: msp.add_line((-50, 100), (100, 100)))
            text = (d / "sheets/01-001.dxf").read_text(encoding="utf-8")
            (d / "sheets/01-001.dxf").write_text(text[:text.rindex("  0\nEOF")], encoding="utf-8")
            (d / "sheets/01-002.dxf").write_text("hello", encoding="utf-8")
            for rel, check, what in (("sheets/01-001.dxf", "dxf-border", "sheets/01-001.dxf LINE #"),
                                     ("sheets/01-002.dxf", "dxf-audit", "sheets/01-002.dxf unreadable")):
                out = check_road.Faults("s")
                check_road.check_dxf(d, page_entry(rel), out)
                self.assertEqual([f.check for f in out.all()], [check], rel)
                self.assertTrue(out.all()[0].what.startswith(what), out.all()[0].what)

    def test_a_book_read_once_holds_its_formulas_and_their_stored_values(self):
        book = {"표": {"cols": [(1, 4, 12)], "cells": {
            "A1": "제목", "B1": 2.5, "C1": {"v": 45000.0, "s": 1},
            "A2": {"f": "B1*2", "v": 5.0},
            "B2": {"f": 'IF(B1>0,"O.K","N.G")', "v": "O.K", "t": "str"},
            "C2": {"f": "B1>0", "v": 1, "t": "b"},
            "D2": {"f": "1/0", "v": "#DIV/0!", "t": "e"},
            "A3": {"f": "C1+1", "v": 45001.0, "s": 1},       # a date
            "B3": {"f": "B1*3"},                             # no stored value
        }}, "둘째": {"cells": {"A1": {"f": "'표'!B1", "v": 2.5}}}}
        with tempfile.TemporaryDirectory() as d:
            path = Path(d) / "w.xlsx"
            write_xlsx(path, book, formats=["yyyy-mm-dd"])
            once = check_road.Book(path)
            formulas, values = check_road.load_book(path, False), check_road.load_book(path, True)
            self.assertEqual(once.values.sheetnames, values.sheetnames)
            for name in values.sheetnames:
                for got, want in ((once.formulas[name], formulas[name]), (once.values[name], values[name])):
                    self.assertEqual([(c.coordinate, repr(c.value)) for row in got.iter_rows() for c in row],
                                     [(c.coordinate, repr(c.value)) for row in want.iter_rows() for c in row], name)
            self.assertEqual(once.values["표"]["B2"].value, "O.K")
            self.assertEqual(once.values["표"].cell(row=2, column=1).value, 5.0)
            self.assertEqual([ws.title for ws in once.values.worksheets], ["표", "둘째"])

    def test_books_of_the_same_cells_but_for_their_time_and_picture_names(self):
        with tempfile.TemporaryDirectory() as d:
            d = Path(d)
            write_xlsx(d / "a.xlsx", CLEAN_BOOK)

            def variant(name, change):
                with zipfile.ZipFile(d / "a.xlsx") as z, zipfile.ZipFile(d / name, "w") as out:
                    parts = {n: z.read(n) for n in z.namelist()}
                    parts["docProps/core.xml"] = b"<cp:coreProperties xmlns:cp='x'>1</cp:coreProperties>"
                    parts["xl/drawings/drawing1.xml"] = b"<xdr:wsDr xmlns:xdr='x' descr='drawing10.png'/>"
                    change(parts)
                    for n, data in parts.items():
                        out.writestr(n, data)
                return d / name

            base = variant("b.xlsx", lambda parts: None)

            def stamp(parts):
                parts["docProps/core.xml"] = b"<cp:coreProperties xmlns:cp='x'>2</cp:coreProperties>"
                parts["xl/drawings/drawing1.xml"] = b"<xdr:wsDr xmlns:xdr='x' descr='drawing60.png'/>"

            def cell(parts):
                parts["xl/worksheets/sheet1.xml"] = parts["xl/worksheets/sheet1.xml"].replace(b"120.5", b"120.6")

            def broken(parts):
                parts["xl/drawings/drawing1.xml"] = b"<xdr:wsDr"

            def more(parts):
                parts["xl/media/image1.png"] = b"png"

            for name, change, same in (("c.xlsx", stamp, True), ("d.xlsx", cell, False),
                                       ("e.xlsx", broken, False), ("f.xlsx", more, False)):
                self.assertEqual(check_road.same_cells(base, variant(name, change)), same, name)
            self.assertFalse(check_road.same_cells(base, d / "missing.xlsx"))


if __name__ == "__main__":
    unittest.main()
