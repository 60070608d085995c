#!/usr/bin/env python3
"""Draws the pictures of the fatigue chapter (9.1) as PNG line figures into
../pictures/ and lists them in the picture book Calcbook12.tpl (its block
between the "serviceability pictures" marks is replaced in place).

Each figure takes the twelve rows below its check-section heading, from
column G (30 px a row):

  사용성검토_단면1  a girder in positive bending (sections 1 and 3): deck,
                    upper flange, web with a vertical stiffener, a
                    horizontal stiffener and the cross-beam gusset near
                    the bottom, lower flange; the details 1 to 4 marked
                    by numbered circles (1 flange-to-web weld at the
                    bottom, 2 lower end of the vertical stiffener weld,
                    3 end of the horizontal stiffener weld, 4 gusset
                    weld end).
  사용성검토_단면2  the same girder over a support (section 2): the support
                    stiffener, the horizontal stiffener near the top and
                    studs on the tension flange; details 1 (upper
                    flange-to-web weld), 2 (support stiffener weld end),
                    3 (horizontal stiffener weld end), 4 (tension flange
                    next to the studs).

Line figures of our own drawing.  Plain Python; run from any folder."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from line_figures import Canvas, write_figures  # noqa: E402

W, H = 300, 330

# Seven-segment digits: segments a b c d e f g.
DIGITS = {1: "bc", 2: "abged", 3: "abgcd", 4: "fgbc"}


def digit(c, x, y, n, s=6):
    seg = {"a": (0, 0, 1, 0), "b": (1, 0, 1, 1), "c": (1, 1, 1, 2), "d": (0, 2, 1, 2),
           "e": (0, 1, 0, 2), "f": (0, 0, 0, 1), "g": (0, 1, 1, 1)}
    for k in DIGITS[n]:
        x0, y0, x1, y1 = seg[k]
        c.line(x + x0 * s, y + y0 * s, x + x1 * s, y + y1 * s)


def mark(c, x, y, n, lx, ly):
    """A numbered circle at (lx, ly) with a leader to the detail at (x, y)."""
    c.circle(lx, ly, 10)
    digit(c, lx - 3, ly - 6, n)
    c.line(x, y, lx + (10 if x > lx else -10), ly)
    c.circle(x, y, 2)


def girder(support):
    c = Canvas(W, H)
    cx, top, bot = 130, 60, 290
    # Deck slab over the girder (studs on the flange over a support).
    c.rect(20, 20, 240, 50)
    c.rect(cx - 50, top - 10, cx + 50, top)     # upper flange
    c.rect(cx - 60, bot, cx + 60, bot + 12)     # lower flange
    c.line(cx - 4, top, cx - 4, bot)            # web
    c.line(cx + 4, top, cx + 4, bot)
    if support:
        for x in (cx - 30, cx, cx + 30):        # studs
            c.line(x, top - 10, x, 30)
            c.line(x - 4, 30, x + 4, 30)
        c.rect(cx + 4, top + 6, cx + 40, bot - 6)      # support stiffener
        c.rect(cx - 40, top + 40, cx - 4, top + 46)    # horizontal stiffener near the top
        mark(c, cx - 4, top, 1, 30, 90)
        mark(c, cx + 40, bot - 6, 2, 220, 270)
        mark(c, cx - 40, top + 43, 3, 30, 140)
        mark(c, cx + 30, top - 10, 4, 220, 90)
    else:
        c.rect(cx + 4, top + 10, cx + 36, bot - 20)    # vertical stiffener
        c.rect(cx - 40, top + 70, cx - 4, top + 76)    # horizontal stiffener
        c.rect(cx - 60, bot - 45, cx - 4, bot - 35)    # cross-beam gusset
        mark(c, cx - 4, bot, 1, 30, 310)
        mark(c, cx + 36, bot - 20, 2, 220, 250)
        mark(c, cx - 40, top + 73, 3, 30, 130)
        mark(c, cx - 60, bot - 40, 4, 30, 210)
    return c


FIGURES = [
    ("사용성검토_단면1", "DA1", "fatigue-section1.png", lambda: girder(False)),
    ("사용성검토_단면2", "DA16", "fatigue-section2.png", lambda: girder(True)),
]


def main():
    write_figures("serviceability", "make_serviceability_pictures.py", FIGURES)


if __name__ == "__main__":
    main()
