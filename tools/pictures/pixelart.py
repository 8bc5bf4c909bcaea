"""Shared pixel-art routines for the game's pictures.

One palette (the ramps below), one light direction (from the top-left) and one
outline colour for every tile, world sprite and battle picture, so that the
pictures look like one set.  Everything here is deterministic: randomness comes
only from random.Random objects seeded by the caller.
"""

import random

from PIL import Image

SIZE = 32

OUTLINE = (24, 20, 28)
BLACK = (0, 0, 0)

# Each ramp runs from its highlight (0) through the base tone (1) to its
# shades (2, 3).  Pictures take their colours from these ramps only.
RAMPS = {
    "skin": [(248, 210, 176), (234, 186, 148), (196, 140, 110), (150, 100, 80)],
    "eye": [(60, 48, 64), (40, 30, 44), (24, 20, 28), (24, 20, 28)],
    "grass": [(96, 164, 72), (70, 140, 60), (56, 118, 52), (44, 96, 46)],
    "leaf": [(104, 176, 70), (62, 130, 54), (44, 102, 48), (30, 74, 42)],
    "speck": [(150, 110, 64), (122, 88, 52), (98, 68, 42), (76, 52, 34)],
    "water": [(150, 196, 236), (84, 140, 214), (58, 110, 196), (44, 86, 170), (34, 66, 142)],
    "snow": [(252, 253, 255), (236, 241, 248), (216, 225, 239), (190, 204, 226)],
    "stone": [(206, 206, 212), (176, 176, 184), (146, 146, 154), (118, 118, 126),
              (94, 94, 102), (74, 73, 80), (58, 57, 63), (46, 45, 50), (36, 35, 40)],
    "wood": [(200, 146, 88), (166, 112, 64), (132, 84, 48), (98, 60, 36), (70, 42, 28)],
    "dirt": [(210, 146, 84), (184, 118, 64), (152, 94, 52), (120, 72, 42)],
    "earth": [(112, 80, 54), (92, 64, 44), (76, 52, 36), (60, 40, 29)],
    "roof": [(178, 104, 64), (148, 84, 52), (118, 64, 42), (88, 46, 32)],
    "gold": [(255, 238, 150), (238, 196, 70), (196, 146, 40), (140, 96, 30)],
    "red": [(255, 120, 100), (220, 40, 40), (160, 26, 34), (110, 20, 30)],
    "blue": [(110, 148, 226), (68, 102, 190), (48, 72, 148), (34, 50, 108)],
    "glass": [(176, 214, 250), (96, 150, 230), (60, 106, 200), (40, 72, 156)],
    "green": [(120, 196, 96), (70, 154, 66), (48, 114, 54), (34, 82, 44)],
    "brown": [(176, 118, 74), (140, 88, 54), (108, 64, 42), (78, 46, 32)],
    "black": [(92, 86, 110), (62, 56, 78), (46, 41, 58), (36, 32, 46)],
    "white": [(255, 255, 252), (232, 233, 236), (194, 198, 210), (160, 164, 182)],
    "grey": [(184, 186, 192), (146, 148, 156), (112, 114, 124), (84, 86, 98)],
    "steel": [(120, 124, 140), (82, 86, 102), (60, 62, 78), (44, 46, 60)],
    "plate": [(146, 152, 170), (106, 110, 128), (78, 82, 100), (56, 58, 74)],
    "purple": [(128, 96, 150), (96, 68, 118), (72, 50, 92), (52, 36, 70)],
    "bone": [(246, 242, 226), (218, 212, 190), (176, 168, 148), (132, 124, 110)],
    "metal": [(236, 240, 248), (190, 198, 212), (142, 150, 168), (100, 106, 124)],
    "hair_brown": [(160, 104, 60), (124, 76, 44), (92, 56, 34), (68, 42, 28)],
    "hair_dark": [(104, 74, 56), (74, 52, 40), (54, 38, 32), (40, 30, 28)],
    "hair_black": [(88, 82, 104), (56, 50, 70), (40, 36, 52), (32, 28, 40)],
    "hair_blond": [(255, 234, 144), (236, 198, 90), (196, 152, 60), (150, 110, 44)],
    "hair_red": [(240, 112, 64), (204, 70, 42), (156, 46, 34), (112, 34, 28)],
    "hair_grey": [(222, 222, 228), (182, 182, 190), (142, 142, 152), (108, 108, 120)],
    "hair_green": [(140, 216, 112), (86, 176, 82), (56, 130, 62), (40, 96, 50)],
    "shadow": [(76, 66, 100), (54, 46, 74), (40, 34, 56), (30, 26, 42)],
}


