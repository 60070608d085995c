#!/usr/bin/env python3
"""Draws the pictures of the support and jack-up stiffener sheets as PNG line
figures into ../pictures/ and lists them in the picture book Calcbook12.tpl
(its block between the "stiffener pictures" marks is replaced in place).

  보강재_1단 .. 보강재_4단   column H, 14 columns x 8 rows: the girder over a
                             bearing in plan: the flange outline, the web
                             along the middle, one to four rows of stiffener
                             pairs (one plate on each face of the web) over
                             the bearing, the row spacing d and the effective
                             web strip 24 tw marked.

Plain Python (zlib and struct); run from any folder."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from line_figures import Canvas, write_figures  # noqa: E402
from make_connection_pictures import COL, ROW  # noqa: E402


def stiffener_rows(n):
    """The web in plan with n rows of stiffener pairs: 14 columns x 8 rows."""
    c = Canvas(14 * COL, 8 * ROW)
    w, h = c.w, c.h
    cy = h // 2
    # Flange outline and the web (two lines, its thickness).
    c.rect(6, cy - 70, w - 7, cy + 70)
    c.line(6, cy - 3, w - 7, cy - 3)
    c.line(6, cy + 3, w - 7, cy + 3)
    # Bearing under the rows (dashed).
    span = 26 * (n - 1)
    x0 = w // 2 - span // 2
    c.line(x0 - 30, cy - 50, x0 + span + 30, cy - 50, dash=4)
    c.line(x0 - 30, cy + 50, x0 + span + 30, cy + 50, dash=4)
    c.line(x0 - 30, cy - 50, x0 - 30, cy + 50, dash=4)
    c.line(x0 + span + 30, cy - 50, x0 + span + 30, cy + 50, dash=4)
    # The stiffener pairs: a plate of 4 px on each face, 60 px out.
    for i in range(n):
        x = x0 + 26 * i
        c.rect(x - 2, cy - 63, x + 2, cy - 4)
        c.rect(x - 2, cy + 4, x + 2, cy + 63)
    # Row spacing d over the first two rows, and the web strip 24 tw.
    if n >= 2:
        c.dim(x0, x0 + 26, cy - 80)
    c.dim(x0 - 24, x0 + span + 24, cy + 82)
    return c


FIGURES = [("보강재_%d단" % n, "CA%d" % (1 + 9 * (n - 1)), "stiffener-rows-%d.png" % n,
            (lambda n=n: stiffener_rows(n))) for n in range(1, 5)]


def main():
    write_figures("stiffener", "make_stiffener_pictures.py", FIGURES)


if __name__ == "__main__":
    main()
