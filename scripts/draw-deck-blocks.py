#!/usr/bin/python3
"""Draws the five standard detail blocks of the deck sheets into
data/BlockDavaro/ with python3-ezdxf:

  FixingDetail.dxf           anchorage of a transverse tendon: anchor plate,
                             duct, spiral and labels (tendon sheet)
  TU_Sequence.dxf            the five construction stages of a TU girder
                             superstructure, each a small section with its
                             caption (TU girder sheet)
  CenterReinforceDetail.dxf  lap splice of the top bars over a central
                             support, with the spacing text "C.T.C125" that
                             the sheet replaces by the deck's own spacing
  LabJointDetail.dxf         lap joint of two bars
  SpaceBarDetail.dxf         spacer chair between the top and bottom mats

Units are paper millimetres; every drawing has the lower-left corner of its
extent at the origin.  The files carry fixed metadata, so every run writes
the same bytes.

Usage: scripts/draw-deck-blocks.py [output folder]
       (default data/BlockDavaro)
"""
import math
import os
import sys

import ezdxf
from ezdxf.enums import TextEntityAlignment

TEXT_H = 2.5
SMALL_H = 2.0


class Sheet:
    """One block drawing with the few primitives the details need."""

    def __init__(self):
        self.doc = ezdxf.new("R2010")
        for name, colour in (("OUTLINE", 7), ("CONC", 8), ("BAR", 1), ("DUCT", 4), ("PLATE", 3),
                             ("HATCH", 9), ("DIM", 2), ("TEXT", 7)):
            self.doc.layers.add(name, color=colour)
        self.msp = self.doc.modelspace()

    def line(self, p1, p2, layer="OUTLINE"):
        self.msp.add_line(p1, p2, dxfattribs={"layer": layer})

    def poly(self, pts, layer="OUTLINE", close=False):
        self.msp.add_lwpolyline(pts, close=close, dxfattribs={"layer": layer})

    def rect(self, x1, y1, x2, y2, layer="OUTLINE"):
        self.poly([(x1, y1), (x2, y1), (x2, y2), (x1, y2)], layer, close=True)

    def circle(self, c, r, layer="BAR"):
        self.msp.add_circle(c, r, dxfattribs={"layer": layer})

    def arc(self, c, r, a1, a2, layer="BAR"):
        self.msp.add_arc(c, r, a1, a2, dxfattribs={"layer": layer})

    def dot(self, c, r=0.6):
        # A bar seen end-on: a small filled disc.
        hatch = self.msp.add_hatch(color=1, dxfattribs={"layer": "BAR"})
        path = hatch.paths.add_edge_path()
        path.add_arc(c, r, 0, 360)
        self.circle(c, r)

    def text(self, x, y, s, h=TEXT_H, align=TextEntityAlignment.MIDDLE_CENTER):
        self.msp.add_text(s, height=h, dxfattribs={"layer": "TEXT"}).set_placement((x, y), align=align)

    def leader(self, tip, corner, s):
        # A note with its arrow line: tip, knee and the text on the shelf.
        self.line(tip, corner, "DIM")
        end = (corner[0] + 2.0 + len(s) * TEXT_H * 0.7, corner[1])
        self.line(corner, end, "DIM")
        self.text(corner[0] + 1.0, corner[1] + 0.8, s, align=TextEntityAlignment.BOTTOM_LEFT)
        a = math.atan2(corner[1] - tip[1], corner[0] - tip[0])
        for da in (0.3, -0.3):
            self.line(tip, (tip[0] + 2.0 * math.cos(a + da), tip[1] + 2.0 * math.sin(a + da)), "DIM")

    def dim_h(self, x1, x2, y, s):
        for x in (x1, x2):
            self.line((x, y - 1.2), (x, y + 1.2), "DIM")
        self.line((x1, y), (x2, y), "DIM")
        self.text((x1 + x2) / 2.0, y + 1.0, s, SMALL_H, TextEntityAlignment.BOTTOM_CENTER)

    def dim_v(self, x, y1, y2, s):
        for y in (y1, y2):
            self.line((x - 1.2, y), (x + 1.2, y), "DIM")
        self.line((x, y1), (x, y2), "DIM")
        self.text(x - 1.0, (y1 + y2) / 2.0, s, SMALL_H, TextEntityAlignment.MIDDLE_RIGHT)

    def save(self, path):
        # The lower-left corner of the extent at the origin: shift everything.
        from ezdxf import bbox
        box = bbox.extents(self.msp)
        dx, dy = -box.extmin.x, -box.extmin.y
        for e in self.msp:
            e.translate(dx, dy, 0.0)
        self.doc.saveas(path)


