"""Painting routines for the two story pictures.

The pictures are painted at twice their size and shrunk at the end, so that
the hard-edged polygons of the silhouettes come out smooth.  Callers give
every position in the final picture's pixels (800x600); the Canvas scales.
All randomness comes from random.Random objects seeded by the caller, so a
picture is the same on every run.
"""

import math
import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageOps

W, H = 800, 600
S = 2  # drawing scale

# The story screen's close button lies over this corner of the pictures;
# the scenes keep it to plain sky.
CLOSE_BUTTON = (776, 0, 793, 17)


def lerp(a, b, t):
    return a + (b - a) * t


def mix(c0, c1, t):
    return tuple(round(lerp(c0[i], c1[i], t)) for i in range(3))


def ramp(stops, t):
    """Colour at t in 0..1 along [(t0, colour), (t1, colour), ...]."""
    if t <= stops[0][0]:
        return stops[0][1]
    for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
        if t <= t1:
            return mix(c0, c1, (t - t0) / max(1e-9, t1 - t0))
    return stops[-1][1]


def scaled(points):
    return [(x * S, y * S) for x, y in points]


def strength(mask, k):
    """mask with every value multiplied by k (clamped)."""
    return mask.point(lambda v: min(255, round(v * k)))


def curve(mask, lo, hi):
    """Maps lo..hi of mask to 0..255, clamping outside (a soft threshold)."""
    span = max(1, hi - lo)
    return mask.point(lambda v: 0 if v <= lo else 255 if v >= hi else round((v - lo) * 255 / span))


class Canvas:
    def __init__(self, colour=(0, 0, 0)):
        self.img = Image.new("RGB", (W * S, H * S), colour)

    # ---- masks: greyscale layers of the canvas size, drawn in final pixels

    def mask(self):
        return Image.new("L", self.img.size, 0)

    @staticmethod
    def draw(mask):
        return ImageDraw.Draw(mask)

    @staticmethod
    def blur(mask, radius):
        return mask.filter(ImageFilter.GaussianBlur(radius * S)) if radius > 0 else mask

    # ---- paint

    def paint(self, mask, colour, opacity=1.0):
        """Paint colour through mask (normal blending)."""
        m = strength(mask, opacity) if opacity != 1.0 else mask
        self.img.paste(Image.new("RGB", self.img.size, colour), (0, 0), m)

    def paint_image(self, picture, mask):
        self.img.paste(picture, (0, 0), mask)

    def light(self, mask, colour, amount=1.0):
        """Add light of colour through mask (additive blending)."""
        m = strength(mask, amount) if amount != 1.0 else mask
        lit = ImageChops.multiply(Image.new("RGB", self.img.size, colour), Image.merge("RGB", (m, m, m)))
        self.img = ImageChops.add(self.img, lit)

    def screen(self, mask, colour, amount=1.0):
        m = strength(mask, amount) if amount != 1.0 else mask
        lit = ImageChops.multiply(Image.new("RGB", self.img.size, colour), Image.merge("RGB", (m, m, m)))
        self.img = ImageChops.screen(self.img, lit)

    def darken(self, mask, amount=1.0):
        """Darken towards black through mask."""
        m = strength(mask, amount)
        inv = ImageOps.invert(m)
        self.img = ImageChops.multiply(self.img, Image.merge("RGB", (inv, inv, inv)))

    def finish(self):
        return self.img.resize((W, H), Image.LANCZOS)


# ---------------------------------------------------------------- fields

def vertical(stops, size=None):
    """An RGB picture of the canvas size whose rows follow the colour ramp."""
    w, h = size or (W * S, H * S)
    col = Image.new("RGB", (1, h))
    col.putdata([ramp(stops, y / (h - 1)) for y in range(h)])
    return col.resize((w, h), Image.BILINEAR)


def radial(cx, cy, rx, ry=None, power=2.0):
    """A round glow mask: 255 at (cx, cy) falling to 0 at radius rx (ry)."""
    ry = ry or rx
    g = Image.radial_gradient("L")  # 256x256, 0 in the middle, 255 at radius 128
    g = g.point(lambda v: round(255 * max(0.0, 1.0 - v / 128.0) ** power))
    w, h = max(1, round(2 * rx * S)), max(1, round(2 * ry * S))
    g = g.resize((w, h), Image.BILINEAR)
    m = Image.new("L", (W * S, H * S), 0)
    m.paste(g, (round((cx - rx) * S), round((cy - ry) * S)))
    return m


def band(y0, y1, y2, y3):
    """A vertical mask: 0 above y0, rising to 255 at y1, 255 to y2, 0 again at y3."""
    h = H * S
    col = Image.new("L", (1, h))
    vals = []
    for yy in range(h):
        y = yy / S
        if y < y0 or y > y3:
            v = 0.0
        elif y < y1:
            v = (y - y0) / max(1e-9, y1 - y0)
        elif y <= y2:
            v = 1.0
        else:
            v = (y3 - y) / max(1e-9, y3 - y2)
        vals.append(round(255 * v))
    col.putdata(vals)
    return col.resize((W * S, h), Image.NEAREST)


