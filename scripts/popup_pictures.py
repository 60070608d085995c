"""Pictures of the small input popups, drawn on the Canvas of
draw-control-bitmaps.py: the girder-height reference buttons, the barrier
rebar types and shear rebar kinds, and the block-out rebar choices."""

FACE = (236, 233, 216)
WHITE = (255, 255, 255)
LIGHT = (250, 250, 244)
SHADOW = (172, 168, 153)
DARK = (64, 64, 64)
STEEL = (90, 110, 140)
CONCRETE = (200, 200, 196)
REBAR = (190, 30, 30)
DIM = (40, 80, 170)


def _bevel(c, sunken):
    hi, lo = (DARK, WHITE) if sunken else (WHITE, DARK)
    c.rect(0, 0, c.w, 1, hi)
    c.rect(0, 0, 1, c.h, hi)
    c.rect(0, c.h - 1, c.w, 1, lo)
    c.rect(c.w - 1, 0, 1, c.h, lo)


def _arrow_v(c, x, y0, y1, colour):
    # A vertical dimension between y0 (top) and y1 with arrow heads.
    c.line(x, y0, x, y1, colour)
    c.line(x, y0, x - 3, y0 + 4, colour)
    c.line(x, y0, x + 3, y0 + 4, colour)
    c.line(x, y1, x - 3, y1 - 4, colour)
    c.line(x, y1, x + 3, y1 - 4, colour)


def girder_height(Canvas, upper_outer, lower_outer, pressed, w=100, h=64):
    # An I-girder and the height the model measures: from the upper
    # flange's outer (top) or inner face to the lower flange's outer
    # (bottom) or inner face.  The pressed picture is sunken and shaded.
    c = Canvas(w, h, SHADOW if pressed else FACE)
    top, tf, bottom = 8, 6, 56
    c.rect(16, top, 56, tf, STEEL)
    c.rect(42, top + tf, 4, bottom - top - 2 * tf, STEEL)
    c.rect(16, bottom - tf, 56, tf, STEEL)
    y0 = top if upper_outer else top + tf
    y1 = bottom - 1 if lower_outer else bottom - tf - 1
    c.line(74, y0, 90, y0, DIM)
    c.line(74, y1, 90, y1, DIM)
    _arrow_v(c, 86, y0, y1, DIM)
    _bevel(c, pressed)
    return c


def _barrier(Canvas, w, h):
    # A barrier in section: a sloped front face, a vertical back face and
    # the slab below; returns the canvas and the outline's corners.
    c = Canvas(w, h, WHITE)
    base, top = h - 14, 14
    back, front_low, front_top = w - 28, 22, w - 62
    for y in range(top, base + 1):
        t = (y - top) / float(base - top)
        x_front = int(front_top - (front_top - front_low) * t)
        c.rect(x_front, y, back - x_front, 1, CONCRETE)
    c.rect(6, base, w - 12, h - 8 - base, CONCRETE)
    c.line(front_top, top, back, top, DARK)
    c.line(back, top, back, base, DARK)
    c.line(front_top, top, front_low, base, DARK)
    c.frame(6, base, w - 12, h - 8 - base, DARK)
    return c, (top, base, back, front_low, front_top)


def barrier_rebar_type(Canvas, kind, w=118, h=178):
    # Type 1 to 7: bars along the back face and, by type, along the front
    # face, hooked over the top, closed, or doubled.
    c, (top, base, back, front_low, front_top) = _barrier(Canvas, w, h)
    c.line(back - 6, top + 6, back - 6, h - 10, REBAR, 2)
    if kind in (1, 3, 5, 7):
        c.line(front_top + 4, top + 6, front_low + 8, base, REBAR)
        c.line(front_low + 8, base, front_low + 8, h - 10, REBAR)
    if kind in (2, 3, 6, 7):
        c.line(front_top + 4, top + 6, back - 6, top + 6, REBAR, 2)
    if kind in (4, 5, 6, 7):
        for k in range(4):
            y = top + 20 + k * (base - top - 30) // 3
            c.disc(back - 10, y, 2.5, REBAR)
    if kind >= 6:
        c.line(back - 12, top + 10, back - 12, base - 4, REBAR)
    return c


def shear_rebar_kind(Canvas, kind, w=118, h=128):
    # Kind 1 an open U, 2 a closed hoop, 3 a straight bar with hooks.
    c = Canvas(w, h, WHITE)
    c.frame(10, 10, w - 20, h - 20, CONCRETE)
    x0, x1, y0, y1 = 30, w - 30, 24, h - 24
    if kind == 1:
        c.line(x0, y0, x0, y1, REBAR, 2)
        c.line(x0, y1, x1, y1, REBAR, 2)
        c.line(x1, y0, x1, y1, REBAR, 2)
    elif kind == 2:
        c.frame(x0, y0, x1 - x0, y1 - y0, REBAR)
        c.frame(x0 + 1, y0 + 1, x1 - x0 - 2, y1 - y0 - 2, REBAR)
        c.line(x0 + 2, y0 + 2, x0 + 12, y0 + 12, REBAR)
    else:
        c.line(x0, (y0 + y1) // 2, x1, (y0 + y1) // 2, REBAR, 2)
        c.line(x0, (y0 + y1) // 2, x0, y0 + 10, REBAR, 2)
        c.line(x1, (y0 + y1) // 2, x1, y1 - 10, REBAR, 2)
    return c


def blockout(Canvas, installed, main, w=64, h=48):
    # The deck's block-out (the recess at an expansion joint) filled with
    # non-shrink concrete; installed rebar runs across it (main bars) or
    # shows as dots along it (distribution bars).
    c = Canvas(w, h, FACE)
    c.rect(4, 8, w - 8, h - 16, CONCRETE)
    c.rect(w - 26, 8, 22, 16, (225, 225, 235))
    c.frame(4, 8, w - 8, h - 16, DARK)
    c.frame(w - 26, 8, 22, 16, DARK)
    if installed:
        if main:
            c.line(8, 18, w - 8, 18, REBAR, 2)
        else:
            for x in range(w - 22, w - 6, 6):
                c.disc(x, 18, 2, REBAR)
    return c


def pictures(Canvas):
    images = {}
    # Choice 0 inner/inner 12175 (pressed 12174), 1 outer/outer 12173/12172,
    # 2 upper inner lower outer 12171/12170, 3 upper outer lower inner 12169/12168.
    faces = {12174: (False, False), 12172: (True, True), 12170: (False, True), 12168: (True, False)}
    for pressed_id, (upper, lower) in faces.items():
        images[pressed_id] = girder_height(Canvas, upper, lower, True)
        images[pressed_id + 1] = girder_height(Canvas, upper, lower, False)
    for kind in range(1, 8):
        images[12226 - kind] = barrier_rebar_type(Canvas, kind)
    for kind in range(1, 4):
        images[12195 - kind] = shear_rebar_kind(Canvas, kind)
    images[12212] = blockout(Canvas, True, True)
    images[12181] = blockout(Canvas, False, True)
    images[12213] = blockout(Canvas, True, False)
    images[12182] = blockout(Canvas, False, False)
    return images