def fixing_detail():
    d = Sheet()
    # Side view: slab edge, anchor plate, bearing grid, duct and spiral.
    d.rect(0.0, 0.0, 90.0, 30.0, "CONC")
    d.rect(0.0, 7.0, 2.5, 23.0, "PLATE")            # anchor plate
    d.rect(2.5, 10.0, 8.0, 20.0, "PLATE")           # trumpet head
    d.poly([(8.0, 10.0), (20.0, 13.0), (90.0, 13.0)], "DUCT")
    d.poly([(8.0, 20.0), (20.0, 17.0), (90.0, 17.0)], "DUCT")
    d.line((-6.0, 15.0), (90.0, 15.0), "BAR")     # strand
    d.rect(-6.0, 12.0, 0.0, 18.0, "PLATE")          # wedge head
    for k in range(7):                               # spiral, seen as its turns
        x = 4.0 + k * 4.0
        d.line((x, 5.0), (x + 2.0, 25.0), "BAR")
    d.dim_h(0.0, 30.0, 33.0, "SPIRAL L=300")
    d.dim_v(-9.0, 7.0, 23.0, "160")
    d.leader((1.2, 23.0), (14.0, 40.0), "ANCHOR PLATE")
    d.leader((50.0, 17.0), (56.0, 26.0), "SHEATH")
    d.leader((16.0, 25.0), (30.0, 44.0), "SPIRAL BAR")
    # Front view of the plate with the duct and the spiral around it.
    cx, cy = 115.0, 15.0
    d.rect(cx - 8.0, cy - 8.0, cx + 8.0, cy + 8.0, "PLATE")
    d.circle((cx, cy), 3.0, "DUCT")
    d.circle((cx, cy), 11.0, "BAR")
    d.dim_h(cx - 8.0, cx + 8.0, cy - 12.0, "160")
    d.text(45.0, -6.0, "측 면 도")
    d.text(cx, -6.0, "정 면 도")
    d.text(60.0, 52.0, "정착구 상세", 3.5)
    return d


def tu_stage(d, x0, number, caption, confine, turned, slab):
    """One stage: the girder (upside down when turned), its confining
    concrete and the slab, with the stage number and caption below."""
    w, h = 24.0, 14.0
    top = 26.0
    # Girder: top flange, web, bottom flange; turned over after stage 3.
    fl_top, fl_bot = (8.0, 12.0) if not turned else (12.0, 8.0)
    d.rect(x0 + w / 2 - fl_top / 2, top - 1.0, x0 + w / 2 + fl_top / 2, top, "PLATE")
    d.line((x0 + w / 2, top - 1.0), (x0 + w / 2, top - h + 1.0), "PLATE")
    d.rect(x0 + w / 2 - fl_bot / 2, top - h, x0 + w / 2 + fl_bot / 2, top - h + 1.0, "PLATE")
    if confine:
        yb = top - h - 1.0 if not turned else top - 4.0
        d.rect(x0 + w / 2 - 7.0, yb, x0 + w / 2 + 7.0, yb + 5.0, "CONC")
    if slab:
        d.rect(x0, top, x0 + w, top + 4.0, "CONC")
    # Supports of the stage.
    for x in (x0 + 2.0, x0 + w - 2.0):
        d.poly([(x, top - h - 2.0), (x - 1.5, top - h - 4.5), (x + 1.5, top - h - 4.5)], "OUTLINE", close=True)
    d.circle((x0 + w / 2, 6.0), 2.5, "DIM")
    d.text(x0 + w / 2, 6.0, str(number), SMALL_H)
    d.text(x0 + w / 2, 1.0, caption, SMALL_H)


