"""Ground, wall and object tiles of the world map.

Textures that lie side by side on a map (grass, water, snow, walls, stone,
floors, roof, planks) wrap around their edges: noise is periodic and every
scattered detail is drawn modulo 32, so a grid of copies shows no seam.
"""

from pixelart import (Pic, OUTLINE, tone, fractal_noise, banded, rng_for, outline,
                      figure, SIZE)

N = SIZE - 1


def _each():
    for y in range(SIZE):
        for x in range(SIZE):
            yield x, y


def _textured(name, ramp, bands, octaves=((4, 1.0), (8, 0.5), (16, 0.3))):
    """A wrapping mottle: bands are (share, tone index) from the lowest noise up."""
    rng = rng_for(name)
    n = fractal_noise(rng, octaves)
    pic = Pic()
    acc = 0.0
    limits = []
    for share, t in bands:
        acc += share
        limits.append((acc, tone(ramp, t)))
    for x, y in _each():
        pic.px[y][x] = banded(n[y][x], limits)
    return pic, rng


def _free_spot(taken, x, y, r=1):
    for dy in range(-r, r + 1):
        for dx in range(-r, r + 1):
            if ((x + dx) % SIZE, (y + dy) % SIZE) in taken:
                return False
    return True


# ---------------------------------------------------------------- grass

def grass():
    pic, rng = _textured("grass", "grass", [(0.16, 2), (0.66, 1), (0.18, 0)],
                         ((4, 0.5), (8, 1.0), (16, 0.6)))
    # a few darker hollows
    deep = tone("grass", 3)
    pic2 = pic.copy()
    taken = set()
    # tufts: a lit blade tip over a shaded foot, wrapping at the edges
    for _ in range(22):
        x, y = rng.randrange(SIZE), rng.randrange(SIZE)
        if not _free_spot(taken, x, y):
            continue
        taken.add((x, y))
        pic2.set(x, y, tone("grass", 0), wrap=True)
        pic2.set(x, y + 1, tone("grass", 2), wrap=True)
        if rng.random() < 0.5:
            pic2.set(x + 1, y + 1, tone("grass", 0), wrap=True)
            pic2.set(x + 1, y + 2, deep, wrap=True)
        else:
            pic2.set(x - 1, y + 1, tone("grass", 0), wrap=True)
            pic2.set(x - 1, y + 2, deep, wrap=True)
    # brown specks of soil showing through
    for _ in range(10):
        for _try in range(20):
            x, y = rng.randrange(SIZE), rng.randrange(SIZE)
            if _free_spot(taken, x, y, 2):
                break
        taken.add((x, y))
        pic2.set(x, y, tone("speck", 1), wrap=True)
        if rng.random() < 0.6:
            pic2.set(x + 1, y, tone("speck", 2), wrap=True)
        if rng.random() < 0.3:
            pic2.set(x, y + 1, tone("speck", 3), wrap=True)
    return pic2


# ---------------------------------------------------------------- water

def water():
    pic, rng = _textured("water", "water", [(0.14, 4), (0.34, 3), (0.36, 2), (0.16, 1)],
                         ((2, 4, 1.0), (4, 8, 0.7), (8, 16, 0.35)))
    # wave crests: short lit strokes with a dark trough under them
    placed = []
    for _ in range(40):
        if len(placed) >= 9:
            break
        x, y = rng.randrange(SIZE), rng.randrange(SIZE)
        length = rng.choice((3, 4, 5))
        if any(abs(((x - px + 16) % 32) - 16) < 8 and abs(((y - py + 16) % 32) - 16) < 4
               for px, py in placed):
            continue
        placed.append((x, y))
        for i in range(length):
            lit = 0 if 0 < i < length - 1 else 1
            pic.set(x + i, y, tone("water", lit), wrap=True)
            pic.set(x + i, y + 1, tone("water", 3), wrap=True)
    return pic


# ---------------------------------------------------------------- snow

