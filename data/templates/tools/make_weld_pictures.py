#!/usr/bin/env python3
"""Draws the pictures of the weld chapter (sheet "5.2 용접부 검토") as PNG
line figures into ../pictures/ and lists them in the picture book
Calcbook12.tpl (its block between the "weld pictures" marks is replaced in
place).

The weld sheet has columns of width 2.0 (19 px) and rows of 22.5 pt
(30 px); each figure is sized to the cells its block leaves free, so that
the label cells the writer fills stand on the figure's dimension lines:

  용접부응력검토1  B(R), 10 columns x 7 rows: a girder section with the
                  neutral axis; "tu" F(R) beside the upper flange's
                  thickness, "s" B(R+1) at the end of the leader to the upper
                  fillet weld, "Yvsu" H..I(R+2) and "Yvsl" H..I(R+4) right of
                  the two height dimensions from the neutral axis, "tl"
                  B(R+5) left of the lower flange's thickness, "B" D(R+6)
                  under the lower flange's width.
  용접부응력검토   B(R+8), 5 columns x 3 rows: one fillet weld between web
                  and flange; its two legs s: "s" E..F(R+9) over the
                  horizontal leg, "s" B(R+10) left of the vertical leg.
  필렛용접         C(r1), 9 columns x 6 rows: a support stiffener on the web
                  in plan with the four fillet welds and the throat a; the
                  size s in I(r2) at the end of the leader.
  용접검토         C(r1), 9 columns x 6 rows: the same with a full
                  penetration weld; the thickness halves (T - 2)/2 in G(r2)
                  (right-aligned) and the root 2 in I(r2).

The paper of each PNG is transparent (grey with alpha) so that the label
cells under a picture show through.  Plain Python (zlib and struct); run
from any folder."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from line_figures import Canvas, write_figures  # noqa: E402

COL = 19   # px per column of width 2.0
ROW = 30   # px per row of 22.5 pt


def fillet(c, x, y, sx, sy, leg):
    """A fillet weld in the corner (x, y), its legs going sx and sy (+1/-1)."""
    c.line(x, y, x + sx * leg, y)
    c.line(x, y, x, y + sy * leg)
    c.line(x + sx * leg, y, x, y + sy * leg)


def weld_stress_section():
    c = Canvas(10 * COL, 7 * ROW)
    web0, web1 = 36, 44
    # Upper flange, its thickness on the left of F.
    top, ut = 12, 26
    c.rect(6, top, 74, ut)
    c.vdim(78, top, ut, 3)
    # Lower flange above row R+6, its thickness right of B.
    lt, bot = 5 * ROW + 4, 5 * ROW + 18
    c.rect(22, lt, 58, bot)
    c.vdim(20, lt, bot, 3)
    c.dim(22, 58, 6 * ROW + 4)
    c.line(22, bot, 22, 6 * ROW + 8)
    c.line(58, bot, 58, 6 * ROW + 8)
    # Web and the two pairs of fillet welds.
    c.line(web0, ut, web0, lt)
    c.line(web1, ut, web1, lt)
    for x, sx in ((web0, -1), (web1, 1)):
        fillet(c, x, ut, sx, 1, 5)
        fillet(c, x, lt, sx, -1, 5)
    # Leader from the upper weld to "s" in B(R+1).
    c.line(web0 - 4, ut + 4, 16, ROW + 15)
    c.line(2, ROW + 15, 16, ROW + 15)
    # Neutral axis and the heights above and below it, labels in H..I.
    na = 3 * ROW + 15
    for x in range(0, 8 * COL, 12):
        c.line(x, na, x + 6, na)
    c.line(74, top, 8 * COL - 16, top)
    c.line(58, bot, 8 * COL - 16, bot)
    c.vdim(7 * COL - 8, top, na, 4)
    c.vdim(7 * COL - 8, na, bot, 4)
    return c


def weld_size():
    c = Canvas(5 * COL, 3 * ROW)
    web0, web1 = 40, 52
    flange = 2 * ROW + 16
    leg = 28
    c.line(web0, 0, web0, flange)
    c.line(web1, 0, web1, flange)
    c.line(4, flange, 5 * COL - 1, flange)
    c.line(4, 3 * ROW - 2, 5 * COL - 1, 3 * ROW - 2)
    fillet(c, web1, flange, 1, -1, leg)
    # Horizontal leg under "s" in E..F, vertical leg right of "s" in B.
    c.dim(web1, web1 + leg, ROW + 26, 3)
    c.vdim(22, flange - leg, flange, 3)
    c.line(22, flange - leg, web0, flange - leg)
    return c


def stiffener_plan(full):
    c = Canvas(9 * COL, 6 * ROW)
    w0, w1 = 4 * ROW, 4 * ROW + 12          # the web in plan
    s0, s1 = 3 * COL + 2, 6 * COL          # the stiffener's thickness (F..H)
    c.line(0, w0, 9 * COL - 1, w0)
    c.line(0, w1, 9 * COL - 1, w1)
    c.rect(s0, 2 * ROW + 4, s1, w0)
    c.rect(s0, w1, s1, 6 * ROW - 4)
    if not full:
        leg = 10
        for x, sx in ((s0, -1), (s1, 1)):
            fillet(c, x, w0, sx, -1, leg)
            fillet(c, x, w1, sx, 1, leg)
        # The throat a of the upper right weld.
        c.line(s1, w0, s1 + leg // 2, w0 - leg // 2)
        # Leader from that weld to the size s in I(r2).
        c.line(s1 + leg // 2, w0 - leg, 6 * COL + 4, ROW + 26)
        c.line(6 * COL + 4, ROW + 26, 7 * COL - 2, ROW + 26)
    else:
        half = (s1 - s0 - 4) // 2
        r0, r1 = s0 + half, s0 + half + 4
        # The grooves of both faces down to the root.
        for y0, sy in ((w0, -1), (w1, 1)):
            c.line(s0, y0 + sy * 14, r0, y0)
            c.line(s1, y0 + sy * 14, r1, y0)
        # The halves ending at G's right edge, the root 2 led to I(r2).
        c.dim(s0, r0, ROW + 26, 3)
        c.dim(r0, r1, ROW + 26, 3)
        c.line(r1, ROW + 26, 6 * COL + 4, ROW + 26)
        c.line(6 * COL + 4, ROW + 26, 7 * COL - 2, ROW + 26)
        for x in (s0, r0, r1):
            c.line(x, ROW + 22, x, 2 * ROW + 4)
    return c


FIGURES = [
    ("용접부응력검토1", "BA1", "weld-stress-section.png", weld_stress_section),
    ("용접부응력검토", "BA10", "weld-size.png", weld_size),
    ("필렛용접", "BA15", "weld-stiffener-fillet.png", lambda: stiffener_plan(False)),
    ("용접검토", "BA23", "weld-stiffener-full.png", lambda: stiffener_plan(True)),
]


def main():
    # Grey with alpha: the paper is transparent, so the label cells under
    # the pictures stay readable.
    write_figures("weld", "make_weld_pictures.py", FIGURES, clear_paper=True)


if __name__ == "__main__":
    main()
