#!/usr/bin/env python3
"""Draws the two pictures of the deck quantity picture book (Picbook2.tpl)
into data/templates/pictures: "BM_SECTION", a slab section over two girders
with its haunches, the haunch heights H1 to H8 and the widths L1 to L9 the
haunch tables list; and "BM_CROSSBEAM", a cross beam under the slab with
the haunch over it: its height h, the run 3h of each slope and the lower
width b, whose values the calculation basis writes beside the picture.

Plain Python (zlib only), run from any folder:
    data/templates/tools/draw_bm_pictures.py
"""
import os
import runpy

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
# The pixel canvas of the control bitmaps' script (zlib only).
Canvas = runpy.run_path(os.path.join(ROOT, "scripts", "draw-control-bitmaps.py"))["Canvas"]

BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
DIM = (70, 70, 70)
HAUNCH = (215, 215, 215)

# A 5 x 7 letter set for the labels (rows from the top, "#" a pixel).
GLYPHS = {
    "H": ["#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "L": ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    "h": ["#....", "#....", "#.##.", "##..#", "#...#", "#...#", "#...#"],
    "b": ["#....", "#....", "#.##.", "##..#", "#...#", "##..#", "#.##."],
    "B": ["####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."],
    "x": [".....", ".....", "#...#", ".#.#.", "..#..", ".#.#.", "#...#"],
    "+": [".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."],
    "=": [".....", ".....", "#####", ".....", "#####", ".....", "....."],
    " ": [".....", ".....", ".....", ".....", ".....", ".....", "....."],
    "1": ["..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "2": [".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"],
    "3": [".###.", "#...#", "....#", "..##.", "....#", "#...#", ".###."],
    "4": ["...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."],
    "5": ["#####", "#....", "####.", "....#", "....#", "#...#", ".###."],
    "6": [".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."],
    "7": ["#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."],
    "8": [".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."],
    "9": [".###.", "#...#", "#...#", ".####", "....#", "....#", ".###."],
}


def text(c, x, y, s, colour=BLACK):
    """Writes s centred on x with its top at y."""
    w = 6 * len(s) - 1
    x0 = x - w // 2
    for k, ch in enumerate(s):
        for j, row in enumerate(GLYPHS[ch]):
            for i, p in enumerate(row):
                if p == "#":
                    c.set(x0 + 6 * k + i, y + j, colour)


def label(c, x, y, s):
    """A text on a white ground, so that lines under it give way."""
    w = 6 * len(s) + 3
    c.rect(x - w // 2, y - 2, w, 11, WHITE)
    text(c, x, y, s)


def polyline(c, pts, colour=BLACK):
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        c.line(x0, y0, x1, y1, colour)


def fill_haunch(c, top, x0, x1, x2, x3, bottom):
    """Shades the haunch between the slab's underside (top) and the flange
    (bottom): x0 to x1 the left slope, x2 to x3 the right one."""
    for y in range(top + 1, bottom):
        t = (y - top) / float(bottom - top)
        a = int(round(x0 + (x1 - x0) * t))
        b = int(round(x3 - (x3 - x2) * t))
        for x in range(a + 1, b):
            c.set(x, y, HAUNCH)


def girder(c, x, top, bottom, half_flange):
    c.frame(x - half_flange, top, 2 * half_flange + 1, 5, BLACK)
    c.line(x, top + 5, x, bottom - 1, BLACK)
    c.frame(x - half_flange + 5, bottom, 2 * half_flange - 9, 5, BLACK)


def dimension(c, x0, x1, y, ticks_to):
    c.line(x0, y, x1, y, DIM)
    for x in (x0, x1):
        c.line(x, y - 3, x, y + 3, DIM)
        c.line(x, y, x, ticks_to, DIM)


def section():
    c = Canvas(400, 200, WHITE)
    slab_top, slab_bottom, flange = 40, 72, 84
    girders = (140, 260)
    # Slab outline with a haunch over each girder.
    pts = [(10, slab_top), (390, slab_top - 4), (390, slab_bottom - 4)]
    xs = []
    for g in reversed(girders):
        xs.append(g)
        pts += [(g + 30, slab_bottom), (g + 15, flange), (g - 15, flange), (g - 30, slab_bottom)]
    pts += [(10, slab_bottom), (10, slab_top)]
    for g in girders:
        fill_haunch(c, slab_bottom, g - 30, g - 15, g + 15, g + 30, flange)
    polyline(c, pts)
    for g in girders:
        girder(c, g, flange, 178, 34)
    # The haunch heights H1 to H8 at the haunch points, the widths L1 to L9
    # between them, measured along the top.
    points = []
    for g in girders:
        points += [g - 30, g - 15, g + 15, g + 30]
    dim_y = 22
    edges = [10] + points + [390]
    for x0, x1 in zip(edges, edges[1:]):
        dimension(c, x0, x1, dim_y, dim_y + 6)
    for k, (x0, x1) in enumerate(zip(edges, edges[1:])):
        text(c, (x0 + x1) // 2, 8, "L%d" % (k + 1))
    for k, x in enumerate(points):
        outward = -12 if k % 4 in (0, 1) else 12
        if k % 4 in (1, 2):
            text(c, x + outward, flange + 8, "H%d" % (k + 1))
        else:
            text(c, x + outward, slab_bottom - 12, "H%d" % (k + 1))
    return c


def crossbeam():
    c = Canvas(400, 240, WHITE)
    slab_top, slab_bottom, flange = 30, 70, 100
    x0, x1, x2, x3 = 100, 140, 260, 300
    fill_haunch(c, slab_bottom, x0, x1, x2, x3, flange)
    polyline(c, [(20, slab_top), (380, slab_top), (380, slab_bottom), (x3, slab_bottom), (x2, flange),
                 (x1, flange), (x0, slab_bottom), (20, slab_bottom), (20, slab_top)])
    # The cross beam: its upper flange under the haunch, web and lower flange.
    c.frame(x1 - 20, flange, x2 - x1 + 41, 6, BLACK)
    c.line(200, flange + 6, 200, 199, BLACK)
    c.frame(x1 - 20, 200, x2 - x1 + 41, 6, BLACK)
    # Haunch height h on the right, slope runs 3h and the lower width b below.
    c.line(x3, slab_bottom, 340, slab_bottom, DIM)
    c.line(x2, flange, 340, flange, DIM)
    c.line(334, slab_bottom, 334, flange, DIM)
    text(c, 346, 82, "h")
    dimension(c, x0, x1, 128, slab_bottom)
    dimension(c, x1, x2, 128, flange + 6)
    dimension(c, x2, x3, 128, slab_bottom)
    text(c, (x0 + x1) // 2, 116, "3h")
    label(c, 200, 116, "b")
    text(c, (x2 + x3) // 2, 116, "3h")
    dimension(c, x0, x3, 150, 150)
    label(c, 200, 158, "B = 3h x 2 + b")
    return c


def main():
    out = os.path.join(HERE, "..", "pictures")
    section().png(os.path.join(out, "bm-section.png"))
    crossbeam().png(os.path.join(out, "bm-crossbeam.png"))


if __name__ == "__main__":
    main()