def snow():
    pic, rng = _textured("snow", "snow", [(0.10, 3), (0.30, 2), (0.45, 1), (0.15, 0)])
    for _ in range(7):
        x, y = rng.randrange(SIZE), rng.randrange(SIZE)
        pic.set(x, y, tone("snow", 0), wrap=True)
        pic.set(x + 1, y + 1, tone("snow", 3), wrap=True)
    for _ in range(6):
        x, y = rng.randrange(SIZE), rng.randrange(SIZE)
        pic.set(x, y, tone("snow", 3), wrap=True)
    return pic


# ---------------------------------------------------------------- bricks

def wall():
    """Grey bricks 16 x 8 (mortar included), every other row shifted by half a brick,
    so rows and joints continue across all four edges."""
    rng = rng_for("wall")
    n = fractal_noise(rng, ((8, 1.0), (16, 0.6)))
    pic = Pic()
    mortar = tone("stone", 5)
    for x, y in _each():
        row = y // 8
        v = y % 8
        u = (x + 8 * (row % 2)) % 16
        if v == 7 or u == 15:
            c = mortar
        elif v == 0 or u == 0:
            c = tone("stone", 1)
        elif v == 6 or u == 14:
            c = tone("stone", 3)
        else:
            c = tone("stone", 2)
            if n[y][x] > 0.86:
                c = tone("stone", 3)
            elif n[y][x] < 0.07:
                c = tone("stone", 1)
        pic.px[y][x] = c
    # chips and pits in the bricks' faces
    for _ in range(10):
        x, y = rng.randrange(SIZE), rng.randrange(SIZE)
        row = y // 8
        u = (x + 8 * (row % 2)) % 16
        if 2 <= u <= 12 and 2 <= y % 8 <= 4:
            pic.set(x, y, tone("stone", 4))
            pic.set(x + 1, y + 1, tone("stone", 1))
    return pic


def _speckled(name, base, low, high, rare, rare_share):
    pic, rng = _textured(name, "stone", [(0.22, low), (0.56, base), (0.22, base - 1)],
                         ((4, 1.0), (8, 0.7), (16, 0.5)))
    for _ in range(60):
        x, y = rng.randrange(SIZE), rng.randrange(SIZE)
        pic.set(x, y, tone("stone", low + 1 if rng.random() < 0.5 else high), wrap=True)
    for _ in range(rare_share):
        x, y = rng.randrange(SIZE), rng.randrange(SIZE)
        pic.set(x, y, tone("stone", rare), wrap=True)
    return pic


def red_wall():
    # very dark grey speckled stone: rock the hero cannot enter reads darker than any floor
    return _speckled("redwall", base=7, low=8, high=6, rare=5, rare_share=6)


def stone():
    # the same stone lighter, for floors: plain at a glance beside the rock, and close to the
    # gravel that the skeletons lie on
    return _speckled("stone", base=4, low=5, high=3, rare=2, rare_share=6)


# ---------------------------------------------------------------- bevelled floors

def tiles():
    """A plain grey floor tile: lit top and left edges, shaded bottom and right."""
    rng = rng_for("tiles")
    pic = Pic()
    for x, y in _each():
        if x == N or y == N:
            c = tone("stone", 4)
        elif x == N - 1 or y == N - 1:
            c = tone("stone", 3)
        elif x == 0 or y == 0:
            c = tone("stone", 1)
        else:
            c = tone("stone", 2)
        pic.px[y][x] = c
    # a few faint pits keep the face from looking flat
    for _ in range(6):
        x, y = rng.randrange(3, N - 3), rng.randrange(3, N - 3)
        pic.set(x, y, tone("stone", 3))
    return pic