def tone(ramp, i):
    r = RAMPS[ramp]
    return r[max(0, min(len(r) - 1, i))]


# ---------------------------------------------------------------- images

class Pic:
    """A 32x32 grid of pixels; None means transparent."""

    def __init__(self, fill=None, size=SIZE):
        self.w = self.h = size
        self.px = [[fill] * size for _ in range(size)]

    def copy(self):
        p = Pic(size=self.w)
        p.px = [row[:] for row in self.px]
        return p

    def get(self, x, y, wrap=False):
        if wrap:
            return self.px[y % self.h][x % self.w]
        if 0 <= x < self.w and 0 <= y < self.h:
            return self.px[y][x]
        return None

    def set(self, x, y, c, wrap=False):
        if wrap:
            self.px[y % self.h][x % self.w] = c
        elif 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def rect(self, x0, y0, x1, y1, c):
        """Fill the inclusive rectangle (x0, y0)..(x1, y1)."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.set(x, y, c)

    def hline(self, x0, x1, y, c):
        self.rect(x0, y, x1, y, c)

    def vline(self, x, y0, y1, c):
        self.rect(x, y0, x, y1, c)

    def over(self, top, dx=0, dy=0):
        """Paint the opaque pixels of top over this picture."""
        for y in range(top.h):
            for x in range(top.w):
                c = top.px[y][x]
                if c is not None:
                    self.set(x + dx, y + dy, c)
        return self

    def mirrored(self):
        p = Pic(size=self.w)
        p.px = [row[::-1] for row in self.px]
        return p

    def to_rgb(self):
        img = Image.new("RGB", (self.w, self.h))
        img.putdata([c if c is not None else BLACK for row in self.px for c in row])
        return img

    def to_rgba(self):
        img = Image.new("RGBA", (self.w, self.h))
        img.putdata([(c[0], c[1], c[2], 255) if c is not None else (0, 0, 0, 0)
                     for row in self.px for c in row])
        return img


def save_tile(pic, path):
    for row in pic.px:
        if any(c is None for c in row):
            raise ValueError(f"{path}: a tile must be opaque")
    pic.to_rgb().save(path, optimize=True)


def save_sprite(pic, path):
    pic.to_rgba().save(path, optimize=True)


# ---------------------------------------------------------------- noise

def tiling_noise(rng, cells=4, size=SIZE, cells_y=None):
    """Smooth value noise that wraps around both edges (cells lattice points
    across, cells_y down; the same when cells_y is not given)."""
    cy = cells if cells_y is None else cells_y
    lat = [[rng.random() for _ in range(cells)] for _ in range(cy)]
    step = size / cells
    step_y = size / cy
    out = [[0.0] * size for _ in range(size)]
    for y in range(size):
        gy = y / step_y
        y0 = int(gy)
        ty = gy - y0
        ty = ty * ty * (3 - 2 * ty)
        for x in range(size):
            gx = x / step
            x0 = int(gx)
            tx = gx - x0
            tx = tx * tx * (3 - 2 * tx)
            a = lat[y0 % cy][x0 % cells]
            b = lat[y0 % cy][(x0 + 1) % cells]
            c = lat[(y0 + 1) % cy][x0 % cells]
            d = lat[(y0 + 1) % cy][(x0 + 1) % cells]
            top = a + (b - a) * tx
            bot = c + (d - c) * tx
            out[y][x] = top + (bot - top) * ty
    return out


def fractal_noise(rng, octaves=((4, 1.0), (8, 0.5), (16, 0.25)), size=SIZE):
    """Sum of wrapping noise layers, rank-normalised to 0..1 so thresholds give
    predictable shares of each tone."""
    acc = [[0.0] * size for _ in range(size)]
    for octave in octaves:
        if len(octave) == 3:
            cells, cells_y, amp = octave
        else:
            (cells, amp), cells_y = octave, None
        n = tiling_noise(rng, cells, size, cells_y)
        for y in range(size):
            for x in range(size):
                acc[y][x] += n[y][x] * amp
    order = sorted((acc[y][x], y, x) for y in range(size) for x in range(size))
    total = len(order) - 1
    for i, (_, y, x) in enumerate(order):
        acc[y][x] = i / total
    return acc


def banded(value, bands):
    """bands: list of (upper_limit, colour); returns the colour of the band value falls in."""
    for limit, c in bands:
        if value <= limit:
            return c
    return bands[-1][1]


# ---------------------------------------------------------------- figures

def sym(rows):
    """Mirror left-half rows into a symmetric full figure."""
    return [r + r[::-1] for r in rows]


def figure(layers, colours, top, left=None, auto_light=True):
    """Build a transparent sprite from character templates.

    layers: list of (rows, x, y) or rows; '.' and ' ' leave pixels as they are.
    colours: char -> (ramp, tone) or an RGB tuple; 'O' is always the outline.
    Upper-case characters mapped to a base tone get the light model: the side
    away from the top-left light falls into shade, the lit rim brightens.
    """
    grid = [[None] * SIZE for _ in range(SIZE)]   # entries: (ramp, tone, auto) or ('rgb', c)
    for layer in layers:
        if isinstance(layer, tuple):
            rows, lx, ly = layer
        else:
            rows = layer
            width = max(len(r) for r in rows)
            lx = (SIZE - width) // 2 if left is None else left
            ly = top
        for j, row in enumerate(rows):
            for i, ch in enumerate(row):
                if ch in ". ":
                    continue
                x, y = lx + i, ly + j
                if not (0 <= x < SIZE and 0 <= y < SIZE):
                    continue
                if ch == "_":
                    grid[y][x] = None
                    continue
                if ch == "O":
                    grid[y][x] = ("rgb", OUTLINE, False)
                    continue
                spec = colours[ch]
                if isinstance(spec[0], str):
                    ramp, t = spec[0], spec[1]
                    auto = auto_light and ch.isupper() and (len(spec) < 3 or spec[2])
                    grid[y][x] = (ramp, t, auto)
                else:
                    grid[y][x] = ("rgb", spec, False)
    return _render(grid)


# materials that light passes over when judging a form's edges (eyes and
# such small marks must not throw a shadow across a face)
_SMALL = {"eye", "red"}


def _render(grid):
    def ramp_at(x, y):
        if 0 <= x < SIZE and 0 <= y < SIZE and grid[y][x] is not None:
            return grid[y][x][0]
        return None

    def edge(r, ramp):
        return r is None or r == "rgb" or (r != ramp and r not in _SMALL)

    pic = Pic()
    for y in range(SIZE):
        for x in range(SIZE):
            cell = grid[y][x]
            if cell is None:
                continue
            ramp, t, auto = cell
            if ramp == "rgb":
                pic.px[y][x] = t
                continue
            if auto:
                right = ramp_at(x + 1, y)
                below = ramp_at(x, y + 1)
                left = ramp_at(x - 1, y)
                above = ramp_at(x, y - 1)
                if edge(right, ramp) or below is None or below == "rgb":
                    t += 1
                elif (left is None or left == "rgb") and above != ramp:
                    t -= 1
            pic.px[y][x] = tone(ramp, t)
    return outline(pic)


def outline(pic, colour=OUTLINE):
    """Ring the opaque pixels with a one-pixel outline (4-neighbourhood)."""
    out = pic.copy()
    for y in range(pic.h):
        for x in range(pic.w):
            if pic.px[y][x] is not None:
                continue
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                if pic.get(x + dx, y + dy) is not None:
                    out.px[y][x] = colour
                    break
    return out


def on_ground(ground, sprite):
    """A tile: the ground picture with the sprite's opaque pixels over it."""
    return ground.copy().over(sprite)


def rng_for(name):
    """A random source of its own for each picture, so that changing one picture
    leaves the others as they were."""
    seed = 0
    for ch in name:
        seed = (seed * 131 + ord(ch)) % 2_147_483_647
    return random.Random(seed)
