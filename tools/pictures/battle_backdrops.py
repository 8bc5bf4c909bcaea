"""The four battle backdrops, 352x224, opaque.

The battle view puts the fighters' feet near row 166 of a backdrop and covers
its lowest 40 rows with the command bar, so every backdrop has its ground line
at row GROUND and keeps its detail above row 184.  Light falls from the
top-left, as in the tiles and figures.
"""

import math
import random

from PIL import Image

from battle_canvas import RAMPS

W, H = 352, 224
GROUND = 150
# The hit and magic point labels (red and green) lie over the top-right corner of every
# backdrop, this box; it is kept dark enough for both to read.
LABELS_X0, LABELS_Y1 = 272, 48


def under_labels(x, y, margin=0):
    return x >= LABELS_X0 - margin and y <= LABELS_Y1 + margin

BAYER = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]


def rng_for(name):
    seed = 0
    for ch in name:
        seed = (seed * 131 + ord(ch)) % 2_147_483_647
    return random.Random(seed)


def mix(a, b, f):
    return tuple(int(round(a[i] + (b[i] - a[i]) * f)) for i in range(3))


def shade(c, k):
    """k > 0 lightens toward white, k < 0 darkens toward black."""
    if k >= 0:
        return mix(c, (255, 255, 255), k)
    return mix(c, (0, 0, 0), -k)


class Board:
    """A backdrop being painted, pixel by pixel."""

    def __init__(self, fill=(0, 0, 0)):
        self.px = [[fill] * W for _ in range(H)]

    def set(self, x, y, c):
        if 0 <= x < W and 0 <= y < H:
            self.px[y][x] = c

    def get(self, x, y):
        return self.px[max(0, min(H - 1, y))][max(0, min(W - 1, x))]

    def rect(self, x0, y0, x1, y1, c):
        for y in range(max(0, y0), min(H, y1 + 1)):
            row = self.px[y]
            for x in range(max(0, x0), min(W, x1 + 1)):
                row[x] = c

    def image(self):
        img = Image.new("RGB", (W, H))
        img.putdata([c for row in self.px for c in row])
        return img


def dithered_bands(b, y0, y1, colours, x0=0, x1=W - 1):
    """Fill rows y0..y1 with a vertical run of colour bands, the steps between
    them dithered in the 4x4 ordered pattern (no smooth gradients)."""
    n = len(colours) - 1
    for y in range(y0, y1 + 1):
        f = (y - y0) / max(1, y1 - y0) * n
        i = min(int(f), n - 1)
        frac = f - i
        for x in range(x0, x1 + 1):
            c = colours[i + 1] if frac * 16 > BAYER[y % 4][x % 4] + 0.5 else colours[i]
            b.set(x, y, c)