def block():
    """A dark grey block with a broad bevel, raised from the ground."""
    rng = rng_for("block")
    pic = Pic()
    for x, y in _each():
        d = min(x, y, N - x, N - y)
        if d == 0:
            c = tone("stone", 8)
        elif d <= 3:
            # bevel: lit faces top and left, shaded faces bottom and right
            top_left = (y == d and x >= d and x <= N - d) or (x == d and y >= d and y <= N - d)
            top_left = top_left and not (y == d and x == N - d) and not (x == d and y == N - d)
            if top_left:
                c = tone("stone", 3) if d == 1 else tone("stone", 4)
            else:
                c = tone("stone", 7) if d == 1 else tone("stone", 6)
        elif d == 4:
            c = tone("stone", 6) if (x == 4 or y == 4) else tone("stone", 4)
        else:
            c = tone("stone", 5)
        pic.px[y][x] = c
    for _ in range(14):
        x, y = rng.randrange(6, N - 5), rng.randrange(6, N - 5)
        pic.set(x, y, tone("stone", 6 if rng.random() < 0.6 else 4))
    return pic


# ---------------------------------------------------------------- earth

def dirt():
    pic, rng = _textured("dirt", "dirt", [(0.15, 3), (0.35, 2), (0.40, 1), (0.10, 0)])
    for _ in range(7):
        x, y = rng.randrange(SIZE), rng.randrange(SIZE)
        # a pebble: lit top-left, shaded bottom-right
        pic.set(x, y, tone("dirt", 0), wrap=True)
        pic.set(x + 1, y, tone("dirt", 1), wrap=True)
        pic.set(x, y + 1, tone("dirt", 2), wrap=True)
        pic.set(x + 1, y + 1, tone("dirt", 3), wrap=True)
    for _ in range(10):
        x, y = rng.randrange(SIZE), rng.randrange(SIZE)
        pic.set(x, y, tone("dirt", 3), wrap=True)
    return pic


def floor():
    pic, rng = _textured("floor", "earth", [(0.2, 3), (0.5, 2), (0.3, 1)])
    for _ in range(14):
        x, y = rng.randrange(SIZE), rng.randrange(SIZE)
        pic.set(x, y, tone("earth", 3), wrap=True)
    for _ in range(6):
        x, y = rng.randrange(SIZE), rng.randrange(SIZE)
        pic.set(x, y, tone("earth", 0), wrap=True)
        pic.set(x + 1, y + 1, tone("earth", 3), wrap=True)
    return pic


# ---------------------------------------------------------------- roof

def roof():
    """Brown shingles with round lower ends, rows offset by half a shingle.  Each
    row lies over the one below it, whose tops show dark in the notches."""
    rng = rng_for("roof")
    n = fractal_noise(rng, ((8, 1.0), (16, 0.6)))

    def inside(u, v):
        return v <= 3.5 or (u - 3.5) ** 2 + (v - 3.5) ** 2 <= 4.2 ** 2

    pic = Pic()
    for x, y in _each():
        row = y // 8
        v = y % 8
        u = (x + 4 * (row % 2)) % 8
        if not inside(u, v):
            # the top of the shingle below, in the shadow of this row
            c = tone("roof", 3)
        elif (v < 7 and not inside(u, v + 1)) or v == 7 or u == 7 or \
                (u < 7 and not inside(u + 1, v)) or (u > 0 and not inside(u - 1, v)):
            c = tone("roof", 3)
        elif v == 0:
            c = tone("roof", 2)
        elif u <= 1 or (u == 2 and v <= 2):
            c = tone("roof", 0)
        elif u >= 5 or v >= 6:
            c = tone("roof", 2)
        else:
            c = tone("roof", 1)
            if n[y][x] > 0.9:
                c = tone("roof", 2)
        pic.px[y][x] = c
    return pic


# ---------------------------------------------------------------- planks

