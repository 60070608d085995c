#!/usr/bin/env python3
"""Draws the line figures of the report's picture book (Calcbook12.tpl):
cross sections for the effective widths, the assumed sections, the tank
loads, the wind directions and the slab load before composite action.
Plain Python (zlib only): a small raster of lines, arcs and a stroke font,
written as 8-bit grey PNG files beside this script.  Run from any folder;
it rewrites the PNGs and the picture lines of Calcbook12.tpl."""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
SCALE = 2  # pixels per point

# Stroke font on a 4 x 6 grid (x right, y up); enough for the labels.
FONT = {
    "0": [[(0, 0), (4, 0), (4, 6), (0, 6), (0, 0)]],
    "1": [[(1, 5), (2, 6), (2, 0)], [(1, 0), (3, 0)]],
    "2": [[(0, 6), (4, 6), (4, 3), (0, 3), (0, 0), (4, 0)]],
    "3": [[(0, 6), (4, 6), (4, 0), (0, 0)], [(0, 3), (4, 3)]],
    "4": [[(0, 6), (0, 3), (4, 3)], [(3, 6), (3, 0)]],
    "5": [[(4, 6), (0, 6), (0, 3), (4, 3), (4, 0), (0, 0)]],
    "6": [[(4, 6), (0, 6), (0, 0), (4, 0), (4, 3), (0, 3)]],
    "7": [[(0, 6), (4, 6), (2, 0)]],
    "8": [[(0, 0), (4, 0), (4, 6), (0, 6), (0, 0)], [(0, 3), (4, 3)]],
    "9": [[(0, 0), (4, 0), (4, 6), (0, 6), (0, 3), (4, 3)]],
    "A": [[(0, 0), (2, 6), (4, 0)], [(1, 3), (3, 3)]],
    "B": [[(0, 0), (0, 6), (3, 6), (4, 5), (3, 3), (0, 3)], [(3, 3), (4, 1), (3, 0), (0, 0)]],
    "C": [[(4, 6), (0, 6), (0, 0), (4, 0)]],
    "D": [[(0, 0), (0, 6), (3, 6), (4, 4), (4, 2), (3, 0), (0, 0)]],
    "G": [[(4, 6), (0, 6), (0, 0), (4, 0), (4, 3), (2, 3)]],
    "H": [[(0, 0), (0, 6)], [(4, 0), (4, 6)], [(0, 3), (4, 3)]],
    "L": [[(0, 6), (0, 0), (4, 0)]],
    "P": [[(0, 0), (0, 6), (4, 6), (4, 3), (0, 3)]],
    "S": [[(4, 6), (0, 6), (0, 3), (4, 3), (4, 0), (0, 0)]],
    "T": [[(0, 6), (4, 6)], [(2, 6), (2, 0)]],
    "U": [[(0, 6), (0, 0), (4, 0), (4, 6)]],
    "N": [[(0, 0), (0, 6), (4, 0), (4, 6)]],
    "Y": [[(0, 6), (2, 3), (4, 6)], [(2, 3), (2, 0)]],
    "V": [[(0, 6), (2, 0), (4, 6)]],
    "W": [[(0, 6), (1, 0), (2, 4), (3, 0), (4, 6)]],
    "b": [[(0, 6), (0, 0), (4, 0), (4, 3), (0, 3)]],
    "c": [[(4, 3), (0, 3), (0, 0), (4, 0)]],
    "f": [[(4, 6), (2, 6), (2, 0)], [(1, 3), (4, 3)]],
    "h": [[(0, 6), (0, 0)], [(0, 3), (4, 3), (4, 0)]],
    "l": [[(2, 6), (2, 0)]],
    "u": [[(0, 3), (0, 0), (4, 0), (4, 3)]],
    "v": [[(0, 3), (2, 0), (4, 3)]],
    "n": [[(0, 0), (0, 3), (4, 3), (4, 0)]],
    "s": [[(4, 3), (0, 3), (0, 2), (4, 1), (4, 0), (0, 0)]],
    "t": [[(2, 6), (2, 0), (4, 0)], [(0, 4), (4, 4)]],
    "w": [[(0, 3), (1, 0), (2, 2), (3, 0), (4, 3)]],
    "=": [[(0, 2), (4, 2)], [(0, 4), (4, 4)]],
    "-": [[(0, 3), (4, 3)]],
    "+": [[(0, 3), (4, 3)], [(2, 1), (2, 5)]],
    ".": [[(2, 0), (2, 1)]],
    "/": [[(0, 0), (4, 6)]],
    "(": [[(3, 6), (2, 4), (2, 2), (3, 0)]],
    ")": [[(1, 6), (2, 4), (2, 2), (1, 0)]],
    " ": [],
}


