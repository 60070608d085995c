#!/usr/bin/env python3
"""Draws the bitmaps of the dialog controls into data/res/<id>.png: option
tree marks, check-mark button marks, tree strips, thumbnail placeholders,
caption buttons, the load-layout picture of the design-condition grid, the
span picture of the span layout step, the girder-height button, the tendon
curve shapes, the variable-depth shape buttons, the main-bar option pictures
and the program's picture beside the file dialogs.

Plain Python (zlib only), so that the pictures can be drawn again anywhere:
    scripts/draw-control-bitmaps.py [data/res]
"""
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import popup_pictures  # noqa: E402

BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
FACE = (236, 233, 216)
SHADOW = (172, 168, 153)
DARK = (64, 64, 64)
GREY = (192, 192, 192)   # transparent colour of strip 12183
RED = (255, 0, 0)        # transparent colour of strip 12162
BLUE = (40, 80, 170)
GREEN = (30, 140, 50)
CROSS = (190, 30, 30)
YELLOW = (235, 200, 80)
STEEL = (90, 110, 140)


class Canvas:
    def __init__(self, w, h, bg):
        self.w, self.h = w, h
        self.px = [[bg for _ in range(w)] for _ in range(h)]

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def rect(self, x, y, w, h, c):
        for j in range(y, y + h):
            for i in range(x, x + w):
                self.set(i, j, c)

    def frame(self, x, y, w, h, c):
        self.rect(x, y, w, 1, c)
        self.rect(x, y + h - 1, w, 1, c)
        self.rect(x, y, 1, h, c)
        self.rect(x + w - 1, y, 1, h, c)

    def line(self, x0, y0, x1, y1, c, width=1):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            for k in range(width):
                self.set(x0, y0 + k, c)
            if x0 == x1 and y0 == y1:
                break
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def disc(self, cx, cy, r, c):
        for j in range(self.h):
            for i in range(self.w):
                if (i + 0.5 - cx) ** 2 + (j + 0.5 - cy) ** 2 <= r * r:
                    self.set(i, j, c)

    def ring(self, cx, cy, r, c):
        for j in range(self.h):
            for i in range(self.w):
                d = ((i + 0.5 - cx) ** 2 + (j + 0.5 - cy) ** 2) ** 0.5
                if r - 1.0 <= d <= r:
                    self.set(i, j, c)

    def blit(self, other, x, y):
        for j in range(other.h):
            for i in range(other.w):
                self.set(x + i, y + j, other.px[j][i])

    def png(self, path):
        raw = b''.join(b'\x00' + bytes(v for p in row for v in p) for row in self.px)
        def chunk(tag, data):
            return struct.pack('>I', len(data)) + tag + data + struct.pack('>I', zlib.crc32(tag + data) & 0xffffffff)
        data = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', self.w, self.h, 8, 2, 0, 0, 0))
        data += chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')
        with open(path, 'wb') as f:
            f.write(data)


def check_box(ticked, bg=WHITE):
    c = Canvas(16, 16, bg)
    c.rect(2, 2, 12, 12, WHITE)
    c.frame(2, 2, 12, 12, SHADOW)
    c.frame(3, 3, 10, 10, DARK)
    if ticked:
        c.line(5, 7, 7, 10, BLACK, 2)
        c.line(7, 10, 11, 5, BLACK, 2)
    return c


def radio(chosen, bg=WHITE):
    c = Canvas(16, 16, bg)
    c.disc(8, 8, 6, WHITE)
    c.ring(8, 8, 6.5, DARK)
    if chosen:
        c.disc(8, 8, 2.6, BLACK)
    return c


def heading(h=17):
    # An open folder: the group heading of an option tree.
    c = Canvas(16, h, WHITE)
    c.rect(1, 4, 6, 2, YELLOW)
    c.rect(1, 5, 14, 9, YELLOW)
    c.frame(1, 5, 14, 9, (150, 120, 40))
    c.line(1, 4, 6, 4, (150, 120, 40))
    return c