def planks(name, across):
    """Planks 8 px wide; across=True lays them with the grain running left-right."""
    rng = rng_for(name)
    if across:
        grain = fractal_noise(rng, ((2, 16, 1.0), (4, 32, 0.5)))
    else:
        grain = fractal_noise(rng, ((16, 2, 1.0), (32, 4, 0.5)))
    joints = [rng.randrange(SIZE) for _ in range(4)]
    pic = Pic()
    for x, y in _each():
        # u runs along the grain, v across it; light falls on low v
        u, v = (x, y) if across else (y, x)
        plank = v // 8
        w = v % 8
        g = grain[y][x]
        j = (u - joints[plank]) % SIZE
        if w == 7:
            c = tone("wood", 4)
        elif j == 0:
            c = tone("wood", 4)
        elif j == 1:
            c = tone("wood", 0)
        elif j == SIZE - 1:
            c = tone("wood", 3)
        elif w == 0:
            c = tone("wood", 0)
        elif w == 6:
            c = tone("wood", 3)
        elif g > 0.8:
            c = tone("wood", 3)
        elif g > 0.55:
            c = tone("wood", 2)
        else:
            c = tone("wood", 1)
        pic.px[y][x] = c
    # nail heads beside each joint
    for plank, ju in enumerate(joints):
        for du in (2, SIZE - 2):
            for w in (2, 4):
                u = (ju + du) % SIZE
                v = plank * 8 + w
                x, y = (u, v) if across else (v, u)
                pic.set(x, y, tone("wood", 4))
    return pic


# ---------------------------------------------------------------- door and window

def door(wall_pic):
    pic = wall_pic.copy()
    x0, x1, y0 = 5, 26, 2
    for y in range(y0, SIZE):
        for x in range(x0, x1 + 1):
            if x in (x0, x1) or y == y0:
                c = OUTLINE
            elif x == x0 + 1 or y == y0 + 1:
                c = tone("wood", 0)
            elif x == x1 - 1:
                c = tone("wood", 3)
            else:
                c = tone("wood", 1) if (x - x0) % 5 else tone("wood", 2)
            pic.px[y][x] = c
    # two sunk panels: their upper-left inner edges lie in shadow
    for (px0, py0, px1, py1) in ((9, 6, 20, 15), (9, 19, 20, 28)):
        for y in range(py0, py1 + 1):
            for x in range(px0, px1 + 1):
                if y == py0 or x == px0:
                    c = tone("wood", 4)
                elif y == py1 or x == px1:
                    c = tone("wood", 0)
                else:
                    c = tone("wood", 2)
                pic.px[y][x] = c
        for y in range(py0 + 2, py1 - 1):
            pic.set(px0 + 4, y, tone("wood", 3))
            pic.set(px0 + 8, y, tone("wood", 3))
    # brass knob with its outline
    knob = [(22, 16), (23, 16), (22, 17), (23, 17)]
    for x, y in ((21, 16), (21, 17), (24, 16), (24, 17), (22, 15), (23, 15), (22, 18), (23, 18)):
        pic.set(x, y, OUTLINE)
    for (x, y), t in zip(knob, (0, 1, 1, 3)):
        pic.set(x, y, tone("gold", t))
    return pic


def altar_window(wall_pic):
    pic = wall_pic.copy()
    cx, cy = 15.5, 13.0
    for x, y in _each():
        dx, dy = x - cx, y - cy
        if y < cy:
            r = (dx * dx + dy * dy) ** 0.5
        else:
            r = abs(dx)
        if y > 26:
            continue
        if r <= 5.6:
            # the glass, lighter toward the top-left
            light = (-dx - (y - 14)) / 14.0
            t = 0 if light > 0.75 else 1 if light > 0.1 else 2 if light > -0.6 else 3
            c = tone("glass", t)
            if abs(dx) < 0.6 or y == 17:
                c = tone("stone", 6)
            pic.px[y][x] = c
        elif r <= 6.6:
            pic.px[y][x] = OUTLINE
        elif r <= 8.2:
            lit = dx < 0 or (y < cy and dy < -abs(dx))
            pic.px[y][x] = tone("stone", 0 if lit else 2)
    # sill
    for x in range(6, 26):
        pic.set(x, 26, tone("stone", 0))
        pic.set(x, 27, tone("stone", 3))
        pic.set(x, 28, OUTLINE)
    pic.set(5, 26, OUTLINE)
    pic.set(5, 27, OUTLINE)
    pic.set(26, 26, OUTLINE)
    pic.set(26, 27, OUTLINE)
    # glints on the glass
    for x, y in ((12, 10), (13, 9), (12, 11)):
        pic.set(x, y, tone("glass", 0))
    return pic