class Canvas:
    """A white raster in points (y down), drawn in black."""

    def __init__(self, w, h):
        self.w, self.h = int(w * SCALE), int(h * SCALE)
        self.px = bytearray(b"\xff" * (self.w * self.h))

    def dot(self, x, y, r=1):
        for dy in range(-r + 1, r):
            for dx in range(-r + 1, r):
                xx, yy = int(x) + dx, int(y) + dy
                if 0 <= xx < self.w and 0 <= yy < self.h:
                    self.px[yy * self.w + xx] = 0

    def line(self, x1, y1, x2, y2, width=1.0, dash=0):
        x1, y1, x2, y2 = x1 * SCALE, y1 * SCALE, x2 * SCALE, y2 * SCALE
        n = int(max(abs(x2 - x1), abs(y2 - y1))) + 1
        r = max(1, int(round(width * SCALE / 2)))
        for i in range(n + 1):
            if dash and (i // (dash * SCALE)) % 2:
                continue
            t = i / n
            self.dot(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t, r)

    def poly(self, pts, width=1.0, close=False):
        seq = pts + ([pts[0]] if close else [])
        for a, b in zip(seq, seq[1:]):
            self.line(a[0], a[1], b[0], b[1], width)

    def rect(self, x1, y1, x2, y2, width=1.0):
        self.poly([(x1, y1), (x2, y1), (x2, y2), (x1, y2)], width, True)

    def fill(self, x1, y1, x2, y2, step=3):
        """Hatching at 45 degrees inside a rectangle."""
        k = -(y2 - y1)
        while k < x2 - x1:
            pts = []
            for t in range(0, int((y2 - y1) * SCALE) + 1):
                y = y1 + t / SCALE
                x = x1 + k + (y - y1)
                if x1 <= x <= x2:
                    pts.append((x, y))
            if len(pts) > 1:
                self.line(pts[0][0], pts[0][1], pts[-1][0], pts[-1][1], 0.5)
            k += step

    def circle(self, cx, cy, r, width=1.0):
        n = max(12, int(r * 4))
        pts = [(cx + r * math.cos(2 * math.pi * i / n), cy + r * math.sin(2 * math.pi * i / n)) for i in range(n)]
        self.poly(pts, width, True)

    def arrow(self, x1, y1, x2, y2, width=1.0, head=5.0):
        self.line(x1, y1, x2, y2, width)
        a = math.atan2(y2 - y1, x2 - x1)
        for s in (-1, 1):
            self.line(x2, y2, x2 - head * math.cos(a + s * 0.45), y2 - head * math.sin(a + s * 0.45), width)

    def text(self, x, y, s, size=8.0, centre=True):
        """Stroke text with its baseline at y; size is the letter height."""
        k = size / 6.0
        w = len(s) * 6 * k
        x0 = x - w / 2 if centre else x
        for i, ch in enumerate(s):
            for stroke in FONT.get(ch, []):
                pts = [(x0 + (i * 6 + px) * k, y - py * k) for px, py in stroke]
                self.poly(pts, 0.6)

    def dim(self, x1, x2, y, label, size=7.0):
        """A horizontal dimension between x1 and x2 with ticks and a label."""
        self.line(x1, y, x2, y, 0.5)
        for x in (x1, x2):
            self.line(x, y - 3, x, y + 3, 0.5)
            self.line(x - 2, y + 2, x + 2, y - 2, 0.8)
        self.text((x1 + x2) / 2, y - 2, label, size)

    def vdim(self, x, y1, y2, label, size=7.0, left=False):
        """A vertical dimension between y1 and y2 at x, labelled beside it."""
        self.line(x, y1, x, y2, 0.5)
        for y in (y1, y2):
            self.line(x - 3, y, x + 3, y, 0.5)
            self.line(x - 2, y + 2, x + 2, y - 2, 0.8)
        w = len(label) * size
        self.text(x - 3 - w if left else x + 4, (y1 + y2) / 2 + size / 2, label, size, False)

    def png(self, path):
        raw = b"".join(b"\x00" + bytes(self.px[r * self.w:(r + 1) * self.w]) for r in range(self.h))

        def chunk(tag, data):
            return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

        data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 0, 0, 0, 0))
        data += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
        with open(path, "wb") as f:
            f.write(data)


