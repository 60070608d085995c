#!/usr/bin/python3
"""Draws the anchorage-zone figure of the transverse tendons that the deck
ultimate-load step shows on its "정착부 보강" tab
(data/BlockDavaro/Fixing.dxf) with python3-ezdxf.

The figure is the slab end seen from the slab edge: the anchor plate
a x b centred on each tendon duct, the ducts at spacing s, the horizontal
and the vertical bursting bars T2 around the plate and the end bars T1
along the slab edge, with the labels "a", "b", "s", "T1" and "T2".  Model
units are millimetres; the lower-left corner of the slab end lies at the
origin and the figure spans 0..900 x 0..300.  The file carries fixed
metadata, so every run writes the same bytes.

Usage: scripts/draw-fixing-block.py [output file]
       (default data/BlockDavaro/Fixing.dxf)
"""
import os
import sys

import ezdxf
from ezdxf.enums import TextEntityAlignment

SLAB_W = 900.0      # the slab end shown (three duct spacings)
SLAB_T = 300.0      # slab thickness
SPACING = 300.0     # duct spacing s
PLATE_A = 230.0     # anchor plate width a
PLATE_B = 90.0      # anchor plate height b
DUCT_R = 30.0
TEXT_H = 18.0


def add_layers(doc):
    for name, colour in (("OUTLINE", 7), ("PLATE", 1), ("DUCT", 4), ("BAR_T1", 3), ("BAR_T2", 6),
                         ("DIM", 2), ("TEXT", 7)):
        doc.layers.add(name, color=colour)


def label(msp, x, y, text, layer="TEXT"):
    msp.add_text(text, height=TEXT_H, dxfattribs={"layer": layer}).set_placement(
        (x, y), align=TextEntityAlignment.MIDDLE_CENTER)


def rect(msp, x1, y1, x2, y2, layer):
    msp.add_lwpolyline([(x1, y1), (x2, y1), (x2, y2), (x1, y2)], close=True, dxfattribs={"layer": layer})


def dim_h(msp, x1, x2, y, text):
    for x in (x1, x2):
        msp.add_line((x, y - 8.0), (x, y + 8.0), dxfattribs={"layer": "DIM"})
    msp.add_line((x1, y), (x2, y), dxfattribs={"layer": "DIM"})
    label(msp, (x1 + x2) / 2.0, y + 16.0, text)


def dim_v(msp, x, y1, y2, text):
    for y in (y1, y2):
        msp.add_line((x - 8.0, y), (x + 8.0, y), dxfattribs={"layer": "DIM"})
    msp.add_line((x, y1), (x, y2), dxfattribs={"layer": "DIM"})
    label(msp, x - 20.0, (y1 + y2) / 2.0, text)


def build():
    ezdxf.options.write_fixed_meta_data_for_testing = True
    doc = ezdxf.new("R2010")
    add_layers(doc)
    msp = doc.modelspace()

    # Slab end and the end bars T1 along the top and the bottom.
    rect(msp, 0.0, 0.0, SLAB_W, SLAB_T, "OUTLINE")
    for y in (40.0, SLAB_T - 40.0):
        msp.add_line((20.0, y), (SLAB_W - 20.0, y), dxfattribs={"layer": "BAR_T1"})
    label(msp, SLAB_W + 40.0, SLAB_T - 40.0, "T1")

    yc = SLAB_T / 2.0
    for k in range(3):
        xc = SPACING / 2.0 + k * SPACING
        # Anchor plate a x b on the duct.
        rect(msp, xc - PLATE_A / 2.0, yc - PLATE_B / 2.0, xc + PLATE_A / 2.0, yc + PLATE_B / 2.0, "PLATE")
        msp.add_circle((xc, yc), DUCT_R, dxfattribs={"layer": "DUCT"})
        # Bursting bars T2: two horizontal and two vertical around the plate.
        for dy in (-PLATE_B / 2.0 - 20.0, PLATE_B / 2.0 + 20.0):
            msp.add_line((xc - PLATE_A / 2.0 - 20.0, yc + dy), (xc + PLATE_A / 2.0 + 20.0, yc + dy),
                         dxfattribs={"layer": "BAR_T2"})
        for dx in (-PLATE_A / 2.0 - 10.0, PLATE_A / 2.0 + 10.0):
            msp.add_line((xc + dx, 55.0), (xc + dx, SLAB_T - 55.0), dxfattribs={"layer": "BAR_T2"})
    label(msp, SLAB_W + 40.0, yc + PLATE_B / 2.0 + 20.0, "T2")

    # Dimensions of the first plate and of the duct spacing.
    x0 = SPACING / 2.0
    dim_h(msp, x0 - PLATE_A / 2.0, x0 + PLATE_A / 2.0, SLAB_T + 40.0, "a")
    dim_v(msp, -40.0, yc - PLATE_B / 2.0, yc + PLATE_B / 2.0, "b")
    dim_h(msp, x0, x0 + SPACING, -40.0, "s")
    return doc


def main():
    # ezdxf orders some objects by hashing: a fixed seed makes every run
    # write the same bytes.
    if os.environ.get("PYTHONHASHSEED") != "0":
        env = dict(os.environ, PYTHONHASHSEED="0")
        os.execve(sys.executable, [sys.executable] + sys.argv, env)
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data", "BlockDavaro", "Fixing.dxf")
    build().saveas(out)


if __name__ == "__main__":
    main()