# The check-mark button copies these onto its face: light when on, dark grey
# when off, so each mark is drawn on the face it is shown on.
def check_mark():
    c = Canvas(16, 13, (220, 220, 220))
    c.line(2, 6, 6, 10, GREEN, 2)
    c.line(6, 10, 13, 2, GREEN, 2)
    return c


def cross_mark():
    c = Canvas(16, 13, (128, 128, 128))
    c.line(3, 2, 12, 10, (255, 90, 90), 2)
    c.line(12, 2, 3, 10, (255, 90, 90), 2)
    return c


def page_icon(bg, accent):
    c = Canvas(16, 16, bg)
    c.rect(3, 1, 10, 14, WHITE)
    c.frame(3, 1, 10, 14, DARK)
    for y in (4, 7, 10):
        c.rect(5, y, 6, 1, accent)
    return c


def group_icon(bg):
    c = Canvas(16, 16, bg)
    c.rect(1, 3, 6, 2, YELLOW)
    c.rect(1, 4, 14, 10, YELLOW)
    c.frame(1, 4, 14, 10, (150, 120, 40))
    return c


def detail_strip():
    # Eight 16 x 16 images, one per page of the other-details step: a page
    # with a mark of its own colour.
    colours = [BLUE, GREEN, CROSS, STEEL, (150, 80, 160), (200, 120, 30), (20, 140, 150), DARK]
    strip = Canvas(16 * 8, 16, GREY)
    for i, col in enumerate(colours):
        icon = page_icon(GREY, col)
        icon.rect(9, 10, 5, 5, col)
        strip.blit(icon, 16 * i, 0)
    return strip


