"""Line figures for the picture book Calcbook12.tpl: a black-on-white canvas
with the strokes the picture scripts draw with, its PNG writer, and the
writer of a script's block of "picture" lines in the book.

Plain Python (zlib and struct), deterministic."""
import math
import os
import re
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
PICTURES = os.path.join(HERE, "..", "pictures")
BOOK = os.path.join(HERE, "..", "Calcbook12.tpl")
PT = 0.75  # pt per px


def _chunk(kind, data):
    c = kind + data
    return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = bytearray(b"\xff" * (w * h))

    def dot(self, x, y):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y * self.w + x] = 0

    def line(self, x0, y0, x1, y1, dash=0):
        x0, y0, x1, y1 = int(round(x0)), int(round(y0)), int(round(x1)), int(round(y1))
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err, n = dx + dy, 0
        while True:
            if not dash or (n // dash) % 2 == 0:
                self.dot(x0, y0)
            n += 1
            if x0 == x1 and y0 == y1:
                break
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def rect(self, x0, y0, x1, y1):
        self.line(x0, y0, x1, y0)
        self.line(x1, y0, x1, y1)
        self.line(x1, y1, x0, y1)
        self.line(x0, y1, x0, y0)

    def circle(self, cx, cy, r):
        for i in range(64):
            a0, a1 = 2 * math.pi * i / 64, 2 * math.pi * (i + 1) / 64
            self.line(cx + r * math.cos(a0), cy + r * math.sin(a0), cx + r * math.cos(a1), cy + r * math.sin(a1))

    def cross(self, cx, cy, r):
        self.line(cx - r, cy - r, cx + r, cy + r)
        self.line(cx - r, cy + r, cx + r, cy - r)

    def dim(self, x0, x1, y, tick=5, slash=3):
        """A horizontal dimension line with its end ticks."""
        self.line(x0, y, x1, y)
        for x in (x0, x1):
            self.line(x, y - tick, x, y + tick)
            self.line(x - slash, y + slash, x + slash, y - slash)

    def vdim(self, x, y0, y1, tick=5, slash=3):
        self.line(x, y0, x, y1)
        for y in (y0, y1):
            self.line(x - tick, y, x + tick, y)
            self.line(x - slash, y + slash, x + slash, y - slash)

    def png(self, path, clear_paper=False):
        """8-bit grey; with clear_paper grey with alpha, the white paper
        transparent so the cells under the picture stay readable."""
        if clear_paper:
            raw = bytearray()
            for y in range(self.h):
                raw.append(0)
                for v in self.px[y * self.w:(y + 1) * self.w]:
                    raw += bytes((v, 0 if v == 255 else 255))
            raw, colour = bytes(raw), 4
        else:
            raw = b"".join(b"\x00" + bytes(self.px[y * self.w:(y + 1) * self.w]) for y in range(self.h))
            colour = 0
        head = struct.pack(">IIBBBBB", self.w, self.h, 8, colour, 0, 0, 0)
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", head) + _chunk(b"IDAT", zlib.compress(raw, 9)) +
                    _chunk(b"IEND", b""))


def write_figures(kind, script, figures, clear_paper=False, sheet=None):
    """Draws each (name, anchor, file, draw) figure into PICTURES and puts
    their "picture" lines into the book between the marks
    "# <kind> pictures (<script>)" and "# end of <kind> pictures", in place
    where the block is there already, else at the end (after the line
    'sheet "<sheet>"' when given and the book has none)."""
    lines = ["# %s pictures (%s)" % (kind, script)]
    for name, anchor, file, draw in figures:
        c = draw()
        c.png(os.path.join(PICTURES, file), clear_paper)
        lines.append('picture "%s" %s "pictures/%s" %g %g' % (name, anchor, file, c.w * PT, c.h * PT))
    lines.append("# end of %s pictures" % kind)
    with open(BOOK, encoding="utf-8") as f:
        text = f.read()
    block = "\n".join(lines) + "\n"
    pat = re.compile(r"# %s pictures \(%s\)\n.*?# end of %s pictures\n" % (re.escape(kind), re.escape(script),
                                                                       re.escape(kind)), re.S)
    if pat.search(text):
        text = pat.sub(lambda m: block, text)
    else:
        if sheet and 'sheet "%s"' % sheet not in text:
            text += 'sheet "%s"\n' % sheet
        text += block
    with open(BOOK, "w", encoding="utf-8") as f:
        f.write(text)