# ---------------------------------------------------------------- key

def altar_key():
    rng = rng_for("altarkey")
    pic = Pic()
    for x, y in _each():
        d = min(x, y, N - x, N - y)
        if d == 0:
            c = tone("stone", 4)
        elif d == 1 and (x == 1 or y == 1) and x < N - 1 and y < N - 1:
            c = tone("stone", 0)
        elif d == 1:
            c = tone("stone", 3)
        else:
            c = tone("stone", 1)
        pic.px[y][x] = c
    for _ in range(24):
        x, y = rng.randrange(3, N - 2), rng.randrange(3, N - 2)
        pic.set(x, y, tone("stone", 2 if rng.random() < 0.7 else 0))
    key = [
        "..GGGG..................",
        ".GggggG.................",
        "GgG..GgG................",
        "Gg....gGGGGGGGGGGGGGGGG.",
        "Gg....gGgggggggggggggggG",
        "GgG..GgGGGGGGGGGGGGgGgG.",
        ".GggggG..........GgGgGg.",
        "..GGGG...........GG.GG..",
    ]
    colours = {"G": ("gold", 1), "g": ("gold", 2)}
    sprite = figure([(key, 4, 12)], colours, 0)
    # soft shadow on the slab, down and to the right of the key
    for y in range(SIZE):
        for x in range(SIZE):
            if sprite.get(x, y) is not None and sprite.get(x + 1, y + 1) is None:
                if 2 <= x + 1 < N - 1 and 2 <= y + 1 < N - 1:
                    pic.set(x + 1, y + 1, tone("stone", 3))
    pic.over(sprite)
    # a glint on the bow
    pic.set(6, 13, tone("gold", 0))
    pic.set(7, 12, tone("gold", 0))
    return pic


# ---------------------------------------------------------------- gravel and skeleton

def gravel():
    pic, rng = _textured("gravel", "stone", [(0.25, 5), (0.5, 4), (0.25, 3)],
                         ((8, 1.0), (16, 0.8)))
    for _ in range(26):
        x, y = rng.randrange(SIZE), rng.randrange(SIZE)
        pic.set(x, y, tone("stone", 2), wrap=True)
        pic.set(x + 1, y, tone("stone", 3), wrap=True)
        pic.set(x, y + 1, tone("stone", 4), wrap=True)
        pic.set(x + 1, y + 1, tone("stone", 6), wrap=True)
    return pic


def skeleton():
    """A skeleton on its back, skull to the left, on grey gravel."""
    bone = Pic()
    B, b = tone("bone", 1), tone("bone", 2)
    hi = tone("bone", 0)

    def put(points, c=B):
        for x, y in points:
            bone.set(x, y, c)

    skull = [
        ".BBBBB..",
        "BBBBOOB.",
        "BBBBOOBB",
        "BBBBBBOb",
        "BBBBOOBB",
        "BBBBOOB.",
        ".bBBBB..",
    ]
    for j, row in enumerate(skull):
        for i, ch in enumerate(row):
            if ch == "B":
                bone.set(1 + i, 12 + j, B)
            elif ch == "b":
                bone.set(1 + i, 12 + j, b)
            elif ch == "O":
                bone.set(1 + i, 12 + j, OUTLINE)
    put([(2, 12), (1, 13), (2, 13)], hi)
    # spine
    put([(x, 15) for x in range(9, 23)])
    put([(x, 15) for x in range(10, 23, 2)], b)
    # ribs, the gaps between them dark
    for rx in (11, 13, 15, 17):
        put([(rx, y) for y in range(11, 20) if y != 15])
        bone.set(rx - 1, 11, B)
        bone.set(rx - 1, 19, b)
    put([(10, y) for y in range(11, 20)], b)
    # arms: one flung up, one along the side
    put([(10, 10), (11, 9), (12, 8), (13, 7), (14, 7), (15, 7), (16, 7), (17, 6), (17, 8), (18, 7)])
    put([(10, 20), (11, 21), (12, 22), (13, 22), (14, 22), (15, 22), (16, 22), (17, 22), (18, 21), (18, 23), (19, 22)])
    # pelvis
    put([(20, 12), (21, 12), (19, 13), (20, 13), (21, 13), (22, 13), (19, 14), (22, 14),
         (19, 16), (22, 16), (19, 17), (20, 17), (21, 17), (22, 17), (20, 18), (21, 18)])
    # legs, one bent at the knee
    put([(23, 13), (24, 13), (25, 12), (26, 12), (27, 12), (28, 12), (29, 12), (30, 11), (30, 13)])
    put([(26, 11)], hi)
    put([(23, 17), (24, 18), (25, 19), (26, 19), (27, 18), (28, 18), (29, 18), (30, 17), (30, 19)])
    put([(26, 20)], b)
    return gravel().over(outline(bone))


