#!/usr/bin/env python3
"""Draws the two pictures of the stud chapter "8. 전단연결재" as PNG line
figures into ../pictures/ and lists them in the picture book Calcbook12.tpl
(its block between the "stud pictures" marks is replaced in place).

The chapter's sheet has every column 1.0 wide (12 px = 9 pt) and the
standard row height (15 pt = 20 px); each figure fills what its rows leave:

  전단연결재_STUD       C(r+2) to Q(r+7), 15 columns x 6 rows: a stud welded
                        on the upper flange, its shank diameter d, the shank
                        height H and the head height E dimensioned.
  전단연결재_건조수축   C(r+2) to X(r+6), 22 columns x 5 rows: the deck over
                        the girder end in plan, the shrinkage force Ncs
                        taken in at the girder end and spread over the
                        distribution width a.

Plain Python (zlib and struct), deterministic; run from any folder."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import line_figures  # noqa: E402

COL = 12   # px per column of width 1.0
ROW = 20   # px per row of 15 pt

# Letters as strokes on a 4 x 6 grid (x right, y down), enough for the labels.
GLYPHS = {
    "d": [(3, 0, 3, 6), (3, 3, 1, 3), (1, 3, 0, 4), (0, 4, 0, 5), (0, 5, 1, 6), (1, 6, 3, 6)],
    "H": [(0, 0, 0, 6), (3, 0, 3, 6), (0, 3, 3, 3)],
    "E": [(0, 0, 0, 6), (0, 0, 3, 0), (0, 3, 2, 3), (0, 6, 3, 6)],
    "N": [(0, 6, 0, 0), (0, 0, 3, 6), (3, 6, 3, 0)],
    "c": [(3, 3, 1, 3), (1, 3, 0, 4), (0, 4, 0, 5), (0, 5, 1, 6), (1, 6, 3, 6)],
    "s": [(3, 3, 0, 3), (0, 3, 0, 4.5), (0, 4.5, 3, 4.5), (3, 4.5, 3, 6), (3, 6, 0, 6)],
    "a": [(0, 3, 3, 3), (3, 3, 3, 6), (3, 6, 0, 6), (0, 6, 0, 4.5), (0, 4.5, 3, 4.5)],
}


class Canvas(line_figures.Canvas):
    def arrow(self, x0, y0, x1, y1, head=5):
        self.line(x0, y0, x1, y1)
        sx = 1 if x1 >= x0 else -1
        if y0 == y1:
            self.line(x1, y1, x1 - sx * head, y1 - head)
            self.line(x1, y1, x1 - sx * head, y1 + head)
        else:
            sy = 1 if y1 >= y0 else -1
            self.line(x1, y1, x1 - head, y1 - sy * head)
            self.line(x1, y1, x1 + head, y1 - sy * head)

    def text(self, x, y, s, scale=2.0):
        for ch in s:
            for (a, b, c, d) in GLYPHS.get(ch, []):
                self.line(x + a * scale, y + b * scale, x + c * scale, y + d * scale)
            x += 5 * scale


def stud():
    """A stud on the upper flange: 15 columns x 6 rows."""
    c = Canvas(15 * COL, 6 * ROW)
    base = 6 * ROW - 14            # top of the flange
    c.rect(10, base, 15 * COL - 11, base + 8)
    cx = 15 * COL // 2
    shank, head, top = 8, 15, 14   # half widths and the head's top
    head_h = 9
    c.rect(cx - shank, top + head_h, cx + shank, base)          # shank
    c.rect(cx - head, top, cx + head, top + head_h)             # head
    c.line(cx - shank - 3, base, cx - shank, base - 3)          # weld collar
    c.line(cx + shank + 3, base, cx + shank, base - 3)
    # d under the head, H and E at the right.
    c.dim(cx - shank, cx + shank, base - 16, 4, 2)
    c.text(cx - 4, base - 34, "d")
    xr = cx + head + 14
    c.vdim(xr, top + head_h, base, 4, 2)
    c.text(xr + 8, (top + head_h + base) // 2 - 6, "H")
    c.vdim(xr + 26, top, top + head_h, 4, 2)
    c.text(xr + 34, top - 2, "E")
    return c


def shrinkage():
    """The shrinkage force at the girder end: 22 columns x 5 rows."""
    c = Canvas(22 * COL, 5 * ROW)
    x0, x1 = 40, 22 * COL - 12
    y0, y1 = 12, 5 * ROW - 14
    # The deck in plan with the girder line and the girder end.
    c.rect(x0, y0, x1, y1)
    ym = (y0 + y1) // 2
    c.line(x0, ym, x1, ym, dash=6)
    # Ncs taken in at the girder end.
    c.arrow(6, ym, x0 - 2, ym)
    c.text(4, ym - 20, "Ncs", 1.6)
    # Spread over the distribution width a: the shear flow along the girder.
    xa = x0 + 120
    c.dim(x0, xa, y1 + 8, 4, 2)
    c.text((x0 + xa) // 2 - 4, y1 - 14, "a")
    for k in range(6):
        x = x0 + 8 + k * 20
        h = 26 - k * 4
        c.line(x, ym - h, x, ym)
    c.line(x0 + 8, ym - 26, x0 + 108, ym - 6)
    return c


def main():
    # Each figure two rows under the one before it in column BK.
    figures, row = [], 1
    for name, file, canvas in [("전단연결재_STUD", "stud-connector.png", stud()),
                               ("전단연결재_건조수축", "stud-shrinkage.png", shrinkage())]:
        figures.append((name, "BK%d" % row, file, lambda c=canvas: c))
        row += canvas.h // ROW + 2
    line_figures.write_figures("stud", "make_stud_pictures.py", figures)


if __name__ == "__main__":
    main()