def corner_guard():
    """255 everywhere but near the close button, where it falls to 0."""
    x0, y0, x1, y1 = CLOSE_BUTTON
    g = radial((x0 + x1) / 2, (y0 + y1) / 2, 70, 55, power=0.6)
    return ImageOps.invert(g)


def value_noise(rng, cell, size=None):
    """Smooth random values: a random grid of cell-pixel spacing, bicubically filled."""
    w, h = size or (W * S, H * S)
    gw, gh = w // cell + 4, h // cell + 4
    grid = Image.new("L", (gw, gh))
    grid.putdata([rng.randrange(256) for _ in range(gw * gh)])
    big = grid.resize((gw * cell, gh * cell), Image.BICUBIC)
    return big.crop((cell, cell, cell + w, cell + h))


def fbm(seed, cell, octaves=5, stretch=1.0):
    """Fractal noise in 0..255 with features about cell final pixels wide.

    stretch > 1 widens the features sideways, as clouds and smoke banks are.
    """
    rng = random.Random(seed)
    w, h = W * S, H * S
    small = (max(1, round(w / stretch)), h)
    acc, acc_w, weight = None, 0.0, 1.0
    for o in range(octaves):
        c = max(2, round(cell * S / (2 ** o)))
        n = value_noise(rng, c, small)
        if acc is None:
            acc, acc_w = n, weight
        else:
            acc = Image.blend(acc, n, weight / (acc_w + weight))
            acc_w += weight
        weight *= 0.55
    if stretch != 1.0:
        acc = acc.resize((w, h), Image.BICUBIC)
    return ImageOps.autocontrast(acc, cutoff=1)


def grain(canvas, seed, amount=6):
    """A fine, even film grain so that the big gradients do not band."""
    rng = random.Random(seed)
    n = value_noise(rng, 2)
    n = n.point(lambda v: round(128 + (v - 128) * amount / 64))
    canvas.img = ImageChops.add(canvas.img, Image.merge("RGB", (n, n, n)), scale=1.0, offset=-128)


def vignette(canvas, amount=0.55):
    m = ImageOps.invert(radial(W / 2, H / 2, W * 0.78, H * 0.78, power=0.9))
    canvas.darken(m, amount)


# ---------------------------------------------------------------- shapes

def ridge(rng, x0, x1, y, amp, step=8, rough=0.55):
    """Points of a hilly line from x0 to x1 around row y (midpoint displacement)."""
    n = 1
    while (x1 - x0) / n > step:
        n *= 2
    ys = [y + rng.uniform(-amp, amp), y + rng.uniform(-amp, amp)]
    spread = amp
    while len(ys) < n + 1:
        nxt = []
        for a, b in zip(ys, ys[1:]):
            nxt += [a, (a + b) / 2 + rng.uniform(-spread, spread)]
        nxt.append(ys[-1])
        ys = nxt
        spread *= rough
    return [(x0 + (x1 - x0) * i / n, ys[i]) for i in range(n + 1)]


def hill_mask(canvas, line, bottom=H + 2):
    m = canvas.mask()
    pts = scaled(line + [(line[-1][0], bottom), (line[0][0], bottom)])
    canvas.draw(m).polygon(pts, fill=255)
    return m


def line_y(line, x):
    """Height of a ridge line at column x."""
    for (xa, ya), (xb, yb) in zip(line, line[1:]):
        if xa <= x <= xb:
            return lerp(ya, yb, (x - xa) / max(1e-9, xb - xa))
    return line[0][1] if x < line[0][0] else line[-1][1]


def thick(draw, pts, width, fill=255):
    """A polyline with round joints, width in final pixels."""
    sp = scaled(pts)
    wpx = max(1, round(width * S))
    draw.line(sp, fill=fill, width=wpx)
    r = wpx / 2
    for x, y in sp:
        draw.ellipse((x - r, y - r, x + r, y + r), fill=fill)


def disc(draw, cx, cy, r, fill=255):
    draw.ellipse(((cx - r) * S, (cy - r) * S, (cx + r) * S, (cy + r) * S), fill=fill)


def poly(draw, pts, fill=255):
    draw.polygon(scaled(pts), fill=fill)


def shifted(mask, dx, dy):
    out = Image.new("L", mask.size, 0)
    out.paste(mask, (round(dx * S), round(dy * S)))
    return out


def edge_rim(mask, dx, dy):
    """The inside edge of a silhouette that faces the direction (dx, dy)."""
    return ImageChops.subtract(mask, shifted(mask, -dx, -dy))


def tree(draw, rng, x, y, length, angle, width, depth, lean=0.0):
    """A bare, crooked tree or branch growing from (x, y) at angle (radians, 0 = up)."""
    if depth == 0 or length < 2:
        return
    pts = [(x, y)]
    cx, cy, a = x, y, angle
    for _ in range(3):
        a += rng.uniform(-0.25, 0.25) + lean * 0.1
        cx += math.sin(a) * length / 3
        cy -= math.cos(a) * length / 3
        pts.append((cx, cy))
    thick(draw, pts, width)
    kids = rng.randint(2, 3)
    for k in range(kids):
        na = a + rng.uniform(-0.9, 0.9) + (k - (kids - 1) / 2) * 0.35
        tree(draw, rng, cx, cy, length * rng.uniform(0.55, 0.75), na, max(0.6, width * 0.62), depth - 1, lean)