# ---------------------------------------------------------------- tree and tombstone

def tree(grass_pic):
    rng = rng_for("tree")
    pic = grass_pic.copy()
    # shadow of the crown on the grass, cast down and to the right
    for x, y in _each():
        if ((x - 18) / 12.0) ** 2 + ((y - 27) / 3.2) ** 2 <= 1.0:
            pic.px[y][x] = tone("grass", 3)
    crown = Pic()
    blobs = [(16, 11, 9.0), (8, 14, 6.5), (24, 14, 6.5), (11, 8, 6.0), (21, 8, 6.0),
             (16, 17, 6.0), (5, 17, 4.0), (27, 17, 4.0)]
    noise = fractal_noise(rng, ((8, 1.0), (16, 0.7)))
    for x, y in _each():
        best = None
        for bx, by, r in blobs:
            d2 = ((x - bx) ** 2 + (y - by) ** 2) / (r * r)
            if d2 <= 1.0 and (best is None or by > best[1] or (by == best[1] and d2 < best[3])):
                best = (bx, by, r, d2)
        if best is None:
            continue
        bx, by, r, d2 = best
        # light from the top-left on each leaf cluster
        lx = ((x - bx) + (y - by)) / (r * 1.4)
        lx += (noise[y][x] - 0.5) * 0.8
        t = 0 if lx < -0.75 else 1 if lx < -0.05 else 2 if lx < 0.55 else 3
        crown.px[y][x] = tone("leaf", t)
    trunk = Pic()
    for y in range(17, 29):
        half = 2 if y < 26 else 3 if y < 28 else 4
        for x in range(16 - half, 16 + half):
            rel = x - (16 - half)
            t = 0 if rel == 0 else 3 if rel >= 2 * half - 1 else 1 if rel < half else 2
            trunk.px[y][x] = tone("wood", t + 1)
    both = trunk.copy().over(crown)
    pic.over(outline(both))
    return pic


TOMBSTONE = [
    ".....SSSSSS.....",
    "...SSSSSSSSSS...",
    "..SSSSSSSSSSSS..",
    ".SSSSSSSSSSSSSS.",
    ".SSSSSSSSSSSSSS.",
    "SSSSSSSSSSSSSSSS",
    "SSSSSSSSSSSSSSSS",
    "SSrrSSrrrSSrrSSS",
    "SSrSrSSrSSSrSrSS",
    "SSrrSSSrSSSrrSSS",
    "SSrSrSSrSSSrSSSS",
    "SSrSrSrrrSSrSSSS",
    "SSSSSSSSSSSSSSSS",
    "SSSSSSSSSSSSSSSS",
    "SSSSSSSSSSSSSSSS",
    "SSSSSSSSSSSSSSSS",
    "SSSSSSSSSSSSSSSS",
    "SSSSSSSSSSSSSSSS",
    "SSSSSSSSSSSSSSSS",
]

