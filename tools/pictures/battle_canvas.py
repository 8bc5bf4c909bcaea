"""The drawing surface of the battle figures.

A figure is painted as a 32x32 grid of palette cells (ramp, tone) with simple
shapes and small character stamps; only when it becomes a picture is it shaded
(light from the top-left, as everywhere in the game) and ringed with the dark
outline.  Figures are drawn facing right and mirrored as cells, before shading,
when they must face left, so that the light stays on the top-left.
"""

import pixelart as pa

SIZE = pa.SIZE
OUTLINE = pa.OUTLINE

# The shared ramps plus the few tones only the battle needs.
RAMPS = dict(pa.RAMPS)
RAMPS.update({
    "undead": [(178, 198, 156), (150, 170, 130), (120, 140, 106), (92, 108, 84)],
    "glow": [(240, 255, 224), (168, 246, 128), (92, 212, 84), (48, 150, 64)],
    "hot": [(255, 250, 206), (255, 204, 84), (244, 120, 44), (196, 44, 32)],
    "blast": [(255, 255, 255), (206, 234, 255), (130, 188, 252), (76, 128, 224)],
    "redeye": [(255, 180, 150), (255, 50, 40), (200, 20, 30), (140, 16, 24)],
    "wing": [(196, 228, 255), (140, 196, 246), (98, 156, 226), (70, 118, 198)],
    "darkred": [(170, 52, 56), (128, 30, 40), (96, 22, 32), (70, 16, 26)],
    "night": [(120, 112, 150), (70, 62, 92), (48, 42, 66), (34, 30, 48)],
    "mist": [(222, 224, 230), (186, 188, 198), (150, 152, 166), (118, 120, 136)],
})


def tone(ramp, i):
    r = RAMPS[ramp]
    return r[max(0, min(len(r) - 1, i))]


class Canvas:
    """Cells are (ramp, tone, shaded, outlined) or None.  ramp "rgb" holds a
    fixed colour in place of the tone."""

    def __init__(self):
        self.g = [[None] * SIZE for _ in range(SIZE)]

    # ------------------------------------------------------------ painting

    def px(self, x, y, ramp, t=1, shaded=True, outlined=True):
        x, y = int(round(x)), int(round(y))
        if 0 <= x < SIZE and 0 <= y < SIZE:
            self.g[y][x] = (ramp, t, shaded, outlined)

    def clear(self, x, y):
        if 0 <= x < SIZE and 0 <= y < SIZE:
            self.g[y][x] = None

    def get(self, x, y):
        if 0 <= x < SIZE and 0 <= y < SIZE:
            return self.g[y][x]
        return None

    def ramp_at(self, x, y):
        c = self.get(x, y)
        return c[0] if c else None

    def rect(self, x0, y0, x1, y1, ramp, t=1, **kw):
        for y in range(min(y0, y1), max(y0, y1) + 1):
            for x in range(min(x0, x1), max(x0, x1) + 1):
                self.px(x, y, ramp, t, **kw)

    def line(self, x0, y0, x1, y1, ramp, t=1, **kw):
        """Bresenham line, both ends included."""
        x0, y0, x1, y1 = int(x0), int(y0), int(x1), int(y1)
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx = 1 if x0 < x1 else -1
        sy = 1 if y0 < y1 else -1
        err = dx + dy
        while True:
            self.px(x0, y0, ramp, t, **kw)
            if x0 == x1 and y0 == y1:
                break
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def ellipse(self, cx, cy, rx, ry, ramp, t=1, **kw):
        for y in range(SIZE):
            for x in range(SIZE):
                if ((x - cx) / (rx + 0.5)) ** 2 + ((y - cy) / (ry + 0.5)) ** 2 <= 1.0:
                    self.px(x, y, ramp, t, **kw)

    def polygon(self, pts, ramp, t=1, **kw):
        """Fill the polygon through pts (pixel centres, even-odd rule)."""
        n = len(pts)
        for y in range(SIZE):
            for x in range(SIZE):
                inside = False
                for i in range(n):
                    x0, y0 = pts[i]
                    x1, y1 = pts[(i + 1) % n]
                    if (y0 > y) != (y1 > y):
                        if x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
                            inside = not inside
                if inside:
                    self.px(x, y, ramp, t, **kw)
        for i in range(n):
            self.line(*pts[i], *pts[(i + 1) % n], ramp, t, **kw)

    def stamp(self, rows, x0, y0, legend, mirror=False):
        """Character stamp; '.' and ' ' leave cells alone, '_' clears, 'O' is
        the outline colour.  legend: char -> (ramp, tone[, shaded]) or RGB."""
        for j, row in enumerate(rows):
            if mirror:
                row = row[::-1]
            for i, ch in enumerate(row):
                if ch in ". ":
                    continue
                x, y = x0 + i, y0 + j
                if ch == "_":
                    self.clear(x, y)
                elif ch == "O":
                    self.px(x, y, "rgb", OUTLINE, False)
                else:
                    entry = legend[ch]
                    if isinstance(entry[0], str):
                        shaded = entry[2] if len(entry) > 2 else True
                        self.px(x, y, entry[0], entry[1], shaded)
                    else:
                        self.px(x, y, "rgb", entry, False)

    def mirrored(self):
        c = Canvas()
        c.g = [row[::-1] for row in self.g]
        return c

    def shifted(self, dx, dy):
        c = Canvas()
        for y in range(SIZE):
            for x in range(SIZE):
                if self.g[y][x] is not None:
                    c.px(x + dx, y + dy, *self.g[y][x])
        return c

    def copy(self):
        c = Canvas()
        c.g = [row[:] for row in self.g]
        return c

    # ------------------------------------------------------------ picture

    def render(self, rim=None, rim_ramps=None):
        """Shade, outline and return a pixelart.Pic.

        rim: for dark figures, a (light, dim) pair of colours painted just
        inside the outline, light on the top and left edges and dim on the
        others, so the silhouette holds against a dark backdrop; rim_ramps
        limits it to the dark parts (not the eyes, blades or skin)."""
        pic = pa.Pic()
        for y in range(SIZE):
            for x in range(SIZE):
                cell = self.g[y][x]
                if cell is None:
                    continue
                ramp, t, shaded, _ = cell
                if ramp == "rgb":
                    pic.px[y][x] = t
                    continue
                if shaded:
                    right = self.ramp_at(x + 1, y)
                    below = self.ramp_at(x, y + 1)
                    left = self.ramp_at(x - 1, y)
                    above = self.ramp_at(x, y - 1)
                    if right != ramp or below is None:
                        t += 1
                    elif left != ramp and above != ramp:
                        t -= 1
                pic.px[y][x] = tone(ramp, t)
        if rim:
            light, dim = rim
            for y in range(SIZE):
                for x in range(SIZE):
                    cell = self.g[y][x]
                    if cell is None or cell[0] == "rgb" or not cell[3]:
                        continue
                    if rim_ramps is not None and cell[0] not in rim_ramps:
                        continue
                    if self.get(x - 1, y) is None or self.get(x, y - 1) is None:
                        pic.px[y][x] = light
                    elif self.get(x + 1, y) is None or self.get(x, y + 1) is None:
                        pic.px[y][x] = dim
        # The outline rings every cell that wants one; loose effect pixels
        # (sparks, drops) stay bare so they do not turn into dark blobs.
        out = pic.copy()
        for y in range(SIZE):
            for x in range(SIZE):
                if self.g[y][x] is not None:
                    continue
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    c = self.get(x + dx, y + dy)
                    if c is not None and c[3]:
                        out.px[y][x] = OUTLINE
                        break
        return out
