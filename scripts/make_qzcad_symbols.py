#!/usr/bin/python3
"""Writes the CAD symbol library data/BlockDavaro/QZCAD_Symbol.dxf that the
program loads into its process-wide symbol store at start, with
python3-ezdxf.  The file is generated, never edited by hand: run this
script and commit both.  It writes the same bytes on every run (fixed
header dates and ids).

Every symbol is drawn in paper millimetres at scale 1 with its insertion
point at the origin; the drawings insert it at their dimension scale (the
bar dots at 25).  Block geometry lies on layer "0", so it takes the layer
of its insert.

  CSBSEC1, CSBSEC1-NOATTR
      A bar cut by a section: a filled circle of radius 0.45 centred on the
      insertion point (a solid hatch with one circle edge).  At scale 25
      its radius is 11.25, so a dot set 11.25 beside a bar line touches it.
      The "-NOATTR" twin is what a drawing draws in place when it does not
      use blocks.
  CSBNUM1
      The mark symbol of a short mark: a circle of radius 3.5 centred at
      (3.5, 0) (the insertion point is its left end), the attribute
      "RB_NO" (mark text) centred in it at height 2.5, and "RB_DIA"
      (diameter text) left-aligned at (8, -1.25), height 2.0.
  CSNUM1-KCFIT
      The mark symbol of a longer mark: a rounded slot from (0, -3.5) to
      (12, 3.5) (half circles of radius 3.5 about (3.5, 0) and (8.5, 0)
      joined by two lines), "RB_NO" centred at (6, 0) at height 2.5, and
      "RB_DIA" left-aligned at (12.5, -1.25), height 2.0.

The model space holds one template insert per mark block, carrying
"RB_NO" and "RB_DIA" with empty values: the program copies a new insert's
attributes from it.

Usage: scripts/make_qzcad_symbols.py [output file]
       (default data/BlockDavaro/QZCAD_Symbol.dxf)
"""
import os
import sys

import ezdxf
from ezdxf.enums import TextEntityAlignment

DOT_RADIUS = 0.45
MARK_RADIUS = 3.5
NO_HEIGHT = 2.5
DIA_HEIGHT = 2.0

# (block, centre of "RB_NO", left end of "RB_DIA", template insert point)
MARK_BLOCKS = (
    ("CSBNUM1", (3.5, 0.0), (8.0, -1.25), (0.0, 0.0)),
    ("CSNUM1-KCFIT", (6.0, 0.0), (12.5, -1.25), (0.0, -20.0)),
)


def add_dot(doc, name):
    blk = doc.blocks.new(name=name)
    hatch = blk.add_hatch(color=256)
    hatch.set_solid_fill(color=256)
    path = hatch.paths.add_edge_path()
    path.add_arc((0.0, 0.0), DOT_RADIUS, 0.0, 360.0)


def add_attdefs(blk, no_at, dia_at):
    blk.add_attdef("RB_NO", no_at, dxfattribs={"height": NO_HEIGHT}).set_placement(
        no_at, align=TextEntityAlignment.MIDDLE_CENTER)
    blk.add_attdef("RB_DIA", dia_at, dxfattribs={"height": DIA_HEIGHT}).set_placement(
        dia_at, align=TextEntityAlignment.LEFT)


def add_short_mark(doc, no_at, dia_at):
    blk = doc.blocks.new(name="CSBNUM1")
    blk.add_circle((MARK_RADIUS, 0.0), MARK_RADIUS)
    add_attdefs(blk, no_at, dia_at)


def add_long_mark(doc, no_at, dia_at):
    blk = doc.blocks.new(name="CSNUM1-KCFIT")
    r = MARK_RADIUS
    left, right = (r, 0.0), (12.0 - r, 0.0)
    blk.add_arc(left, r, 90.0, 270.0)
    blk.add_arc(right, r, 270.0, 90.0)
    blk.add_line((left[0], r), (right[0], r))
    blk.add_line((left[0], -r), (right[0], -r))
    add_attdefs(blk, no_at, dia_at)


def build():
    ezdxf.options.write_fixed_meta_data_for_testing = True
    doc = ezdxf.new("R2010")
    add_dot(doc, "CSBSEC1")
    add_dot(doc, "CSBSEC1-NOATTR")
    (short_name, short_no, short_dia, _), (long_name, long_no, long_dia, _) = MARK_BLOCKS
    add_short_mark(doc, short_no, short_dia)
    add_long_mark(doc, long_no, long_dia)
    msp = doc.modelspace()
    for name, _, _, at in MARK_BLOCKS:
        ref = msp.add_blockref(name, at)
        ref.add_auto_attribs({"RB_NO": "", "RB_DIA": ""})
    return doc


def main():
    # ezdxf orders some objects by set iteration: fix the hash seed so every
    # run writes the same bytes.
    if os.environ.get("PYTHONHASHSEED") != "0":
        env = dict(os.environ, PYTHONHASHSEED="0")
        os.execve(sys.executable, [sys.executable] + sys.argv, env)
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "data", "BlockDavaro", "QZCAD_Symbol.dxf")
    build().saveas(out)


if __name__ == "__main__":
    main()