TOMB_BASE = [
    "..MMMMMMMMMMMMMMMMMM..",
    "MMMMMMMMMMMMMMMMMMMMMM",
]


def tombstone(grass_pic):
    pic = grass_pic.copy()
    for x, y in _each():
        if ((x - 17.5) / 12.0) ** 2 + ((y - 27.5) / 2.6) ** 2 <= 1.0:
            pic.px[y][x] = tone("grass", 3)
    colours = {"S": ("stone", 2), "r": ("stone", 5), "M": ("earth", 1)}
    stone_sprite = figure([(TOMB_BASE, 5, 25), (TOMBSTONE, 8, 7)], colours, 0)
    # carved letters catch light on their lower-right rims
    for y in range(14, 20):
        for x in range(9, 24):
            if stone_sprite.get(x, y) == tone("stone", 5) and stone_sprite.get(x + 1, y + 1) == tone("stone", 2):
                stone_sprite.set(x + 1, y + 1, tone("stone", 1))
    # a lit rim along the upper-left of the stone
    for y in range(7, 26):
        for x in range(8, 24):
            c = stone_sprite.get(x, y)
            if c == tone("stone", 2) and stone_sprite.get(x - 1, y) == OUTLINE:
                stone_sprite.set(x, y, tone("stone", 1))
            elif c == tone("stone", 2) and stone_sprite.get(x, y - 1) == OUTLINE:
                stone_sprite.set(x, y, tone("stone", 1))
    return pic.over(stone_sprite)


# ---------------------------------------------------------------- shop counter

COUNTER_TOP, COUNTER_FRONT, COUNTER_BOTTOM = 9, 14, 22


def counter(floor_pic, part):
    """part: 'left', 'middle' or 'right'.  The band's rows are the same in all three,
    so 11, 13, 12 side by side make one counter."""
    pic = floor_pic.copy()
    x_start = 6 if part == "left" else 0
    x_end = 25 if part == "right" else N
    # its shadow on the floor
    for y in (COUNTER_BOTTOM + 2, COUNTER_BOTTOM + 3):
        for x in range(x_start + 1, min(x_end + 2, N) + 1):
            if x <= N:
                pic.set(x, y, tone("stone", 3 if y == COUNTER_BOTTOM + 2 else 2))
    for y in range(COUNTER_TOP - 1, COUNTER_BOTTOM + 2):
        for x in range(x_start, x_end + 1):
            edge_l = part == "left" and x == x_start
            edge_r = part == "right" and x == x_end
            corner = (edge_l or edge_r) and y in (COUNTER_TOP - 1, COUNTER_BOTTOM + 1)
            if corner:
                continue
            if y in (COUNTER_TOP - 1, COUNTER_BOTTOM + 1) or edge_l or edge_r:
                c = OUTLINE
            elif y < COUNTER_FRONT - 1:
                # the top board, lit
                c = tone("wood", 0 if y == COUNTER_TOP else 1)
                if y == COUNTER_TOP + 2 and x % 16 == 5:
                    c = tone("wood", 2)
            elif y == COUNTER_FRONT - 1:
                c = tone("wood", 3)       # the edge of the board casts a line
            elif y == COUNTER_BOTTOM:
                c = tone("wood", 4)
            else:
                m = x % 8
                c = tone("wood", 4) if m == 7 else tone("wood", 1) if m == 0 else tone("wood", 2)
            if part == "left" and x == x_start + 1 and COUNTER_TOP <= y <= COUNTER_BOTTOM:
                c = tone("wood", 0) if y < COUNTER_FRONT else tone("wood", 1)
            if part == "right" and x == x_end - 1 and COUNTER_TOP <= y <= COUNTER_BOTTOM:
                c = tone("wood", 3) if y < COUNTER_FRONT else tone("wood", 4)
            pic.set(x, y, c)
    return pic


def black():
    return Pic(fill=(0, 0, 0))