def girder(c, x, top, bf, h, bl, tu=False):
    """An I girder (or, tu, a girder cased in restraint concrete) whose top
    flange's centre is at (x, top)."""
    c.line(x - bf / 2, top, x + bf / 2, top, 2)
    c.line(x, top, x, top + h, 1.2)
    c.line(x - bl / 2, top + h, x + bl / 2, top + h, 2)
    if tu:
        c.rect(x - bl / 2 - 4, top + h - 10, x + bl / 2 + 4, top + h + 6, 0.8)
        c.fill(x - bl / 2 - 4, top + h - 10, x + bl / 2 + 4, top + h + 6, 5)


def slab(c, x1, x2, top, t, haunch=None):
    c.line(x1, top, x2, top, 1.2)
    c.line(x1, top + t, x2, top + t, 1.2)
    c.line(x1, top, x1, top + t, 1.2)
    c.line(x2, top, x2, top + t, 1.2)
    for gx, half in haunch or []:
        c.poly([(gx - half - 8, top + t), (gx - half, top + t + 5), (gx + half, top + t + 5), (gx + half + 8, top + t)])


def slab_outer(tu):
    c = Canvas(300, 120)
    slab(c, 20, 290, 25, 10, None if tu else [(80, 12)])
    girder(c, 80, 40 if not tu else 35, 24, 55, 24, tu)
    girder(c, 230, 40 if not tu else 35, 24, 55, 24, tu)
    c.dim(20, 68 if not tu else 68, 12, "b1")
    c.dim(80 if tu else 100, 155, 12, "b2")
    c.dim(68, 92, 112, "bf")
    if not tu:
        c.dim(92, 100, 104, "h")
    c.line(155, 5, 155, 118, 0.4)
    return c


def slab_inner(tu):
    c = Canvas(300, 105)
    slab(c, 10, 290, 20, 10, None if tu else [(150, 12)])
    for gx in (40, 150, 260):
        girder(c, gx, 35 if not tu else 30, 24, 50, 24, tu)
    c.line(95, 5, 95, 100, 0.4)
    c.line(205, 5, 205, 100, 0.4)
    c.dim(95, 130, 10, "b1")
    c.dim(170, 205, 10, "b2")
    c.dim(138, 162, 98, "bf")
    return c


def section_girder(tu):
    c = Canvas(260, 195 if tu else 165)
    slab(c, 20, 240, 20, 14, None if tu else [(130, 20)])
    girder(c, 130, 40 if not tu else 34, 60, 100, 80, tu)
    c.dim(20, 240, 10, "W")
    c.dim(100, 160, 150 if not tu else 180, "Bl" if not tu else "b")
    c.text(230, 30, "T", 7)
    c.text(150, 95, "Tw", 7)
    c.text(70, 95, "H", 7)
    return c


def crossbeam():
    c = Canvas(280, 135)
    girder(c, 30, 20, 24, 100, 24)
    girder(c, 250, 20, 24, 100, 24)
    c.line(42, 35, 238, 35, 2)
    c.line(42, 105, 238, 105, 2)
    c.line(140, 35, 140, 105, 1.2)
    c.line(42, 30, 42, 110, 1)
    c.line(238, 30, 238, 110, 1)
    c.dim(110, 170, 25, "B1")
    c.dim(110, 170, 125, "B2")
    c.text(160, 75, "H", 7)
    return c


def bracing(inverted):
    c = Canvas(280, 135)
    girder(c, 30, 20, 24, 100, 24)
    girder(c, 250, 20, 24, 100, 24)
    c.line(42, 35, 238, 35, 1.5)
    c.line(42, 105, 238, 105, 1.5)
    if inverted:
        c.poly([(42, 105), (140, 35), (238, 105)], 1.5)
    else:
        c.poly([(42, 35), (140, 105), (238, 35)], 1.5)
    c.text(140, 128, "L", 7)
    return c


def tank_track():
    c = Canvas(270, 135)
    for x in (40, 160):
        c.rect(x, 20, x + 70, 100, 1.2)
        c.fill(x, 20, x + 70, 100, 6)
    c.dim(40, 110, 12, "B1")
    c.dim(110, 160, 12, "B2")
    c.line(240, 20, 240, 100, 0.5)
    c.text(255, 64, "L1", 7)
    c.arrow(240, 60, 240, 22, 0.5, 4)
    c.arrow(240, 60, 240, 98, 0.5, 4)
    return c