def value_noise_1d(rng, length, step):
    pts = [rng.random() for _ in range(length // step + 3)]
    out = []
    for x in range(length):
        i, f = divmod(x / step, 1)
        i = int(i)
        f = f * f * (3 - 2 * f)
        out.append(pts[i] + (pts[i + 1] - pts[i]) * f)
    return out


def value_noise_2d(rng, w, h, step, ystep=None):
    ystep = ystep or step
    gw, gh = w // step + 3, h // ystep + 3
    lat = [[rng.random() for _ in range(gw)] for _ in range(gh)]
    out = [[0.0] * w for _ in range(h)]
    for y in range(h):
        gy, fy = divmod(y / ystep, 1)
        gy = int(gy)
        fy = fy * fy * (3 - 2 * fy)
        for x in range(w):
            gx, fx = divmod(x / step, 1)
            gx = int(gx)
            fx = fx * fx * (3 - 2 * fx)
            a, bb = lat[gy][gx], lat[gy][gx + 1]
            c, d = lat[gy + 1][gx], lat[gy + 1][gx + 1]
            top = a + (bb - a) * fx
            bot = c + (d - c) * fx
            out[y][x] = top + (bot - top) * fy
    return out


def stars(b, rng, y1, count, avoid=None):
    cols = [(120, 130, 170), (170, 178, 210), (230, 232, 250), (255, 255, 255)]
    for _ in range(count):
        x, y = rng.randrange(W), rng.randrange(y1)
        if avoid and avoid(x, y):
            continue
        k = rng.random()
        fade = y / y1      # stars thin out toward the haze of the horizon
        if k > 0.97 and fade < 0.7:
            b.set(x, y, cols[3])
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                b.set(x + dx, y + dy, cols[1])
        elif k > 0.8 - fade * 0.3:
            b.set(x, y, cols[2] if fade < 0.6 else cols[1])
        else:
            b.set(x, y, cols[0] if fade > 0.4 else cols[1])


def stone_ramp(i):
    return RAMPS["stone"][max(0, min(8, i))]


# ---------------------------------------------------------------- brick wall

def bricks(b, x0, y0, x1, y1, rng, bw=16, bh=8, base=3, mortar=6, jitter=1):
    """Grey bricks in running bond, each lit on its top-left edge and shaded on
    its bottom-right, with a little tone wander from brick to brick."""
    tones = {}
    for y in range(y0, y1 + 1):
        row = (y - y0) // bh
        yy = (y - y0) % bh
        off = (bw // 2) * (row % 2)
        for x in range(x0, x1 + 1):
            col = (x - x0 + off) // bw
            xx = (x - x0 + off) % bw
            key = (row, col)
            if key not in tones:
                tones[key] = (base + rng.choice((-jitter, 0, 0, 0, jitter)), rng.random())
            tone_i, speck = tones[key]
            if yy == bh - 1 or xx == bw - 1:
                c = stone_ramp(mortar)
            elif yy == 0 or xx == 0:
                c = stone_ramp(tone_i - 1)
            elif yy == bh - 2 or xx == bw - 2:
                c = stone_ramp(tone_i + 1)
            else:
                c = stone_ramp(tone_i)
                if speck < 0.3 and (xx * 7 + yy * 3 + col) % 11 == 0:
                    c = stone_ramp(tone_i + 1)
            b.set(x, y, c)


# ---------------------------------------------------------------- floors

def tile_floor(b, y0, y1, rng, tones, grout, vp=(176, 40), tile_px=44, depth=0.5):
    """Square floor tiles in perspective toward the vanishing point vp.  At the
    bottom row a tile is tile_px wide and depth * tile_px deep; the joints are
    kept one pixel wide at every distance."""
    vx, vy = vp
    dbot = H - vy
    across = dbot / tile_px
    away = dbot / (tile_px * depth)
    tile_tone = {}
    for y in range(y0, y1 + 1):
        d = y - vy
        v = away * dbot / d
        iv, fv = divmod(v, 1)
        dv = away * dbot / (d * d)          # tile units per pixel, down the screen
        du = across / d                     # tile units per pixel, across
        for x in range(W):
            u = (x - vx) * du
            iu, fu = divmod(u, 1)
            key = (int(iu), int(iv))
            if key not in tile_tone:
                tile_tone[key] = rng.choice(tones)
            c = tile_tone[key]
            if fu < du or (1 - fv) < dv:
                c = grout
            elif fu < 2 * du or (1 - fv) < 2 * dv:
                c = shade(c, 0.14)
            elif fu > 1 - du or fv < dv:
                c = shade(c, -0.18)
            b.set(x, y, c)


# ---------------------------------------------------------------- open land

def ovr_wrd():
    rng = rng_for("OvrWrd")
    b = Board()
    sky = [(8, 10, 30), (12, 16, 42), (18, 24, 58), (26, 34, 74), (36, 48, 92), (48, 64, 108)]
    dithered_bands(b, 0, GROUND - 4, sky)
    moon_c = (62, 44)

    def near_moon(x, y):
        return (x - moon_c[0]) ** 2 + (y - moon_c[1]) ** 2 < 20 ** 2 or under_labels(x, y, 3)

    stars(b, rng, GROUND - 30, 260, avoid=near_moon)
    # A crescent moon on the lit side of the sky.
    for y in range(20, 70):
        for x in range(38, 88):
            d1 = math.hypot(x - moon_c[0], y - moon_c[1])
            d2 = math.hypot(x - moon_c[0] - 6, y - moon_c[1] + 3)
            if d1 <= 11 and d2 > 10:
                c = (246, 240, 206) if d1 < 9.5 else (214, 206, 170)
                b.set(x, y, c)
            elif 11 < d1 <= 15 and d2 > 13 and (x + y) % 2 == 0:
                b.set(x, y, mix(b.get(x, y), (120, 130, 160), 0.5))
    # Far hills and a dark line of trees, then the meadow.
    far = value_noise_1d(rng, W, 48)
    near = value_noise_1d(rng, W, 22)
    for x in range(W):
        top_far = int(GROUND - 22 - far[x] * 22)
        for y in range(top_far, GROUND):
            b.set(x, y, (30, 40, 70) if y > top_far else (44, 56, 88))
        top_near = int(GROUND - 8 - near[x] * 12)
        for y in range(top_near, GROUND):
            b.set(x, y, (22, 40, 46) if y > top_near else (34, 56, 58))
    for _ in range(16):
        tx = rng.randrange(W)
        th = rng.randrange(10, 22)
        base = int(GROUND - 8 - near[tx] * 12) + 3
        for j in range(th):
            half = int((j / th) * 5) + 1
            for dx in range(-half, half + 1):
                b.set(tx + dx, base - th + j, (18, 34, 40) if dx > -half else (30, 52, 54))
    grass = [(34, 74, 46), (40, 86, 50), (48, 100, 56), (58, 114, 60), (70, 128, 64)]
    n = value_noise_2d(rng, W, H - GROUND, 16)
    for y in range(GROUND, H):
        depth = (y - GROUND) / (H - GROUND)
        for x in range(W):
            k = n[y - GROUND][x] * 0.7 + depth * 0.6
            i = min(4, int(k * 4.2))
            b.set(x, y, grass[i])
    b.rect(0, GROUND, W - 1, GROUND, (30, 64, 44))
    # Grass blades: short strokes, longer toward the viewer, tips lit.
    for _ in range(1400):
        x = rng.randrange(W)
        y = rng.randrange(GROUND + 2, H)
        depth = (y - GROUND) / (H - GROUND)
        h = 1 + int(depth * 4 * rng.random())
        for j in range(h):
            b.set(x, y - j, (84, 146, 72) if j == h - 1 else (62, 120, 62))
        b.set(x + 1, y, (30, 66, 44))
    # A few night flowers.
    for _ in range(14):
        x, y = rng.randrange(W), rng.randrange(GROUND + 6, H - 40)
        b.set(x, y, rng.choice(((170, 170, 210), (210, 196, 130))))
    return b.image()


# ---------------------------------------------------------------- dungeon

def arched_window(b, x0, y0, w, h):
    """Blue glass in a stone frame with a round top and lead bars."""
    cx = x0 + w / 2
    r = w / 2
    frame = 4

    def inside(x, y, grow):
        if y >= y0 + r:
            return x0 - grow <= x < x0 + w + grow and y < y0 + h + grow
        return math.hypot(x + 0.5 - cx, y + 0.5 - (y0 + r)) <= r + grow

    glass = RAMPS["glass"]
    for y in range(y0 - frame - 1, y0 + h + frame + 1):
        for x in range(x0 - frame - 1, x0 + w + frame + 1):
            if inside(x, y, 0):
                f = (y - y0) / h
                c = glass[3] if f > 0.7 else glass[2] if f > 0.25 else glass[1]
                if (x + y) % 2 == 0 and 0.22 < f < 0.3:
                    c = glass[1]
                if (x + y) % 2 == 0 and 0.67 < f < 0.74:
                    c = glass[2]
                b.set(x, y, c)
            elif inside(x, y, frame):
                lit = (x < cx and y < y0 + h / 2) or (y < y0 + r and x < cx + 2)
                if inside(x, y, 1):
                    c = stone_ramp(6)
                elif not inside(x, y, frame - 1):
                    c = stone_ramp(7)
                else:
                    c = stone_ramp(1 if lit else 3)
                b.set(x, y, c)
    # Lead bars and a glint.
    for x in range(x0, x0 + w):
        for y in (y0 + int(r) + 10, y0 + int(r) + 28):
            if inside(x, y, 0):
                b.set(x, y, (34, 40, 70))
    for y in range(y0, y0 + h):
        if inside(int(cx), y, 0):
            b.set(int(cx), y, (34, 40, 70))
    for j in range(6):
        b.set(x0 + 4 + j // 2, y0 + int(r) - 2 + j, glass[0])
    # Sill.
    b.rect(x0 - frame - 2, y0 + h + frame, x0 + w + frame + 1, y0 + h + frame + 2, stone_ramp(2))
    b.rect(x0 - frame - 2, y0 + h + frame + 3, x0 + w + frame + 1, y0 + h + frame + 3, stone_ramp(6))


def dun_wrd():
    rng = rng_for("DunWrd")
    b = Board()
    bricks(b, 0, 0, W - 1, GROUND - 6, rng, bw=20, bh=10, base=4)
    # The torchlight does not reach the vault: the wall fades into darkness
    # toward the top, where the point labels stand.
    for y in range(0, 104):
        f = min(1.0, max(0.0, (y - 26) / (104 - 26)))
        k = 0.86 * (1 - f * f * (3 - 2 * f))
        for x in range(W):
            b.set(x, y, shade(b.get(x, y), -k))
    # The windows keep clear of the middle, where the fighters stand, and of
    # the dark above; a plinth runs where wall meets floor.
    arched_window(b, 58, 56, 36, 70)
    arched_window(b, 258, 56, 36, 70)
    b.rect(0, GROUND - 6, W - 1, GROUND - 2, stone_ramp(3))
    b.rect(0, GROUND - 6, W - 1, GROUND - 6, stone_ramp(1))
    b.rect(0, GROUND - 1, W - 1, GROUND - 1, stone_ramp(7))
    tones = [stone_ramp(2), stone_ramp(3), stone_ramp(3), stone_ramp(4)]
    tile_floor(b, GROUND, H - 1, rng, tones, stone_ramp(7), vp=(176, 20))
    # A shadow under the wall's foot.
    for x in range(W):
        for y in range(GROUND, GROUND + 3):
            b.set(x, y, shade(b.get(x, y), -0.25 + 0.08 * (y - GROUND)))
    return b.image()


# ---------------------------------------------------------------- town

def roof(b, x0, x1, y0, y1, inset):
    """Brown clay tiles in rows; the roof narrows by inset at the ridge."""
    r = RAMPS["roof"]
    for y in range(y0, y1 + 1):
        f = (y - y0) / (y1 - y0)
        left = int(x0 + inset * (1 - f))
        right = int(x1 - inset * (1 - f))
        row = (y - y0) // 6
        yy = (y - y0) % 6
        for x in range(left, right + 1):
            xx = (x - left + (5 * (row % 2))) % 10
            if yy == 5:
                c = r[3]
            elif xx == 9 or (yy >= 3 and xx in (0, 8)):
                c = r[3]
            elif yy == 0 or xx == 1:
                c = r[0]
            elif yy == 4 or xx == 8:
                c = r[2]
            else:
                c = r[1]
            b.set(x, y, c)
        b.set(left, y, r[3])
        b.set(right, y, r[3])
    # Ridge and the dark eave shadow on the wall.
    b.rect(x0 + inset - 2, y0 - 3, x1 - inset + 2, y0 - 1, r[2])
    b.rect(x0 + inset - 2, y0 - 3, x1 - inset + 2, y0 - 3, r[0])
    b.rect(x0 - 2, y1 + 1, x1 + 2, y1 + 2, r[3])


def town_window(b, x0, y0, w, h):
    wood = RAMPS["wood"]
    b.rect(x0 - 3, y0 - 3, x0 + w + 2, y0 + h + 2, wood[3])
    b.rect(x0 - 2, y0 - 2, x0 + w + 1, y0 + h + 1, wood[1])
    b.rect(x0 - 2, y0 - 2, x0 + w + 1, y0 - 2, wood[0])
    b.rect(x0 - 2, y0 - 2, x0 - 2, y0 + h + 1, wood[0])
    for y in range(y0, y0 + h):
        for x in range(x0, x0 + w):
            f = (y - y0) / h
            # Warm lamplight inside, deeper at the bottom.
            c = (232, 188, 96) if f < 0.45 else (204, 148, 70)
            if (x - x0) + (y - y0) < 6:
                c = (250, 226, 150)
            b.set(x, y, c)
    b.rect(x0 + w // 2 - 1, y0, x0 + w // 2, y0 + h - 1, wood[2])
    b.rect(x0, y0 + h // 2 - 1, x0 + w - 1, y0 + h // 2, wood[2])
    b.rect(x0 - 5, y0 + h + 3, x0 + w + 4, y0 + h + 5, wood[2])
    b.rect(x0 - 5, y0 + h + 3, x0 + w + 4, y0 + h + 3, wood[0])


def door(b, x0, y0, w, h):
    wood = RAMPS["wood"]
    b.rect(x0 - 4, y0 - 4, x0 + w + 3, y0 + h - 1, stone_ramp(6))
    b.rect(x0 - 3, y0 - 3, x0 + w + 2, y0 + h - 1, stone_ramp(2))
    b.rect(x0 - 3, y0 - 3, x0 + w + 2, y0 - 3, stone_ramp(0))
    for x in range(x0, x0 + w):
        plank = (x - x0) // 6
        xx = (x - x0) % 6
        for y in range(y0, y0 + h):
            c = wood[1] if plank % 2 else wood[2]
            if xx == 5:
                c = wood[4]
            elif xx == 0:
                c = wood[0] if plank % 2 else wood[1]
            b.set(x, y, c)
    for yy in (y0 + 8, y0 + h - 12):
        b.rect(x0, yy, x0 + w - 1, yy + 2, wood[3])
        b.rect(x0, yy, x0 + w - 1, yy, wood[2])
        for x in (x0 + 3, x0 + w - 4):
            b.set(x, yy + 1, stone_ramp(6))
    b.rect(x0 + w - 7, y0 + h // 2, x0 + w - 5, y0 + h // 2 + 2, RAMPS["gold"][2])
    b.set(x0 + w - 7, y0 + h // 2, RAMPS["gold"][0])


def un_dwrd():
    rng = rng_for("UnDwrd")
    b = Board()
    sky = [(8, 12, 36), (12, 18, 50), (18, 26, 64), (24, 34, 80)]
    dithered_bands(b, 0, GROUND, sky)
    stars(b, rng, 60, 90, avoid=lambda x, y: under_labels(x, y, 3))
    wall_top, wall_x0, wall_x1 = 72, 26, 325
    bricks(b, wall_x0, wall_top, wall_x1, GROUND - 1, rng, bw=14, bh=7, base=3)
    # Chimney behind the roof.
    # Chimney behind the roof. The roof is hipped, so that its slopes and the
    # chimney keep out of the sky behind the point labels.
    bricks(b, 196, 16, 214, 36, rng, bw=10, bh=6, base=4)
    b.rect(193, 14, 217, 17, stone_ramp(6))
    b.rect(193, 14, 217, 14, stone_ramp(3))
    roof(b, 10, 341, 34, wall_top - 3, inset=118)
    # Dark eave shadow just under the roof.
    for y in range(wall_top, wall_top + 4):
        for x in range(wall_x0, wall_x1 + 1):
            b.set(x, y, shade(b.get(x, y), -0.45 + 0.1 * (y - wall_top)))
    # Wall corners.
    b.rect(wall_x0, wall_top, wall_x0 + 1, GROUND - 1, stone_ramp(2))
    b.rect(wall_x1 - 1, wall_top, wall_x1, GROUND - 1, stone_ramp(6))
    town_window(b, 62, 92, 34, 28)
    town_window(b, 256, 92, 34, 28)
    door(b, 156, 100, 24, GROUND - 100)
    # Step and street.
    b.rect(wall_x0, GROUND - 2, wall_x1, GROUND - 1, stone_ramp(5))
    b.rect(150, GROUND - 3, 186, GROUND - 1, stone_ramp(2))
    b.rect(150, GROUND - 3, 186, GROUND - 3, stone_ramp(0))
    tones = [(128, 124, 126), (138, 134, 134), (118, 114, 118), (146, 142, 140)]
    tile_floor(b, GROUND, H - 1, rng, tones, (66, 62, 68), vp=(176, 10))
    for x in range(W):
        for y in range(GROUND, GROUND + 3):
            b.set(x, y, shade(b.get(x, y), -0.3 + 0.1 * (y - GROUND)))
    return b.image()


# ---------------------------------------------------------------- boss ground

def boss_wrd():
    rng = rng_for("BossWrd")
    b = Board()
    sky = [(26, 3, 8), (40, 6, 12), (64, 10, 16), (96, 16, 20), (132, 24, 24), (172, 36, 28),
           (210, 64, 34)]
    dithered_bands(b, 0, GROUND, sky)
    # Long torn streaks of dark cloud, thinning toward the horizon.
    n = value_noise_2d(rng, W, GROUND, 56, 7)
    m = value_noise_2d(rng, W, GROUND, 14, 3)
    for y in range(0, GROUND - 20):
        fade = y / (GROUND - 20) * 0.12
        for x in range(W):
            k = n[y][x] * 0.7 + m[y][x] * 0.3 - fade
            if k > 0.6:
                b.set(x, y, shade(b.get(x, y), -0.5))
            elif k > 0.54:
                b.set(x, y, shade(b.get(x, y), -0.25))
            elif k < 0.2 and y > 40:
                b.set(x, y, shade(b.get(x, y), 0.1))
    # A blood-red sun low over the crags.
    sx, sy = 250, 104
    for y in range(sy - 18, sy + 19):
        for x in range(sx - 18, sx + 19):
            d = math.hypot(x - sx, y - sy)
            if d <= 14:
                b.set(x, y, (246, 150, 96) if d < 11 else (232, 110, 70))
            elif d <= 18 and (x + y) % 2 == 0:
                b.set(x, y, mix(b.get(x, y), (232, 110, 70), 0.5))
    # Jagged crags.
    far = value_noise_1d(rng, W, 30)
    spikes = value_noise_1d(rng, W, 7)
    for x in range(W):
        top = int(GROUND - 16 - far[x] * 30 - spikes[x] * 12)
        for y in range(top, GROUND):
            b.set(x, y, (46, 14, 20) if y > top else (84, 30, 32))
    near = value_noise_1d(rng, W, 14)
    for x in range(W):
        top = int(GROUND - 4 - near[x] * 12)
        for y in range(top, GROUND):
            b.set(x, y, (28, 20, 24) if y > top + 1 else (70, 40, 40))
    # Dark stony ground: rounded stones between black cracks.
    pts = []
    for _ in range(210):
        pts.append((rng.uniform(-10, W + 10), rng.uniform(GROUND - 2, H + 6),
                    rng.choice((0, 1, 1, 2))))
    cell = 24
    grid = {}
    for i, (x, y, _) in enumerate(pts):
        grid.setdefault((int(x // cell), int((y - GROUND) // cell)), []).append(i)
    stone = [(72, 64, 66), (60, 53, 56), (50, 44, 48), (40, 35, 40)]
    for y in range(GROUND, H):
        sq = 1.0 + (H - y) / (H - GROUND) * 1.4   # stones flatten toward the horizon
        for x in range(W):
            best = [(1e9, -1), (1e9, -1)]
            gx, gy = x // cell, (y - GROUND) // cell
            for ix in (gx - 1, gx, gx + 1):
                for iy in (gy - 1, gy, gy + 1):
                    for i in grid.get((ix, iy), ()):
                        px_, py_, _ = pts[i]
                        d = math.hypot(x - px_, (y - py_) * sq)
                        if d < best[0][0]:
                            best[1] = best[0]
                            best[0] = (d, i)
                        elif d < best[1][0]:
                            best[1] = (d, i)
            d0, i0 = best[0]
            d1, _ = best[1]
            px_, py_, tint = pts[i0]
            edge = d1 - d0
            if edge < 1.6:
                c = (20, 16, 20)
            else:
                c = stone[tint + 1]
                # Lit on the top-left of each stone, dark on the bottom-right.
                if x - px_ + (y - py_) * sq < -d0 * 0.9 and edge < 5:
                    c = stone[tint]
                elif x - px_ + (y - py_) * sq > d0 * 0.9 and edge < 4:
                    c = stone[min(3, tint + 2)]
            b.set(x, y, c)
    # Red glow along a few cracks near the horizon.
    for x in range(W):
        for y in range(GROUND, GROUND + 20):
            if b.get(x, y) == (20, 16, 20) and rng.random() < 0.04:
                b.set(x, y, (150, 30, 24))
    b.rect(0, GROUND, W - 1, GROUND, (24, 16, 20))
    return b.image()


def build():
    return {
        "OvrWrd": ovr_wrd(),
        "DunWrd": dun_wrd(),
        "UnDwrd": un_dwrd(),
        "BossWrd": boss_wrd(),
    }
