#!/usr/bin/env python3
"""Draws the pictures of the load sheet "3.3 하중산정" of a deck designed on
its frame model as PNG line figures into ../pictures/ and lists them in the
picture book Calcbook12.tpl (its block between the "frame-model deck
pictures" marks is replaced in place).

The sheet has every column 2.0 wide (19 px) and the standard row height
(15 pt = 20 px); each figure fills the ten rows its block leaves:

  방음벽1, 방음벽2   the left noise wall on the slab edge: the wind pressure
                    on the wall, and the wall's height over the pavement
                    with the lever arm to the loaded element;
  방음벽3, 방음벽4   the same on the right edge (mirrored);
  난간1, 난간2       the railing on the left and right barrier with the
                    collision force at its top;
  방호벽1, 방호벽2   the left barrier with the collision force at its top,
                    and its height over the pavement;
  방호벽3, 방호벽4   the same on the right (mirrored).

Plain Python (zlib and struct), deterministic; run from any folder."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import line_figures  # noqa: E402

COL = 19   # px per column of width 2.0
ROW = 20   # px per row of 15 pt
W, H = 13 * COL, 9 * ROW


class Canvas(line_figures.Canvas):
    def __init__(self, w, h, mirror):
        super().__init__(w, h)
        self.mirror = mirror

    def X(self, x):
        return self.w - 1 - x if self.mirror else x

    def seg(self, x0, y0, x1, y1, dash=0):
        self.line(self.X(x0), y0, self.X(x1), y1, dash)

    def box(self, x0, y0, x1, y1):
        for a in ((x0, y0, x1, y0), (x1, y0, x1, y1), (x1, y1, x0, y1), (x0, y1, x0, y0)):
            self.seg(*a)

    def arrow_in(self, x0, x1, y, head=6):
        """A horizontal force from x0 to x1 (arrow head at x1)."""
        self.seg(x0, y, x1, y)
        s = 1 if x1 > x0 else -1
        self.seg(x1, y, x1 - s * head, y - head)
        self.seg(x1, y, x1 - s * head, y + head)

    def vdim_at(self, x, y0, y1):
        self.vdim(self.X(x), y0, y1)

    def dim_at(self, x0, x1, y):
        a, b = sorted((self.X(x0), self.X(x1)))
        self.dim(a, b, y)


def slab(c):
    """The slab edge (left of the figure) with its haunch and the pavement."""
    top, bot = 140, 160
    c.seg(10, top, W - 10, top)
    c.seg(10, bot, 150, bot)
    c.seg(150, bot, 170, bot + 12)
    c.seg(170, bot + 12, W - 10, bot + 12)
    c.seg(10, top, 10, bot)
    c.seg(70, top - 6, W - 10, top - 6, dash=4)   # pavement surface
    return top


def barrier(c, top):
    """A concrete barrier profile on the slab edge."""
    pts = [(12, top), (12, top - 45), (26, top - 45), (30, top - 25), (46, top - 12), (50, top)]
    for a, b in zip(pts, pts[1:]):
        c.seg(a[0], a[1], b[0], b[1])


def noise_wall(mirror, wind):
    c = Canvas(W, H, mirror)
    top = slab(c)
    barrier(c, top)
    c.box(16, 10, 22, top - 45)      # the wall on the barrier
    if wind:
        for y in range(16, top - 48, 14):
            c.arrow_in(70, 26, y)
    else:
        c.vdim_at(60, 10, top - 6)   # wall height over the pavement
        c.dim_at(12, 120, top + 30)  # to the loaded element
        c.seg(120, top, 120, top + 36)
    return c


def railing(mirror):
    c = Canvas(W, H, mirror)
    top = slab(c)
    barrier(c, top)
    c.seg(19, top - 45, 19, top - 100)
    c.seg(12, top - 100, 34, top - 100)
    c.arrow_in(90, 36, top - 100)    # collision force at the rail
    c.vdim_at(70, top - 100, top - 6)
    return c


def guard(mirror, force):
    c = Canvas(W, H, mirror)
    top = slab(c)
    barrier(c, top)
    if force:
        c.arrow_in(110, 28, top - 45)
    else:
        c.vdim_at(80, top - 45, top - 6)  # barrier height over the pavement
        c.vdim_at(100, top - 6, top)      # pavement
    return c


FIGURES = [
    ("방음벽1", "FA1", "fem-noise-wall-left-wind.png", lambda: noise_wall(False, True)),
    ("방음벽2", "FA11", "fem-noise-wall-left.png", lambda: noise_wall(False, False)),
    ("방음벽3", "FA21", "fem-noise-wall-right-wind.png", lambda: noise_wall(True, True)),
    ("방음벽4", "FA31", "fem-noise-wall-right.png", lambda: noise_wall(True, False)),
    ("난간1", "FA41", "fem-railing-left.png", lambda: railing(False)),
    ("난간2", "FA51", "fem-railing-right.png", lambda: railing(True)),
    ("방호벽1", "FA61", "fem-barrier-left-force.png", lambda: guard(False, True)),
    ("방호벽2", "FA71", "fem-barrier-left.png", lambda: guard(False, False)),
    ("방호벽3", "FA81", "fem-barrier-right-force.png", lambda: guard(True, True)),
    ("방호벽4", "FA91", "fem-barrier-right.png", lambda: guard(True, False)),
]

if __name__ == "__main__":
    line_figures.write_figures("frame-model deck", "make_fem_deck_pictures.py", FIGURES)