def tank_trailer():
    c = Canvas(270, 75)
    xs = [20, 80, 130, 180, 250]
    for x in xs:
        c.circle(x, 40, 6, 1)
        c.arrow(x, 8, x, 30, 0.8, 4)
    for i, lbl in enumerate(["L1", "L2", "L3", "L4"]):
        c.dim(xs[i], xs[i + 1], 66, lbl)
    c.text(20, 6, "P1", 6)
    c.text(105, 6, "P2", 6)
    c.text(215, 6, "P3", 6)
    return c


def wind(left, outward):
    """The loaded cross section with the wind on one side: from outside in
    (outward False) or from inside out, with the noise barrier."""
    c = Canvas(300, 120)
    slab(c, 40, 260, 35, 10)
    for gx in (80, 150, 220):
        girder(c, gx, 45, 20, 45, 20)
    bx = 42 if left else 258
    c.rect(bx - 2, 5, bx + 2, 35, 1.2)
    arrow_x = (10, 30) if left else (290, 270)
    if outward:
        arrow_x = (arrow_x[1], arrow_x[0])
    for y in (15, 35, 55, 75):
        c.arrow(arrow_x[0], y, arrow_x[1], y, 1.2, 5)
    c.text(150, 112, "W", 8)
    return c


def slab_load_before_composite():
    c = Canvas(300, 120)
    slab(c, 20, 280, 45, 10)
    for gx in (60, 150, 240):
        girder(c, gx, 55, 20, 45, 20)
    for x in range(30, 281, 20):
        c.arrow(x, 15, x, 42, 0.8, 4)
    c.line(20, 15, 280, 15, 1)
    c.text(150, 10, "W", 8)
    return c


def check_section(negative):
    """The composite plate girder of a checked section with the letters of
    its dimension list (H, B, Bu, Bl, Tc, Th, Tu, Tl, Tw); the negative
    moment section also shows the two layers of deck rebar and their covers
    tcu, tcl.  Sized for the columns F to R beside the nine dimension rows."""
    c = Canvas(200, 200)
    x, top, tc, th = 96, 34, 18, 8
    slab(c, 24, 168, top, tc)
    c.poly([(x - 34, top + tc), (x - 26, top + tc + th), (x + 26, top + tc + th), (x + 34, top + tc)])
    fu, tu, h, bl, tl = 52, 4, 112, 72, 6
    yf = top + tc + th
    c.rect(x - fu / 2, yf, x + fu / 2, yf + tu, 1.0)
    c.rect(x - 2, yf + tu, x + 2, yf + tu + h, 1.0)
    c.rect(x - bl / 2, yf + tu + h, x + bl / 2, yf + tu + h + tl, 1.0)
    c.dim(24, 168, 14, "B")
    c.dim(x - fu / 2, x + fu / 2, 26, "Bu")
    c.dim(x - bl / 2, x + bl / 2, yf + tu + h + tl + 12, "Bl")
    c.vdim(20, top, top + tc, "Tc", left=True)
    c.vdim(x + 44, top + tc, yf, "Th")
    c.vdim(x + 44, yf + tu, yf + tu + h, "H")
    c.text(x - fu / 2 - 14, yf + 6, "Tu", 7)
    c.text(x - bl / 2 - 14, yf + tu + h + 7, "Tl", 7)
    c.text(x - 14, yf + h / 2, "Tw", 7)
    if negative:
        for yy in (top + 4, top + tc - 4):
            for xx in range(30, 165, 12):
                c.circle(xx, yy, 1.5, 0.8)
        c.vdim(172, top, top + 4, "tcu", 6)
        c.vdim(172, top + tc - 4, top + tc, "tcl", 6)
    return c