def tu_sequence():
    d = Sheet()
    stages = (("강거더 거치", False, False, False),
              ("구속콘크리트 타설", True, False, False),
              ("거더 전도(Turnover)", True, True, False),
              ("거더 가설", True, True, False),
              ("바닥판 타설", True, True, True))
    for k, (caption, confine, turned, slab) in enumerate(stages):
        tu_stage(d, k * 36.0, k + 1, caption, confine, turned, slab)
        if k + 1 < len(stages):
            x = k * 36.0 + 27.0
            d.line((x, 20.0), (x + 6.0, 20.0), "DIM")
            d.poly([(x + 6.0, 20.0), (x + 4.0, 21.0), (x + 4.0, 19.0)], "DIM", close=True)
    d.text(84.0, 40.0, "상부구조 시공 순서", 3.5)
    return d


def center_reinforce_detail():
    d = Sheet()
    # The slab over a central support with its top bars lapped above the
    # support and the added bars between them.
    d.rect(0.0, 0.0, 120.0, 25.0, "CONC")
    d.line((60.0, -6.0), (60.0, 31.0), "DIM")                   # support line
    d.text(60.0, -9.0, "C.L OF SUPPORT", SMALL_H)
    d.line((3.0, 21.0), (75.0, 21.0), "BAR")
    d.line((45.0, 22.2), (117.0, 22.2), "BAR")
    d.line((20.0, 18.5), (100.0, 18.5), "BAR")                  # added bar
    d.line((3.0, 4.0), (117.0, 4.0), "BAR")
    for k in range(12):
        d.dot((5.0 + k * 10.0, 16.0))
        d.dot((5.0 + k * 10.0, 6.5))
    d.dim_h(45.0, 75.0, 29.0, "LAP LENGTH")
    d.dim_h(20.0, 100.0, 34.0, "보강철근 L")
    d.leader((30.0, 18.5), (30.0, -14.0), "C.T.C125")
    d.text(60.0, 42.0, "중간지점부 보강 상세", 3.5)
    return d


def lab_joint_detail():
    d = Sheet()
    # Two bars lapped side by side, hooks at their outer ends.
    d.line((0.0, 10.0), (70.0, 10.0), "BAR")
    d.line((40.0, 12.0), (110.0, 12.0), "BAR")
    d.arc((0.0, 13.0), 3.0, 180.0, 270.0)
    d.arc((110.0, 9.0), 3.0, 0.0, 90.0)
    d.dim_h(40.0, 70.0, 17.0, "La")
    d.leader((55.0, 10.0), (62.0, 2.0), "겹침이음")
    d.text(55.0, 26.0, "겹침이음 상세", 3.5)
    return d


def space_bar_detail():
    d = Sheet()
    # Spacer chair standing on the bottom mat and carrying the top mat.
    d.rect(0.0, 0.0, 80.0, 40.0, "CONC")
    d.line((5.0, 34.0), (75.0, 34.0), "BAR")
    d.line((5.0, 6.0), (75.0, 6.0), "BAR")
    for x in (20.0, 40.0, 60.0):
        d.dot((x, 32.8))
        d.dot((x, 7.2))
    d.poly([(22.0, 6.0), (28.0, 6.0), (31.0, 32.0), (49.0, 32.0), (52.0, 6.0), (58.0, 6.0)], "BAR")
    d.dim_v(-3.0, 6.0, 34.0, "H")
    d.dim_h(31.0, 49.0, 44.0, "B")
    d.leader((40.0, 32.0), (62.0, 50.0), "SPACER BAR")
    d.text(40.0, 58.0, "SPACER 상세", 3.5)
    return d


BLOCKS = (("FixingDetail.dxf", fixing_detail),
          ("TU_Sequence.dxf", tu_sequence),
          ("CenterReinforceDetail.dxf", center_reinforce_detail),
          ("LabJointDetail.dxf", lab_joint_detail),
          ("SpaceBarDetail.dxf", space_bar_detail))


def main():
    # ezdxf orders some objects by hashing: a fixed seed makes every run
    # write the same bytes.
    if os.environ.get("PYTHONHASHSEED") != "0":
        env = dict(os.environ, PYTHONHASHSEED="0")
        os.execve(sys.executable, [sys.executable] + sys.argv, env)
    ezdxf.options.write_fixed_meta_data_for_testing = True
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data", "BlockDavaro")
    os.makedirs(folder, exist_ok=True)
    for name, draw in BLOCKS:
        draw().save(os.path.join(folder, name))


if __name__ == "__main__":
    main()