def placeholder(size):
    # A thumbnail not yet drawn: a light frame with a dashed rebar hook.
    c = Canvas(size, size, WHITE)
    c.frame(0, 0, size, size, SHADOW)
    m = size // 5
    for x in range(m, size - m, 6):
        c.rect(x, size // 2, 3, 1, SHADOW)
    for y in range(m, size // 2, 6):
        c.rect(m, y, 1, 3, SHADOW)
    return c


def caption_button(w, draw):
    c = Canvas(w, 10, FACE)
    draw(c)
    return c


def arrow(c, left, colour):
    # A history arrow across a 28 x 10 button face.
    if left:
        c.line(3, 5, 8, 0, colour)
        c.line(3, 5, 8, 9, colour)
        c.rect(4, 4, 20, 2, colour)
    else:
        c.line(24, 5, 19, 0, colour)
        c.line(24, 5, 19, 9, colour)
        c.rect(4, 4, 20, 2, colour)


def pin(c, down):
    if down:
        c.rect(6, 1, 4, 6, DARK)
        c.rect(4, 6, 8, 1, DARK)
        c.rect(7, 7, 2, 3, DARK)
    else:
        c.rect(1, 3, 6, 4, DARK)
        c.rect(6, 1, 1, 8, DARK)
        c.rect(7, 4, 8, 2, DARK)


def reposition(c):
    c.frame(3, 1, 10, 8, DARK)
    c.rect(5, 4, 6, 2, BLUE)


def help_mark(c):
    c.rect(6, 0, 4, 1, BLUE)
    c.rect(10, 1, 1, 3, BLUE)
    c.rect(8, 4, 2, 1, BLUE)
    c.rect(7, 5, 2, 2, BLUE)
    c.rect(7, 8, 2, 2, BLUE)
    c.rect(5, 1, 1, 2, BLUE)


def restore(c):
    c.frame(2, 2, 8, 6, DARK)
    c.frame(6, 0, 8, 6, DARK)


def close(c):
    c.line(4, 1, 11, 8, DARK, 2)
    c.line(11, 1, 4, 8, DARK, 2)


def load_layout(w=396, h=416):
    # The load layouts of the design conditions: a deck cross section with
    # girders, and below it lane loads and a truck wheel pair.
    c = Canvas(w, h, WHITE)
    c.frame(0, 0, w, h, SHADOW)
    top = 60
    c.rect(30, top, w - 60, 14, (200, 200, 200))
    c.frame(30, top, w - 60, 14, DARK)
    for gx in range(70, w - 60, 85):
        c.rect(gx, top + 14, 3, 40, STEEL)
        c.rect(gx - 10, top + 14, 23, 3, STEEL)
        c.rect(gx - 10, top + 51, 23, 3, STEEL)
    for ax in range(50, w - 50, 30):
        c.line(ax, top - 40, ax, top - 6, CROSS)
        c.line(ax, top - 6, ax - 4, top - 12, CROSS)
        c.line(ax, top - 6, ax + 4, top - 12, CROSS)
    c.rect(40, top - 42, w - 80, 2, CROSS)
    base = 220
    c.rect(30, base, w - 60, 10, (200, 200, 200))
    c.frame(30, base, w - 60, 10, DARK)
    for ax in (120, 270):
        for k in (0, 36):
            x = ax + k
            c.line(x, base - 60, x, base - 4, BLUE, 2)
            c.line(x, base - 4, x - 5, base - 12, BLUE)
            c.line(x, base - 4, x + 5, base - 12, BLUE)
        c.rect(ax - 6, base - 72, 48, 12, BLUE)
    for gx in range(70, w - 60, 85):
        c.rect(gx, base + 10, 3, 40, STEEL)
    c.rect(30, 330, w - 60, 2, DARK)
    for x in range(30, w - 30, 40):
        c.rect(x, 326, 1, 10, DARK)
    return c


def program_picture(size=64):
    # An I-girder with its deck: beside the project file dialogs.
    c = Canvas(size, size, WHITE)
    c.rect(4, 8, size - 8, 8, (200, 200, 200))
    c.frame(4, 8, size - 8, 8, DARK)
    c.rect(18, 18, size - 36, 5, STEEL)
    c.rect(size // 2 - 2, 23, 4, 26, STEEL)
    c.rect(14, 49, size - 28, 6, STEEL)
    return c


def span_picture(w=180, h=60):
    # The lengths along the bridge: joint gap J, slab to girder S, girder to
    # bearing G and the spans L between the bearing lines.
    c = Canvas(w, h, WHITE)
    deck_y, gir_y = 14, 20
    c.rect(14, deck_y, w - 28, 5, (200, 200, 200))
    c.frame(14, deck_y, w - 28, 5, DARK)
    c.rect(22, gir_y, w - 44, 6, STEEL)
    for x in (34, w // 2, w - 35):
        c.line(x - 4, gir_y + 12, x, gir_y + 6, DARK)
        c.line(x, gir_y + 6, x + 4, gir_y + 12, DARK)
        c.rect(x - 5, gir_y + 12, 11, 1, DARK)
    c.rect(4, deck_y - 6, 4, 30, SHADOW)
    c.rect(w - 8, deck_y - 6, 4, 30, SHADOW)
    marks = [8, 14, 22, 34, w // 2, w - 35, w - 23, w - 15, w - 8]
    for x in marks:
        c.rect(x, 40, 1, 8, DARK)
    c.rect(8, 44, w - 16, 1, DARK)
    return c


def height_button(w=32, h=32):
    # An I-girder with its height arrow: the recommended girder height.
    c = Canvas(w, h, FACE)
    c.rect(6, 4, 14, 3, STEEL)
    c.rect(12, 7, 2, 18, STEEL)
    c.rect(6, 25, 14, 3, STEEL)
    c.line(25, 4, 25, 27, CROSS)
    c.line(25, 4, 22, 8, CROSS)
    c.line(25, 4, 28, 8, CROSS)
    c.line(25, 27, 22, 23, CROSS)
    c.line(25, 27, 28, 23, CROSS)
    return c


def tendon_shapes():
    # The two curve shapes of a tendon's inflection point, 20 pixels each,
    # on white (transparent): bending down (0) and bending up (1).
    c = Canvas(40, 16, WHITE)
    for x in range(2, 18):
        y = 3 + ((x - 10) * (x - 10)) // 8
        c.set(x, y, BLUE)
        c.set(x, y + 1, BLUE)
    for x in range(22, 38):
        y = 12 - ((x - 30) * (x - 30)) // 8
        c.set(x, y, BLUE)
        c.set(x, y + 1, BLUE)
    return c


def variable_depth(kind, w=224, h=40):
    # A girder between two supports drawn in elevation, its top straight and
    # its bottom following the variable-depth shape: 1 haunched at both
    # supports with a straight middle, 2 deepening near the end support, 3
    # deep at the start support, 4 haunches meeting in the middle.
    c = Canvas(w, h, FACE)
    x0, x1, top = 10, w - 11, 5
    deep, shallow = 25, 14

    def depth(x):
        t = (x - x0) / float(x1 - x0)
        if kind == 1:
            if t < 0.25:
                return deep - (deep - shallow) * t / 0.25
            if t > 0.75:
                return shallow + (deep - shallow) * (t - 0.75) / 0.25
            return shallow
        if kind == 2:
            return shallow if t < 0.65 else shallow + (deep - shallow) * (t - 0.65) / 0.35
        if kind == 3:
            return deep - (deep - shallow) * t / 0.35 if t < 0.35 else shallow
        return deep - (deep - shallow) * (1 - abs(2 * t - 1))

    c.rect(x0, top, x1 - x0 + 1, 2, STEEL)
    prev = None
    for x in range(x0, x1 + 1):
        y = top + int(round(depth(x)))
        c.rect(x, top + 2, 1, y - top - 2, (205, 212, 224))
        c.set(x, y, STEEL)
        c.set(x, y + 1, STEEL)
        prev = y
    for x in (x0, x1):
        yb = top + int(round(depth(x))) + 2
        c.line(x - 4, yb + 5, x, yb, DARK)
        c.line(x, yb, x + 4, yb + 5, DARK)
        c.rect(x - 5, yb + 5, 11, 1, DARK)
    return c


def girder_end_taper(angled, w=200, h=130):
    # The tapered girder end in plan and elevation: the end line square to
    # the girder ("90도 처리", 13239) or at the support line's angle
    # ("시종점 동일각도", 13238).
    c = Canvas(w, h, WHITE)
    # Elevation: the girder whose bottom rises 1 in 5 towards its end.
    top, bot, x0, x1 = 14, 54, 30, w - 12
    c.line(x0, top, x1, top, STEEL, 3)
    c.line(x0 + 60, bot, x1, bot, STEEL, 3)
    c.line(x0 + 30, bot - 12, x0 + 60, bot, STEEL, 3)
    c.line(x0, bot - 12, x0 + 30, bot - 12, STEEL, 3)
    c.line(x0, top, x0, bot - 10, STEEL, 2)
    # Plan: the girder between two flange lines and its end line.
    py0, py1 = 80, 118
    shift = 22 if angled else 0
    c.line(x0 + shift, py0, x1, py0, DARK)
    c.line(x0, py1, x1, py1, DARK)
    c.line(x0 + shift, py0, x0, py1, CROSS, 2)
    # The support line.
    c.line(x0 + 40 + shift, py0 - 6, x0 + 40, py1 + 6, BLUE)
    return c


def bracing_types():
    # The horizontal bracing of a panel between two girders (top and bottom
    # lines), 32 pixels each on white (transparent): none, inverted V from
    # the upper girder's panel middle, V to the lower girder's panel middle.
    c = Canvas(96, 32, WHITE)
    for k in range(3):
        x0 = 32 * k
        c.rect(x0 + 2, 4, 28, 2, DARK)
        c.rect(x0 + 2, 26, 28, 2, DARK)
    c.line(48, 6, 36, 25, BLUE, 2)
    c.line(48, 6, 60, 25, BLUE, 2)
    c.line(68, 6, 80, 25, BLUE, 2)
    c.line(92, 6, 80, 25, BLUE, 2)
    return c


def main_bar_options(w=64, h=48):
    # The pictures of the main-bar option popups, one per choice: a piece of
    # the slab over a girder (grey) with the main bars in colour.
    def slab():
        c = Canvas(w, h, WHITE)
        c.frame(2, 10, w - 4, 16, DARK)          # slab
        c.line(24, 26, 20, 32, DARK)             # haunch sides
        c.line(40, 26, 44, 32, DARK)
        c.rect(20, 32, 25, 2, GREY)              # upper flange
        c.rect(31, 34, 3, 12, GREY)              # web
        return c

    def shape(bent):
        c = slab()
        c.line(5, 13, w - 6, 13, RED, 2)         # upper bar
        if bent:
            c.line(5, 13, 5, 22, RED, 2)
            c.line(w - 6, 13, w - 6, 22, RED, 2)
        c.line(5, 22, w - 6, 22, BLUE, 2)        # lower bar
        return c

    def lower_centre(whole):
        c = slab()
        c.line(5, 13, w - 6, 13, BLUE, 2)
        if whole:
            c.line(5, 22, w - 6, 22, RED, 2)
        else:
            c.line(16, 22, 48, 22, RED, 2)
        return c

    def anchorage(bottom):
        c = slab()
        c.line(5, 13, w - 6, 13, BLUE, 2)
        y = 31 if bottom else 25
        c.line(10, 22, 24, 22, RED, 2)
        c.line(24, 22, 24, y, RED, 2)
        c.line(6, y + 2, 58, y + 2, CROSS)       # the basis line
        return c

    def cycles(n):
        c = Canvas(w, h, WHITE)
        c.frame(2, 6, w - 4, h - 12, DARK)
        rows = 4
        for r in range(rows):
            y = 12 + r * 8
            k = r % n
            lap = 18 + k * (28 // max(n, 1))
            c.line(6, y, lap + 6, y, RED if k % 2 == 0 else BLUE, 2)
            c.line(lap, y + 2, w - 7, y + 2, RED if k % 2 == 0 else BLUE, 2)
        return c

    return {12208: shape(False), 12206: shape(True),
            12200: lower_centre(False), 12201: lower_centre(True),
            12195: anchorage(False), 12196: anchorage(True),
            12251: cycles(1), 12250: cycles(2), 12249: cycles(4)}


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, 'data', 'res')
    os.makedirs(out, exist_ok=True)
    images = {
        3523: radio(True), 3524: radio(False), 3525: heading(17),
        3526: check_box(True), 3527: check_box(False),
        2504: check_box(True), 2505: check_box(False), 2506: heading(16),
        12176: check_mark(), 12177: cross_mark(),
        12183: detail_strip(),
        12198: placeholder(128), 12199: placeholder(80),
        12164: load_layout(),
        12214: caption_button(28, lambda c: arrow(c, True, SHADOW)),
        12215: caption_button(28, lambda c: arrow(c, True, DARK)),
        12216: caption_button(28, lambda c: arrow(c, False, SHADOW)),
        12217: caption_button(28, lambda c: arrow(c, False, DARK)),
        20017: caption_button(16, lambda c: pin(c, False)),
        20018: caption_button(16, lambda c: pin(c, True)),
        20019: caption_button(16, restore),
        20020: caption_button(16, close),
        20021: caption_button(16, reposition),
        20022: caption_button(16, help_mark),
        10009: program_picture(),
        12211: span_picture(),
        12165: height_button(),
        12232: tendon_shapes(),
        12236: variable_depth(4), 12237: variable_depth(3),
        12238: variable_depth(2), 12239: variable_depth(1),
    }
    images[12246] = bracing_types()
    images[13239] = girder_end_taper(False)
    images[13238] = girder_end_taper(True)
    strip = Canvas(32, 16, RED)
    strip.blit(page_icon(RED, BLUE), 0, 0)
    strip.blit(group_icon(RED), 16, 0)
    images[12162] = strip
    images.update(popup_pictures.pictures(Canvas))
    images.update(main_bar_options())
    for nid, canvas in images.items():
        canvas.png(os.path.join(out, '%d.png' % nid))


if __name__ == '__main__':
    main()