def check_stress(negative):
    """The composite section with its neutral axes and the stress diagrams:
    before composition about the steel axis (Ysu, Ysl), after composition
    about the composite axis (Yvcu, Yvcl, Yvsu, Yvsl).  Ten rows high."""
    c = Canvas(300, 220)
    x, top, tc = 60, 20, 20
    yl = top + tc + 6
    h = 150
    slab(c, 20, 100, top, tc)
    c.rect(x - 22, yl, x + 22, yl + 4, 1.0)
    c.rect(x - 2, yl + 4, x + 2, yl + 4 + h, 1.0)
    c.rect(x - 28, yl + 4 + h, x + 28, yl + 10 + h, 1.0)
    bottom = yl + 10 + h
    if negative:
        for xx in range(26, 98, 10):
            c.circle(xx, top + 5, 1.5, 0.8)
            c.circle(xx, top + tc - 5, 1.5, 0.8)
    ns = yl + h * 0.58   # steel axis
    nv = yl + h * 0.18   # composite axis
    for y, label in ((ns, "N.A"), (nv, "N.A")):
        c.line(10, y, 290, y, 0.5, dash=3)
    c.text(12, ns - 3, "s", 6, False)
    c.text(12, nv - 3, "v", 6, False)
    # Distances before composition.
    c.vdim(112, yl, ns, "Ysu", 6)
    c.vdim(112, ns, bottom, "Ysl", 6)
    # After composition.
    c.vdim(150, top, nv, "Yvcu", 6)
    c.vdim(182, yl, nv, "Yvsu", 6)
    c.vdim(182, nv, bottom, "Yvsl", 6)
    c.vdim(214, top + tc, nv, "Yvcl", 6)
    # Stress diagrams: linear over the depth about each axis.
    x0 = 262
    c.line(x0, top, x0, bottom, 0.8)
    c.poly([(x0, ns), (x0 - 22, yl), (x0, yl)], 0.8)
    c.poly([(x0, ns), (x0 + 18, bottom), (x0, bottom)], 0.8)
    c.poly([(x0, nv), (x0 - 30, top), (x0, top)], 0.6)
    c.poly([(x0, nv), (x0 + 30, bottom), (x0, bottom)], 0.6)
    return c


# name in the picture book, file, drawer, height in rows of 15 pt
PICTURES = [
    ("슬래브유효폭_외측", "slab-width-outer.png", lambda: slab_outer(False)),
    ("슬래브유효폭_외측_좌_TU", "slab-width-outer-tu.png", lambda: slab_outer(True)),
    ("슬래브유효폭_내측", "slab-width-inner.png", lambda: slab_inner(False)),
    ("슬래브유효폭_내측_TU", "slab-width-inner-tu.png", lambda: slab_inner(True)),
    ("단면가정_거더", "section-girder.png", lambda: section_girder(False)),
    ("단면가정_거더_TU", "section-girder-tu.png", lambda: section_girder(True)),
    ("가로보제원", "crossbeam-size.png", crossbeam),
    ("단면가정_브레이싱V형", "bracing-v.png", lambda: bracing(False)),
    ("단면가정_브레이싱역V형", "bracing-inverted-v.png", lambda: bracing(True)),
    ("탱크궤도하중", "tank-track.png", tank_track),
    ("탱크트레일러하중", "tank-trailer.png", tank_trailer),
    ("풍좌_외측에서내측", "wind-left-in.png", lambda: wind(True, False)),
    ("풍좌_내측에서외측", "wind-left-out.png", lambda: wind(True, True)),
    ("풍우_외측에서내측", "wind-right-in.png", lambda: wind(False, False)),
    ("풍우_내측에서외측", "wind-right-out.png", lambda: wind(False, True)),
    ("작용하중의산정_합성전", "slab-load-before.png", slab_load_before_composite),
    ("단면검토_거더", "check-section.png", lambda: check_section(False)),
    ("단면검토_거더_부", "check-section-negative.png", lambda: check_section(True)),
    ("단면검토_응력검토", "check-stress.png", lambda: check_stress(False)),
    ("단면검토_응력검토_부", "check-stress-negative.png", lambda: check_stress(True)),
]


def main():
    out = ["# The picture book: named pictures that the report chapters copy into",
           "# their cells (CopyXLPicture).  The line figures are drawn by",
           "# pictures/make_report_pictures.py, which rewrites this file.", "", 'sheet "그림"']
    row = 1
    for name, fname, draw in PICTURES:
        c = draw()
        c.png(os.path.join(HERE, fname))
        w, h = c.w // SCALE, c.h // SCALE
        out.append('picture "%s" A%d "pictures/%s" %d %d' % (name, row, fname, w, h))
        row += int(math.ceil(h / 15.0)) + 1
    book = os.path.join(HERE, "..", "Calcbook12.tpl")
    # Other scripts keep their own marked blocks in the book (for example
    # the connection pictures): they stay as they are.
    kept = []
    if os.path.exists(book):
        keep = False
        for line in open(book, encoding="utf-8").read().splitlines():
            if line.startswith("# ") and line.endswith(".py)") and not keep:
                keep = True
            if keep:
                kept.append(line)
            if keep and line.startswith("# end of "):
                keep = False
    with open(book, "w", encoding="utf-8") as f:
        f.write("\n".join(out + kept) + "\n")


if __name__ == "__main__":
    main()
