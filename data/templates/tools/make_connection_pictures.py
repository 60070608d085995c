#!/usr/bin/env python3
"""Draws the pictures of the cross-beam connection sheet as PNG line figures
into ../pictures/ and lists them in the picture book Calcbook12.tpl (its
block between the "connection pictures" marks is replaced in place).

Each figure is sized to the rows and columns its block leaves free on the
connection sheet (columns 1.0 wide = 12 px = 9 pt, rows 22.5 pt = 30 px),
so that the dimension cells the writers fill stand on its dimension lines:

  Guesset_상하부1..3    D(h+13), 10 columns x 9 rows: the top dimension
                        line at the top edge (under the cell of row h+12,
                        H..K), the left / centre / right dimension line at
                        the foot of the first row (cells F..H, I..J, K..M);
                        below them the flange with its connection plates
                        (1: one plate over the full width, 2: two inner
                        plates, 3: one plate and two inner plates) and the
                        bolt pattern.
  CROSSBEAM연결_상부/하부/하부2
                        D(R+7), 16 columns x 12 rows: the flange splice in
                        plan with its bolt lines, in section the splice
                        plates (상부: one plate over, two under; 하부: two
                        plates over and two under; 하부2: two over and one
                        full-width plate under).
  CROSSBEAM연결_복부    E(R+1), 29 columns x 9 rows: the web splice with its
                        bolt rows and the stress triangle at the right.
  CROSSBEAM연결_응력검토 C(R+32), 22 columns x 10 rows: one splice plate
                        with its bolt rows and the height dimensions.

Plain Python (zlib and struct); run from any folder."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from line_figures import Canvas, write_figures  # noqa: E402

COL = 12   # px per column of width 1.0
ROW = 30   # px per row of 22.5 pt


def gusset(kind):
    """Flange connection to the gusset, from column D: 10 columns, 9 rows."""
    c = Canvas(10 * COL, 9 * ROW)
    x = lambda col: (ord(col) - ord("D")) * COL  # left edge of a column
    # Top dimension under H..K: the whole plate from F to the end of M.
    c.dim(x("F"), x("N") - 1, 2)
    # Left F..H | centre I..J | right K..M at the foot of the first row.
    y = ROW - 4
    for a, b in (("F", "I"), ("I", "K"), ("K", "N")):
        c.dim(x(a), x(b) - 1, y)
    # The flange in section with its plates.
    fy = 2 * ROW
    c.rect(x("E"), fy, x("N") - 1, fy + 10)
    if kind in (1, 3):  # one plate over the full width
        c.rect(x("F"), fy - 9, x("N") - 1, fy - 1)
    if kind in (2, 3):  # two inner plates, left and right of the centre strip
        c.rect(x("F"), fy + 11, x("I") - 2, fy + 19)
        c.rect(x("K") + 1, fy + 11, x("N") - 1, fy + 19)
    # Plan: the gusset and the flange end with two bolt columns each side.
    py0, py1 = 3 * ROW + 10, 9 * ROW - 8
    c.rect(x("F"), py0, x("N") - 1, py1)
    c.line(x("E"), (py0 + py1) // 2, x("N") + 6, (py0 + py1) // 2, dash=6)
    for col in ("G", "H", "K", "L"):
        for k in range(3):
            c.circle(x(col) + COL // 2, py0 + 25 + k * ((py1 - py0 - 50) // 2), 4)
    return c


def flange_splice(top, bottom):
    """Flange splice, from column D: 16 columns x 12 rows.  top/bottom: the
    splice plates over and under the flange (1 full width, 2 inner pair)."""
    c = Canvas(16 * COL, 12 * ROW)
    w = c.w
    # Plan: the two flange ends meet at the centre with the gap.
    gap = 6
    y0, y1 = 14, 6 * ROW
    c.rect(10, y0, w // 2 - gap, y1)
    c.rect(w // 2 + gap, y0, w - 10, y1)
    c.rect(30, y0 - 6, w - 30, y1 + 6)  # the splice plate
    c.line(10, (y0 + y1) // 2, w - 10, (y0 + y1) // 2, dash=6)  # web line
    for side in (-1, 1):
        for i in range(2):
            bx = w // 2 + side * (22 + i * 26)
            for k in range(4):
                by = y0 + 20 + k * ((y1 - y0 - 40) // 3)
                if abs(by - (y0 + y1) // 2) > 10:
                    c.circle(bx, by, 5)
    c.dim(30, w - 30, y1 + 22)
    # Section: the flange with the web below its centre and the plates.
    sy = 8 * ROW
    c.rect(10, sy, w - 10, sy + 12)
    c.rect(w // 2 - 4, sy + 12, w // 2 + 4, 12 * ROW - 4)
    def plates(count, y, h):
        if count == 1:
            c.rect(10, y, w - 10, y + h)
        else:
            c.rect(10, y, w // 2 - 10, y + h)
            c.rect(w // 2 + 10, y, w - 10, y + h)
    plates(top, sy - 11, 9)
    plates(bottom, sy + 14, 9)
    return c


def web_splice():
    """Web splice, from column E: 29 columns x 9 rows."""
    c = Canvas(29 * COL, 9 * ROW)
    x = lambda n: n * COL  # n columns right of E
    y0, y1 = ROW + 6, 8 * ROW
    # The two webs (E..O on the sheet's dimension line A), gap in the middle.
    c.dim(x(1), x(5), 6)
    c.rect(x(0), y0, x(5) - 3, y1)
    c.rect(x(5) + 3, y0, x(10), y1)
    c.rect(x(1), y0 + 14, x(9), y1 - 14)  # splice plate
    for cx in (x(2), x(3), x(7), x(8)):
        for k in range(5):
            c.circle(cx, y0 + 28 + k * ((y1 - y0 - 56) // 4), 4)
    c.vdim(x(10) + 10, y0, y1)
    # The stress triangle beside the bolt rows (f1 at the edge, 0 at ho).
    t0 = x(19)
    c.line(t0, y0, t0, y1)
    c.line(t0, y0, t0 + x(6), y0)
    c.line(t0 + x(6), y0, t0, (y0 + y1) // 2)
    c.line(t0, (y0 + y1) // 2, t0 - x(6), y1)
    c.line(t0 - x(6), y1, t0, y1)
    c.vdim(x(27), y0, (y0 + y1) // 2)
    return c


def splice_stress():
    """One web splice plate, from column C: 22 columns x 10 rows."""
    c = Canvas(22 * COL, 10 * ROW)
    y0, y1 = 6, 10 * ROW - 6
    c.rect(COL * 2, y0, COL * 10, y1)                    # the web
    c.rect(COL * 3, y0 + 24, COL * 9, y1 - 24)           # the plate
    for cx in (COL * 4, COL * 5, COL * 7, COL * 8):
        for k in range(5):
            c.circle(cx, y0 + 42 + k * ((y1 - y0 - 84) // 4), 4)
    c.vdim(COL * 13, y0, y1)
    c.vdim(COL * 16, y0 + 24, y1 - 24)
    c.line(COL * 2, (y0 + y1) // 2, COL * 20, (y0 + y1) // 2, dash=6)
    return c


FIGURES = [
    ("Guesset_상하부1", "D1", "guesset-1.png", lambda: gusset(1)),
    ("Guesset_상하부2", "D12", "guesset-2.png", lambda: gusset(2)),
    ("Guesset_상하부3", "D23", "guesset-3.png", lambda: gusset(3)),
    ("CROSSBEAM연결_상부", "P1", "crossbeam-joint-upper.png", lambda: flange_splice(1, 2)),
    ("CROSSBEAM연결_하부", "P15", "crossbeam-joint-lower.png", lambda: flange_splice(2, 2)),
    ("CROSSBEAM연결_하부2", "P29", "crossbeam-joint-lower2.png", lambda: flange_splice(2, 1)),
    ("CROSSBEAM연결_복부", "AH1", "crossbeam-joint-web.png", web_splice),
    ("CROSSBEAM연결_응력검토", "AH12", "crossbeam-joint-web-plate.png", splice_stress),
]


def main():
    write_figures("connection", "make_connection_pictures.py", FIGURES, sheet="그림")


if __name__ == "__main__":
    main()
