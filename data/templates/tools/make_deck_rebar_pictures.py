#!/usr/bin/env python3
"""Draws the two slab sections beside the design conditions of the deck
rebar design (chapter 3, "◀ 철근량 산정") as PNG line figures into
../pictures/ and lists them in the picture book Calcbook12.tpl (its block
between the "deck rebar pictures" marks is replaced in place).

Each figure stands at column D over the ten condition rows (fck .. Ø),
left of the labels at column O (30 px a row):

  철근단면_좌우  a cantilever strip: tension at the top, so the main bars
                lie near the top face; the cover d' runs from the top face
                to the bar centres, the effective depth d from the bar
                centres to the bottom face, H the whole thickness, b the
                strip width below.
  철근단면_중앙  a strip of the slab between the girders: tension at the
                bottom, the main bars near the bottom face; d' from the
                bottom face, d from the bar centres to the top face.

The letters are drawn as strokes so that the figure needs no font.
Line figures of our own drawing.  Plain Python; run from any folder."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from line_figures import Canvas, write_figures  # noqa: E402

W, H = 215, 250

# Stroke letters on a 4 x 6 grid: lists of (x0, y0, x1, y1).
LETTERS = {
    "H": [(0, 0, 0, 6), (4, 0, 4, 6), (0, 3, 4, 3)],
    "b": [(0, 0, 0, 6), (0, 6, 3, 6), (3, 6, 4, 5), (4, 5, 4, 4), (4, 4, 3, 3), (3, 3, 0, 3)],
    "d": [(4, 0, 4, 6), (4, 6, 1, 6), (1, 6, 0, 5), (0, 5, 0, 4), (0, 4, 1, 3), (1, 3, 4, 3)],
    "'": [(1, 0, 1, 2)],
}


def text(c, x, y, s, k=3):
    for ch in s:
        for x0, y0, x1, y1 in LETTERS[ch]:
            c.line(x + x0 * k, y + y0 * k, x + x1 * k, y + y1 * k)
        x += 6 * k if ch != "'" else 3 * k


def slab(top_bars):
    """The strip with its bars; top_bars puts the tension bars near the top."""
    c = Canvas(W, H)
    x0, x1, y0, y1 = 36, 160, 70, 180
    cover = 28
    c.rect(x0, y0, x1, y1)
    # Hatching of the cut concrete at the two sides of the strip, dashed.
    for x in (x0 + 6, x1 - 6):
        c.line(x, y0, x, y1, dash=4)
    bar_y = y0 + cover if top_bars else y1 - cover
    other_y = y1 - cover if top_bars else y0 + cover
    for i in range(5):
        x = x0 + 12 + i * 25
        c.circle(x, bar_y, 6)
        c.circle(x, bar_y, 2)
        c.circle(x, other_y, 4)
    # The bar level as a thin dashed line to the dimensions on the right.
    c.line(x1, bar_y, x1 + 30, bar_y, dash=3)
    # d' from the tension face to the bar centres, d to the far face, H in all.
    if top_bars:
        c.vdim(x1 + 20, y0, bar_y)
        c.vdim(x1 + 20, bar_y, y1)
        text(c, x1 + 24, y0 - 22, "d'")
        text(c, x1 + 24, (bar_y + y1) // 2 - 9, "d")
    else:
        c.vdim(x1 + 20, bar_y, y1)
        c.vdim(x1 + 20, y0, bar_y)
        text(c, x1 + 24, y1 + 6, "d'")
        text(c, x1 + 24, (y0 + bar_y) // 2 - 9, "d")
    c.line(x1, y0, x1 + 30, y0)
    c.line(x1, y1, x1 + 30, y1)
    c.line(x0 - 30, y0, x0, y0)
    c.line(x0 - 30, y1, x0, y1)
    c.vdim(x0 - 20, y0, y1)
    text(c, x0 - 34, (y0 + y1) // 2 - 9, "H")
    # The strip width b below the section.
    c.line(x0, y1, x0, y1 + 40)
    c.line(x1, y1, x1, y1 + 40)
    c.dim(x0, x1, y1 + 32)
    text(c, (x0 + x1) // 2 - 6, y1 + 40, "b")
    return c


FIGURES = [
    ("철근단면_좌우", "EK1", "deck-rebar-cantilever.png", lambda: slab(True)),
    ("철근단면_중앙", "EK12", "deck-rebar-centre.png", lambda: slab(False)),
]


def main():
    write_figures("deck rebar", "make_deck_rebar_pictures.py", FIGURES)


if __name__ == "__main__":
    main()
