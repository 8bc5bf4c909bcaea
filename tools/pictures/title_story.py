"""The two story pictures: the intro (the village burnt by the undead host)
and the ending (dawn after the Shadow is beaten).

Each is painted back to front: sky, far land, the village, the near ground
and the figures, then glow, vignette and grain.  Nothing is drawn in the
top-right corner, where the story screen puts its close button.
"""

import math
import random

from PIL import ImageChops, ImageOps

import title_paint as P
from title_paint import W


# ================================================================ figures

def undead(draw, rng, x, feet, h, kind, facing=1, eyes=None):
    """A walking undead soldier seen from the side, feet at (x, feet), h tall.

    kind is "spear", "banner", "zombie" or "axe".  The glowing eye goes into
    the eyes mask when one is given.
    """
    f = facing
    u = h / 100.0
    stride = rng.uniform(-1, 1)
    hunch = rng.uniform(3, 9) * u * (1.6 if kind == "zombie" else 1)
    limb = rng.uniform(3.4, 4.4) * u

    hip = (x, feet - 47 * u)
    shoulder = (x + hunch * f, feet - 77 * u)
    head = (x + (hunch + 5 * u) * f, feet - 89 * u)

    # Rags hang from the shoulders and blow back.
    rag = [(shoulder[0] + 3 * u * f, shoulder[1] - 2 * u)]
    back = shoulder[0] - 10 * u * f
    rag.append((back, shoulder[1]))
    bottom = feet - rng.uniform(18, 30) * u
    n = 5
    for i in range(n + 1):
        t = i / n
        px = P.lerp(back - 10 * u * f, x + 6 * u * f, t)
        py = bottom + (rng.uniform(-6, 8) * u if i % 2 else rng.uniform(-2, 2) * u)
        rag.append((px - rng.uniform(0, 4) * u * f, py))
    rag.append((hip[0] + 6 * u * f, hip[1]))
    P.poly(draw, rag)

    # Legs: thin and bony, one forward, one back.
    for side in (1, -1):
        s = stride * side
        foot = (x + s * 15 * u * f, feet)
        knee = (x + (s * 9 + 4) * u * f, feet - 24 * u)
        P.thick(draw, [hip, knee, foot], limb)
        P.thick(draw, [foot, (foot[0] + 6 * u * f, feet)], limb * 0.8)

    # Body and head.
    P.poly(draw, [(hip[0] - 6 * u * f, hip[1]), (shoulder[0] - 8 * u * f, shoulder[1]),
                  (shoulder[0] + 7 * u * f, shoulder[1] + 1 * u), (hip[0] + 6 * u * f, hip[1])])
    P.thick(draw, [shoulder, head], limb * 1.2)
    # A skull: the cranium, and the jaw jutting forward under it.
    P.disc(draw, head[0], head[1], 6 * u)
    P.poly(draw, [(head[0] - 1 * u * f, head[1] + 1 * u), (head[0] + 8.5 * u * f, head[1] + 1.5 * u),
                  (head[0] + 8 * u * f, head[1] + 5 * u), (head[0] + 6 * u * f, head[1] + 6 * u),
                  (head[0] + 7 * u * f, head[1] + 8.5 * u), (head[0] + 1 * u * f, head[1] + 9 * u),
                  (head[0] - 3 * u * f, head[1] + 5 * u)])
    helmet = rng.random()
    if helmet < 0.3:
        # a helm with two horns curving out and up
        P.disc(draw, head[0], head[1] - 1 * u, 6.8 * u)
        for side in (-1, 1):
            base = (head[0] + side * 3 * u, head[1] - 4 * u)
            horn = [(base[0] + side * 9 * u * math.sin(k / 5 * math.pi * 0.7), base[1] - 15 * u * k / 5)
                    for k in range(6)]
            for k, (p0, p1) in enumerate(zip(horn, horn[1:])):
                P.thick(draw, [p0, p1], limb * (1.5 - 0.25 * k))
    elif helmet < 0.55:
        # a sallet: a round helm drawn out to a tail over the neck
        P.disc(draw, head[0], head[1] - 1 * u, 7 * u)
        P.poly(draw, [(head[0] - 3 * u * f, head[1] - 5 * u), (head[0] - 15 * u * f, head[1] + 3 * u),
                      (head[0] - 4 * u * f, head[1] + 2 * u)])
    if eyes is not None:
        P.disc(eyes, head[0] + 3.5 * u * f, head[1] + 0.5 * u, max(0.6, 1.1 * u))

    hand_front = None
    if kind == "zombie":
        # both arms reaching forward
        for dy in (0, 4):
            elbow = (shoulder[0] + 14 * u * f, shoulder[1] + (5 + dy) * u)
            hand = (shoulder[0] + 27 * u * f, shoulder[1] + (4 + dy * 1.5) * u)
            P.thick(draw, [shoulder, elbow, hand], limb * 0.9)
            for k in range(3):
                P.thick(draw, [hand, (hand[0] + 5 * u * f, hand[1] + (k - 0.5) * 2.5 * u)], limb * 0.35)
    else:
        elbow = (shoulder[0] + 5 * u * f, shoulder[1] + 16 * u)
        hand_front = (shoulder[0] + 13 * u * f, shoulder[1] + 20 * u)
        P.thick(draw, [shoulder, elbow, hand_front], limb * 0.9)
        elbow2 = (shoulder[0] - 4 * u * f, shoulder[1] + 15 * u)
        hand_back = (shoulder[0] - 2 * u * f, shoulder[1] + 28 * u)
        P.thick(draw, [shoulder, elbow2, hand_back], limb * 0.9)

    if kind in ("spear", "banner"):
        lean = rng.uniform(-0.12, 0.28) * f
        top = (hand_front[0] + math.sin(lean) * 70 * u, hand_front[1] - math.cos(lean) * 70 * u)
        butt = (hand_front[0] - math.sin(lean) * 40 * u, hand_front[1] + math.cos(lean) * 40 * u)
        P.thick(draw, [butt, top], limb * 0.55)
        if kind == "spear":
            tip = (top[0] + math.sin(lean) * 12 * u, top[1] - math.cos(lean) * 12 * u)
            nx, ny = math.cos(lean) * 3 * u, math.sin(lean) * 3 * u
            P.poly(draw, [(top[0] - nx, top[1] - ny), tip, (top[0] + nx, top[1] + ny)])
        else:
            # a tattered standard streaming back
            flag = [top]
            length = rng.uniform(28, 40) * u
            for i in range(1, 6):
                t = i / 5
                flag.append((top[0] - length * t * f, top[1] + 4 * u * t + rng.uniform(-2, 2) * u))
            for i in range(5, -1, -1):
                t = i / 5
                depth = 22 * u * (1 - 0.3 * t) + (rng.uniform(-6, 2) * u if i % 2 else 0)
                flag.append((top[0] - length * t * f, top[1] + depth))
            P.poly(draw, flag)
    elif kind == "axe":
        top = (hand_front[0] + 10 * u * f, hand_front[1] - 44 * u)
        P.thick(draw, [hand_front, top], limb * 0.6)
        # a crescent blade below the top of the haft
        bx, by = top[0] - 1 * u * f, top[1] + 8 * u
        P.poly(draw, [(bx, by - 3 * u), (bx + 6 * u * f, by - 6 * u), (bx + 12 * u * f, by - 12 * u),
                      (bx + 15 * u * f, by), (bx + 12 * u * f, by + 12 * u),
                      (bx + 6 * u * f, by + 6 * u), (bx, by + 3 * u)])


def smoothstep(t):
    t = min(1.0, max(0.0, t))
    return t * t * (3 - 2 * t)


def bezier_at(p0, p1, p2, t):
    """The point at t on the quadratic curve from p0 to p2 drawn towards p1."""
    a, b, d = (1 - t) ** 2, 2 * (1 - t) * t, t * t
    return (a * p0[0] + b * p1[0] + d * p2[0], a * p0[1] + b * p1[1] + d * p2[1])


def house(c, x, base, w, h, depth, roof, colours, facing=1, collapsed=False):
    """A cottage in three-quarter view: its gable end facing us, the side wall beside it.

    colours are those of the gable end, the side wall and the roof.  Returns
    the building's mask, the mask of its windows and door, and points along
    the roof ridge (where smoke or flames rise).
    """
    wall_col, side_col, roof_col = colours
    gx0, gx1 = x, x + w * facing
    sx1 = gx1 + depth * facing
    rise = depth * 0.18
    apex = ((gx0 + gx1) / 2, base - h - roof)
    apex2 = (apex[0] + depth * facing, apex[1] - rise)
    side = c.mask()
    P.poly(c.draw(side), [(gx1, base), (gx1, base - h), (sx1, base - h - rise), (sx1, base - rise)])
    gable = c.mask()
    if collapsed:
        # the gable has burnt down to a jagged stump
        P.poly(c.draw(gable), [(gx0, base), (gx0, base - h), (gx0 + w * 0.3 * facing, base - h - roof * 0.6),
                               (gx0 + w * 0.45 * facing, base - h - roof * 0.2), (gx0 + w * 0.6 * facing, base - h - roof * 0.5),
                               (gx1, base - h), (gx1, base)])
    else:
        P.poly(c.draw(gable), [(gx0, base), (gx0, base - h), apex, (gx1, base - h), (gx1, base)])
    roofm = c.mask()
    if not collapsed:
        P.poly(c.draw(roofm), [(gx1 + 2 * facing, base - h + 2), apex, apex2, (sx1 + 2 * facing, base - h - rise + 2)])
    c.paint(side, side_col)
    c.paint(gable, wall_col)
    c.paint(roofm, roof_col)
    body = ImageChops.lighter(ImageChops.lighter(side, gable), roofm)
    win = c.mask()
    wd = c.draw(win)
    ww, wh = w * 0.16, h * 0.28
    for cx in (gx0 + (gx1 - gx0) * 0.3, gx0 + (gx1 - gx0) * 0.7):
        P.poly(wd, [(cx - ww / 2, base - h * 0.64), (cx + ww / 2, base - h * 0.64),
                    (cx + ww / 2, base - h * 0.64 + wh), (cx - ww / 2, base - h * 0.64 + wh)])
    dx = gx1 + depth * 0.45 * facing
    P.poly(wd, [(dx, base - rise * 0.45), (dx, base - h * 0.62 - rise * 0.45),
                (dx + depth * 0.2 * facing, base - h * 0.62 - rise * 0.55), (dx + depth * 0.2 * facing, base - rise * 0.55)])
    ridge_pts = [(P.lerp(apex[0], apex2[0], t), P.lerp(apex[1], apex2[1], t)) for t in (0.0, 0.33, 0.66, 1.0)]
    if collapsed:
        ridge_pts = [(P.lerp(gx0, sx1, t), base - h - rise * t) for t in (0.15, 0.45, 0.75, 0.95)]
    return body, win, ridge_pts


def tongue(draw, cx, base, tw, th, lean, phase):
    """One tongue of flame: a round body narrowing to a flickering, wind-bent tip."""
    left, right = [], []
    for k in range(19):
        s = k / 18
        y = base - th * s
        half = tw / 2 * math.sqrt(max(0.0, 1 - s)) * (1 - 0.55 * s)
        off = lean * th * s * s + tw * 0.28 * math.sin(s * math.pi * 1.8 + phase) * s
        left.append((cx + off - half, y))
        right.append((cx + off + half, y))
    P.poly(draw, left + right[::-1])


def fire(masks, rng, x, base, w, h):
    """A blaze w wide and up to h tall on a base line, drawn into the outer,
    middle and core masks (the same tongues, each layer smaller)."""
    n = max(3, round(w / 16))
    tongues = []
    for i in range(n):
        t = (i + rng.uniform(0.25, 0.75)) / n
        envelope = math.sqrt(max(0.0, 1 - (2 * t - 1) ** 2))
        peak = h * rng.uniform(0.4, 1.0) * (0.35 + 0.65 * envelope)
        tongues.append((x - w / 2 + t * w, max(w / n * rng.uniform(1.6, 2.4), peak * 0.28), peak,
                        rng.uniform(0.08, 0.22), rng.uniform(0, 6.3)))
    # a few licks of flame torn off above the blaze
    licks = []
    for _ in range(rng.randint(1, 3)):
        t = rng.uniform(0.25, 0.75)
        licks.append((x - w / 2 + t * w + h * 0.12, base - h * rng.uniform(0.62, 0.85), h * rng.uniform(0.07, 0.13)))
    for name, ws, hs in (("outer", 1.0, 1.0), ("middle", 0.7, 0.66), ("core", 0.46, 0.36)):
        d = P.Canvas.draw(masks[name])
        for cx, tw, th, lean, phase in tongues:
            tongue(d, x + (cx - x) * (0.5 + 0.5 * ws), base + 2, tw * ws, th * hs, lean, phase)
        if name == "outer":
            for lx, ly, lh in licks:
                tongue(d, lx, ly, lh * 0.45, lh, 0.25, 1.0)


def smoke_plume(c, rng, start, end, width):
    """Billows of smoke rising from start towards end, widening as they go.

    The billows are painted from the fire upwards, so that each one's round
    underside, lit by the fire, shows over the billow below it.
    """
    guard = P.corner_guard()
    puffs = []
    n = 46
    for k in range(n):
        t = k / (n - 1)
        # the column rises steeply, then drifts with the wind
        x = P.lerp(start[0], end[0], t ** 1.8) + rng.uniform(-1, 1) * width * (0.15 + 0.35 * t)
        y = P.lerp(start[1], end[1], t) + rng.uniform(-10, 10)
        r = width * (0.12 + 0.3 * t) * rng.uniform(0.75, 1.2)
        puffs.append((t, x, y, r, rng.uniform(0.8, 1.1)))
    for t, x, y, r, tone in sorted(puffs, key=lambda p: -p[2]):
        glow = max(0.0, 1 - t * 1.25)
        base = tuple(round(v * tone) for v in P.mix((30, 18, 24), (104, 42, 26), glow))
        puff = c.mask()
        P.disc(c.draw(puff), x, y, r)
        puff = ImageChops.multiply(P.Canvas.blur(puff, r * 0.07), guard)
        c.paint(puff, base, 0.94)
        # the top in shadow, the underside lit by the fire
        top = ImageChops.subtract(puff, P.shifted(puff, r * 0.1, r * 0.3))
        c.darken(P.Canvas.blur(top, r * 0.2), 0.35)
        under = ImageChops.subtract(puff, P.shifted(puff, -r * 0.1, -r * 0.3))
        c.light(P.Canvas.blur(under, r * 0.12), (220, 92, 34), 0.2 + 0.7 * glow)


FIRE_MASKS = ("outer", "middle", "core", "windows")


def paint_fire(c, masks, spots):
    """Paint the fire gathered in masks and the light it throws around."""
    c.paint(P.Canvas.blur(masks["windows"], 0.4), (246, 118, 34))
    c.light(P.Canvas.blur(masks["windows"], 3), (255, 100, 24), 0.7)
    for gx, gy, gr in spots:
        c.light(P.radial(gx, gy, gr * 1.5, gr * 1.2, power=1.8), (255, 96, 24), 0.45)
    # fire gives light: its outer layers are added to what lies behind
    c.light(P.Canvas.blur(masks["outer"], 9), (255, 80, 16), 0.5)
    c.light(P.Canvas.blur(masks["outer"], 1.6), (190, 52, 12))
    c.light(P.Canvas.blur(masks["middle"], 1.3), (150, 80, 20))
    c.paint(P.Canvas.blur(masks["middle"], 1.3), (255, 140, 34), 0.6)
    c.paint(P.Canvas.blur(masks["core"], 1.0), (255, 224, 146))


def burning_house(c, masks, spec, seed):
    """A cottage with fire bursting from its roof; returns the spots its fire lights."""
    x, base, w, h, depth, roof, blaze, collapsed = spec
    body, win, ridge_pts = house(c, x, base, w, h, depth, roof, ((74, 32, 20), (44, 19, 13), (24, 10, 8)),
                                 collapsed=collapsed)
    # timber framing on the gable end
    beams = c.mask()
    bd = c.draw(beams)
    for t in (0.0, 0.5, 1.0):
        P.thick(bd, [(x + w * t, base), (x + w * t, base - h)], 1.1)
    P.thick(bd, [(x, base - h * 0.5), (x + w, base - h * 0.5)], 1.0)
    P.thick(bd, [(x, base - h * 0.5), (x + w * 0.5, base - h)], 0.9)
    c.paint(ImageChops.multiply(beams, body), (28, 11, 8))
    c.light(P.edge_rim(body, 0, -1), (255, 120, 40), 0.6)
    masks["windows"] = ImageChops.lighter(masks["windows"], win)
    frng = random.Random(seed)
    x0, y0 = ridge_pts[0]
    x1, y1 = ridge_pts[-1]
    fw = (x1 - x0) + w * 0.7
    fh = h * 1.8 * blaze
    fire(masks, frng, (x0 + x1) / 2, (y0 + y1) / 2 + 4, fw, fh)
    return [((x0 + x1) / 2, (y0 + y1) / 2 - fh * 0.3, fh)]


def begin_picture():
    rng = random.Random(1103)
    c = P.Canvas()
    horizon = 352

    # Night sky, blood-red towards the burning horizon.
    c.img = P.vertical([(0.0, (5, 4, 14)), (0.22, (22, 9, 26)), (0.42, (70, 20, 24)),
                        (0.56, (170, 62, 22)), (0.62, (120, 36, 16)), (1.0, (20, 6, 6))])

    # A few stars, only high up on the left where the smoke is thin.
    stars = c.mask()
    sd = c.draw(stars)
    for _ in range(60):
        sx, sy = rng.uniform(0, 430), rng.uniform(0, 170)
        P.disc(sd, sx, sy, rng.uniform(0.3, 0.8), fill=rng.randint(80, 200))
    c.light(ImageChops.multiply(stars, P.band(-1, 0, 90, 180)), (255, 230, 210))

    # The moon, veiled red.
    c.light(P.radial(150, 105, 110, power=2.4), (110, 30, 20), 0.8)
    moon = c.mask()
    P.disc(c.draw(moon), 150, 105, 27)
    c.paint(P.Canvas.blur(moon, 0.5), (236, 164, 124))
    c.paint(ImageChops.multiply(moon, P.curve(P.fbm(7, 10, 4), 130, 210)), (196, 112, 88), 0.45)

    # High smoke banks drifting across the sky, one across the moon.
    bank = P.curve(P.fbm(11, 120, 6, stretch=2.6), 100, 200)
    bank = ImageChops.multiply(bank, P.band(10, 60, 200, 300))
    c.paint_image(P.vertical([(0.0, (16, 8, 14)), (0.3, (40, 14, 18)), (0.5, (100, 34, 20)), (1.0, (100, 34, 20))]),
                  P.strength(bank, 0.8))

    # The great glow of the fire over the village.
    c.light(P.radial(560, 390, 440, 210, power=1.7), (220, 80, 20), 0.9)

    # One huge column of smoke from the burning village, leaning away in the wind.
    smoke_plume(c, random.Random(23), (520, 400), (700, 10), 200)
    smoke_plume(c, random.Random(29), (690, 405), (800, 150), 110)

    # Far hills against the glow.
    far = P.ridge(rng, -10, W + 10, horizon - 10, 18, step=6)
    farm = P.hill_mask(c, far)
    c.paint(farm, (54, 16, 18))
    c.light(P.Canvas.blur(P.edge_rim(farm, 0, -1.5), 0.5), (200, 80, 30), 0.6)
    mid = P.ridge(rng, -10, W + 10, horizon + 20, 10, step=8)
    c.paint(P.hill_mask(c, mid), (34, 10, 10))

    # The village, every roof ablaze; the chapel tower still stands.
    masks = {k: c.mask() for k in FIRE_MASKS}
    spots = []
    chapel = c.mask()
    cd = c.draw(chapel)
    P.poly(cd, [(392, 414), (392, 316), (404, 306), (416, 316), (416, 414)])
    P.poly(cd, [(395, 310), (404, 252), (413, 310)])
    P.thick(cd, [(404, 252), (404, 240)], 1.2)
    P.thick(cd, [(400, 244), (408, 244)], 1.2)
    P.poly(cd, [(416, 414), (416, 360), (466, 352), (466, 414)])
    c.paint(chapel, (42, 15, 12))
    c.light(P.edge_rim(chapel, 0, -1), (255, 120, 40), 0.6)
    c.light(P.edge_rim(chapel, 1, 0), (255, 110, 40), 0.4)
    cw = c.draw(masks["windows"])
    P.poly(cw, [(400, 328), (408, 328), (408, 344), (400, 344)])
    for wx in (426, 446):
        P.poly(cw, [(wx, 372), (wx + 8, 371), (wx + 8, 392), (wx, 393)])
    fire(masks, random.Random(900), 442, 360, 60, 110)
    spots.append((442, 320, 110))

    back = [  # x, base, width, height, depth, roof height, blaze, fallen in
        (470, 396, 42, 28, 30, 20, 1.0, False), (592, 392, 44, 28, 30, 18, 1.2, True),
        (700, 398, 46, 30, 34, 21, 1.0, False), (300, 404, 44, 30, 30, 20, 0.9, True),
    ]
    front = [
        (250, 432, 50, 34, 34, 22, 0.9, False), (340, 436, 58, 38, 40, 26, 1.1, True),
        (516, 440, 62, 42, 42, 28, 1.3, False), (640, 436, 56, 38, 38, 24, 1.1, True),
        (742, 442, 52, 36, 40, 24, 0.9, False),
    ]
    for i, spec in enumerate(back):
        spots += burning_house(c, masks, spec, i)
    paint_fire(c, masks, spots)
    # The fields before the village, glowing; the front row of cottages stands on them.
    field_line = P.ridge(rng, -10, W + 10, 430, 3, step=10)
    fm = P.hill_mask(c, field_line)
    c.paint_image(P.vertical([(0.0, (0, 0, 0)), (0.716, (118, 40, 16)), (0.8, (64, 20, 10)), (1.0, (14, 5, 4))]), fm)
    c.light(ImageChops.multiply(fm, P.radial(540, 445, 360, 70, power=1.4)), (220, 80, 24), 0.5)
    masks = {k: c.mask() for k in FIRE_MASKS}
    spots = []
    for i, spec in enumerate(front):
        spots += burning_house(c, masks, spec, 10 + i)
    paint_fire(c, masks, spots)

    # Embers drifting up and away with the smoke.
    embers = c.mask()
    ed = c.draw(embers)
    for _ in range(170):
        t = rng.random() ** 1.4
        ex = rng.uniform(260, 760) + t * 150 + rng.uniform(-40, 40)
        ey = 420 - t * 330 + rng.uniform(-30, 30)
        if ex > 700 and ey < 110:
            continue
        P.disc(ed, ex, ey, rng.uniform(0.35, 1.2) * (1.2 - 0.6 * t), fill=rng.randint(110, 255))
    c.light(embers, (255, 180, 80))
    c.light(P.Canvas.blur(embers, 2), (255, 90, 20), 1.4)

    # The undead host coming down the near slope: a rank far behind the crest, then the crest itself.
    crest = P.ridge(rng, -10, W + 10, 0, 7, step=10)
    crest = [(x, y + 478 + (max(0, x) / W) ** 1.6 * 90) for x, y in crest]
    kinds = ["spear", "spear", "axe", "spear", "zombie", "spear", "banner", "axe", "spear", "zombie", "spear"]
    rear_eyes = c.mask()
    rear = c.mask()
    rd = c.draw(rear)
    x, i = 70.0, 3
    while x < 690:
        # smaller, farther back: their feet are hidden behind the crest
        feet = P.line_y(crest, x) + 4
        undead(rd, rng, x, feet, rng.uniform(70, 82), kinds[i % len(kinds)], eyes=c.draw(rear_eyes))
        x += rng.uniform(30, 46)
        i += 1
    c.light(P.Canvas.blur(rear, 5), (150, 44, 14), 0.4)
    c.paint(rear, (30, 10, 9))
    c.light(P.Canvas.blur(P.edge_rim(rear, 1, -0.5), 0.3), (255, 120, 50), 0.5)
    c.paint(rear_eyes, (120, 220, 110), 0.8)
    c.light(P.Canvas.blur(rear_eyes, 1.4), (40, 200, 60), 0.9)

    eyes = c.mask()
    eyd = c.draw(eyes)

    host = P.hill_mask(c, crest)
    hd = c.draw(host)
    x, i = 28.0, 0
    while x < 740:
        feet = P.line_y(crest, x) + 4
        h = rng.uniform(98, 116)
        kind = kinds[i % len(kinds)]
        if i == 8:
            # the captain: taller, under a great standard
            h, kind = 132, "banner"
        undead(hd, rng, x, feet, h, kind, eyes=eyd)
        x += rng.uniform(44, 64)
        i += 1
    trees = c.mask()
    P.tree(c.draw(trees), random.Random(5), 30, 520, 170, 0.1, 13, 5)
    host = ImageChops.lighter(host, trees)
    c.light(P.Canvas.blur(host, 8), (140, 40, 14), 0.5)
    c.paint(host, (7, 3, 4))
    c.light(P.Canvas.blur(P.edge_rim(host, 0.8, -0.8), 0.3), (255, 128, 56), 0.75)
    c.paint(eyes, (170, 255, 150))
    c.light(P.Canvas.blur(eyes, 1.6), (60, 255, 80), 1.3)

    # Crows over the smoke.
    crows = c.mask()
    cr = c.draw(crows)
    for bx, by, bs in ((240, 180, 7), (272, 162, 5), (222, 208, 4), (300, 205, 3.5)):
        P.thick(cr, [(bx - bs, by - bs * 0.4), (bx - bs * 0.4, by - bs * 0.1), (bx, by + bs * 0.2),
                     (bx + bs * 0.4, by - bs * 0.1), (bx + bs, by - bs * 0.5)], max(0.8, bs * 0.22))
    c.paint(crows, (10, 4, 6))

    P.vignette(c, 0.5)
    P.grain(c, 17, 5)
    return c.finish()


# ================================================================ ending

def hero(draw, x, feet, h, facing=-1):
    """The hero after the battle, facing the sunrise, sword raised, cloak in the wind.

    Drawn as if facing right in units of h/100 above the feet, then turned
    to facing.  Returns the sword's point.
    """
    u = h / 100.0

    def pt(dx, dy):
        return (x + dx * u * facing, feet - dy * u)

    def pts(*coords):
        return [pt(dx, dy) for dx, dy in coords]

    # the cloak, thrown back by the wind
    P.poly(draw, pts((3, 82), (-6, 81), (-14, 78), (-24, 71), (-33, 62), (-41, 52), (-47, 43), (-38, 40),
                     (-41, 32), (-31, 33), (-27, 24), (-18, 28), (-11, 31), (-7, 42)))
    # legs in a firm stride, and boots
    P.thick(draw, pts((3, 48), (8, 25), (10, 4)), 7.2 * u)
    P.thick(draw, pts((-3, 48), (-7, 25), (-11, 4)), 7.2 * u)
    P.poly(draw, pts((6, 7), (13, 6), (17, 2), (17, 0), (6, 0)))
    P.poly(draw, pts((-15, 7), (-8, 6), (-5, 2), (-5, 0), (-15, 0)))
    # the body: shoulders, a belted tunic flaring to its hem
    P.poly(draw, pts((-9, 79), (-4, 82), (4, 82), (8, 79.5), (8, 71), (5, 58), (6, 52), (10, 40),
                     (-10, 40), (-6, 52), (-5, 58), (-8, 70)))
    # head, neck and hair streaming back
    P.thick(draw, pts((1, 86), (0, 81)), 4.5 * u)
    P.disc(draw, *pt(2, 91), 5.2 * u)
    P.poly(draw, pts((-1, 96.5), (-9, 95.5), (-16, 92), (-11, 90.5), (-15, 87), (-6, 87.5), (-3, 85)))
    # the free arm hanging, the sword arm raised
    P.thick(draw, pts((-6, 78), (-9, 64), (-7, 53)), 4.6 * u)
    P.thick(draw, pts((6, 78), (13, 88), (14, 100)), 4.6 * u)
    P.disc(draw, *pt(14, 101), 2.8 * u)
    lean = math.radians(18)
    sx, sy = math.sin(lean), math.cos(lean)
    hx, hy = 14, 101
    P.thick(draw, pts((hx - sx * 5, hy - sy * 5), (hx + sx * 4, hy + sy * 4)), 2.4 * u)   # grip
    P.disc(draw, *pt(hx - sx * 6, hy - sy * 6), 1.9 * u)                                 # pommel
    gx, gy = hx + sx * 4, hy + sy * 4
    P.thick(draw, pts((gx - sy * 8, gy + sx * 8), (gx + sy * 8, gy - sx * 8)), 2.2 * u)   # cross-guard
    tip = (gx + sx * 58, gy + sy * 58)
    P.poly(draw, pts((gx - sy * 1.9, gy + sx * 1.9), (gx + sy * 1.9, gy - sx * 1.9),
                     (tip[0] + sy * 0.6 - sx * 4, tip[1] - sx * 0.6 - sy * 4), tip,
                     (tip[0] - sy * 0.6 - sx * 4, tip[1] + sx * 0.6 - sy * 4)))
    return pt(*tip)


def cottage_row(c, rng, specs):
    """The rebuilt cottages: fresh walls and roofs, backlit by the low sun, windows lit."""
    windows = c.mask()
    chimneys = []
    for x, base, w, h, depth, roof in specs:
        body, win, ridge_pts = house(c, x, base, w, h, depth, roof, ((132, 92, 96), (96, 66, 84), (120, 58, 56)))
        # the sun rims the roof line and the sunward edges
        c.light(P.Canvas.blur(P.edge_rim(body, -1, -1), 0.3), (255, 196, 120), 0.7)
        # door and windows: only a few are lit at this hour
        windows = ImageChops.lighter(windows, strength_if(win, rng.random() < 0.6))
        cx, cy = ridge_pts[2]
        chim = c.mask()
        P.poly(c.draw(chim), [(cx - 2, cy + 4), (cx - 2, cy - 8), (cx + 3, cy - 8), (cx + 3, cy + 6)])
        c.paint(chim, (84, 56, 70))
        chimneys.append((cx + 0.5, cy - 8))
    c.paint(windows, (255, 206, 130))
    c.light(P.Canvas.blur(windows, 2), (255, 160, 60), 0.5)
    return chimneys


def cloud_bank(c, rng, left, right, bottom, thickness, sun, tilt=0.0):
    """A heaped bank of cloud, thick in the middle and frayed at its ends,
    its underside lined with gold where it faces the sun."""
    m = c.mask()
    d = c.draw(m)
    span = right - left
    x = left
    while x < right:
        t = (x - left) / span
        envelope = math.sin(math.pi * t) ** 0.7
        r = max(3.0, thickness * envelope * rng.uniform(0.45, 0.9))
        base = bottom + tilt * (x - left)
        cy = base - r * rng.uniform(0.35, 0.75)
        P.disc(d, x, cy, r)
        # heaped crowns over the middle of the bank
        if envelope > 0.5 and rng.random() < 0.45:
            P.disc(d, x + rng.uniform(-0.3, 0.3) * r, cy - r * rng.uniform(0.6, 0.9), r * rng.uniform(0.5, 0.75))
        # frayed wisps below the main heap
        if rng.random() < 0.35:
            P.disc(d, x + rng.uniform(-r, r), base + rng.uniform(-1, 3), r * 0.35)
        x += max(2.5, r * rng.uniform(0.5, 0.9))
    m = ImageChops.multiply(P.Canvas.blur(m, 1.4), P.corner_guard())
    near_sun = P.radial(sun[0], sun[1], 760, 560, power=1.1)
    body = P.vertical([(0.0, (34, 32, 70)), (0.2, (56, 46, 88)), (0.42, (96, 64, 102)), (1.0, (96, 64, 102))])
    c.paint_image(body, P.strength(m, 0.96))
    # heaped tops in shadow
    c.darken(P.Canvas.blur(ImageChops.subtract(m, P.shifted(m, 0, thickness * 0.25)), thickness * 0.06), 0.3)
    dx = max(-3.0, min(3.0, (sun[0] - (left + right) / 2) / 150.0))
    lining = ImageChops.subtract(m, P.shifted(m, -dx, -2.6))
    lining = ImageChops.multiply(P.Canvas.blur(lining, 0.5), near_sun)
    lining = ImageChops.multiply(lining, P.curve(P.fbm(rng.randrange(1000), 30, 3), 40, 170))
    c.light(lining, (255, 182, 100), 1.9)
    c.light(ImageChops.multiply(P.Canvas.blur(lining, 4), near_sun), (255, 130, 80), 0.5)


def strength_if(mask, keep):
    return mask if keep else mask.point(lambda v: 0)


def win_picture():
    rng = random.Random(4105)
    c = P.Canvas()
    horizon = 372
    sun = (236, 352)

    # Dawn: night still above, rose and gold at the horizon.
    c.img = P.vertical([(0.0, (30, 36, 86)), (0.18, (64, 58, 118)), (0.38, (176, 108, 128)),
                        (0.52, (246, 162, 118)), (0.62, (255, 214, 150)), (1.0, (255, 214, 150))])
    c.light(P.radial(sun[0], sun[1], 520, 300, power=2.2), (255, 140, 70), 0.6)
    c.light(P.radial(sun[0], sun[1], 160, 110, power=1.8), (255, 170, 100), 0.6)

    # Rays of light breaking through the clouds.
    rays = c.mask()
    rd = c.draw(rays)
    for k in range(15):
        a = math.radians(-84 + k * 11.5 + rng.uniform(-3, 3))
        spread = math.radians(rng.uniform(1.2, 3.2))
        p1 = (sun[0] + math.sin(a - spread) * 900, sun[1] - math.cos(a - spread) * 900)
        p2 = (sun[0] + math.sin(a + spread) * 900, sun[1] - math.cos(a + spread) * 900)
        P.poly(rd, [sun, p1, p2], fill=rng.randint(90, 200))
    rays = P.Canvas.blur(rays, 5)
    rays = ImageChops.multiply(rays, P.radial(sun[0], sun[1], 640, 480, power=1.1))
    rays = ImageChops.multiply(rays, P.corner_guard())
    c.screen(rays, (255, 220, 160), 0.4)

    # The last of the dark clouds, breaking up and drawing away from the sun:
    # a heavy roof of cloud above, torn banks below it.
    roof_ = P.curve(P.fbm(41, 70, 6, stretch=1.8), 112, 150)
    roof_ = ImageChops.lighter(ImageChops.multiply(roof_, P.band(-10, 0, 40, 130)), P.band(-10, 0, 8, 40))
    roof_ = ImageChops.multiply(roof_, P.curve(ImageOps.invert(P.radial(sun[0], sun[1], 420, 330, power=1.0)), 60, 140))
    roof_ = ImageChops.multiply(roof_, P.corner_guard())
    c.paint_image(P.vertical([(0.0, (26, 26, 60)), (0.2, (50, 42, 84)), (1.0, (50, 42, 84))]), P.strength(roof_, 0.95))
    edge = ImageChops.subtract(roof_, P.shifted(roof_, 2, -3))
    c.light(ImageChops.multiply(P.Canvas.blur(edge, 0.6), P.radial(sun[0], sun[1], 760, 560, power=1.0)),
            (255, 170, 100), 1.3)
    banks = [  # left, right, bottom row, thickness, tilt, seed
        (440, 850, 120, 46, -0.04, 2), (-60, 300, 138, 40, 0.05, 3),
        (120, 430, 206, 24, 0.02, 4), (500, 780, 222, 26, -0.03, 5), (-40, 150, 246, 18, 0.0, 6),
        (330, 520, 272, 12, 0.0, 7),
    ]
    for left, right, bottom, thick_, tilt, seed in banks:
        cloud_bank(c, random.Random(seed), left, right, bottom, thick_, sun, tilt)

    # The sun itself, half risen.
    disc_m = c.mask()
    P.disc(c.draw(disc_m), sun[0], sun[1], 22)
    c.paint(P.Canvas.blur(disc_m, 0.8), (255, 246, 222))
    c.light(P.radial(sun[0], sun[1], 70, power=1.6), (255, 200, 150), 0.8)

    # Far mountains in the haze.
    for y, amp, step, col, seed in ((horizon - 8, 30, 5, (206, 146, 150), 51), (horizon + 14, 16, 7, (164, 108, 126), 52)):
        line = P.ridge(random.Random(seed), -10, W + 10, y, amp, step=step)
        # a saddle between the peaks where the sun comes up
        line = [(x, yy + 22 * math.exp(-((x - sun[0]) / 70) ** 2)) for x, yy in line]
        m = P.hill_mask(c, line)
        c.paint(m, col)
        c.light(P.Canvas.blur(P.edge_rim(m, 0, -1.2), 0.4), (255, 206, 150), 0.4)
    # A lake in the valley, holding the sky and the sun's road of light.
    lake = c.mask()
    P.poly(c.draw(lake), [(-10, 398), (200, 396), (420, 399), (500, 404), (548, 412), (530, 424), (470, 440), (-10, 450)])
    c.paint_image(P.vertical([(0.0, (255, 214, 150)), (0.66, (255, 214, 150)), (0.72, (200, 140, 140)), (1.0, (120, 80, 110))]),
                  lake)
    shimmer = c.mask()
    sd = c.draw(shimmer)
    srng = random.Random(53)
    for _ in range(140):
        yy = srng.uniform(398, 430)
        spread = 6 + (yy - 396) * 1.3
        xx = sun[0] + srng.gauss(0, spread)
        ln = srng.uniform(2, 10)
        P.thick(sd, [(xx - ln, yy), (xx + ln, yy)], 0.6, fill=srng.randint(120, 255))
    c.light(ImageChops.multiply(shimmer, lake), (255, 240, 200), 0.9)
    c.light(ImageChops.multiply(P.radial(sun[0], 404, 120, 18, power=1.5), lake), (255, 220, 150), 0.6)
    # Near hills closing the valley.
    hills = P.ridge(random.Random(54), -10, W + 10, 0, 8, step=8)
    hills = [(x, y + 436 - 26 * math.exp(-((x - 40) / 120) ** 2) - 8 * math.exp(-((x - 520) / 140) ** 2)) for x, y in hills]
    hm = P.hill_mask(c, hills)
    c.paint_image(P.vertical([(0.0, (0, 0, 0)), (0.7, (112, 80, 100)), (0.8, (84, 62, 86)), (1.0, (60, 44, 66))]), hm)
    c.light(P.Canvas.blur(P.edge_rim(hm, 0, -1.2), 0.4), (255, 200, 140), 0.45)
    # Morning mist along the water's edge.
    c.screen(ImageChops.multiply(P.band(396, 410, 425, 445), P.curve(P.fbm(47, 60, 4, stretch=3), 60, 220)),
             (255, 200, 170), 0.35)

    # The village hill on the right, and the village rebuilt on it.
    vh = P.ridge(rng, 300, W + 10, 426, 6, step=10)
    # the hill's left shoulder slopes gently down into the valley
    vh = [(x, P.lerp(472, y, smoothstep((x - 300) / 170))) for x, y in vh]
    vm = P.hill_mask(c, vh)
    c.paint_image(P.vertical([(0.0, (0, 0, 0)), (0.7, (126, 104, 92)), (0.8, (96, 80, 80)), (1.0, (70, 58, 68))]), vm)
    c.light(P.Canvas.blur(P.edge_rim(vm, 0, -1.2), 0.4), (255, 200, 130), 0.5)
    # fields new-sown down the slope, in strips of different crops
    fields = [((420, 440), (520, 438), (500, 520), (380, 520), (150, 132, 96)),
              ((520, 438), (640, 446), (650, 530), (500, 520), (118, 116, 84)),
              ((640, 446), (810, 450), (810, 540), (650, 530), (146, 118, 92))]
    for a_, b_, c_, d_, col in fields:
        fm = c.mask()
        P.poly(c.draw(fm), [a_, b_, c_, d_])
        c.paint(ImageChops.multiply(fm, vm), col, 0.45)
    furrows = c.mask()
    fd = c.draw(furrows)
    for k in range(16):
        x0 = 410 + k * 26
        P.thick(fd, [(x0, 438), (x0 - 40 + k * 5, 540)], 1.0)
    c.paint(ImageChops.multiply(furrows, vm), (74, 60, 64), 0.55)
    # the road down from the village
    road = c.mask()
    rd_ = c.draw(road)
    for k in range(24):
        t = k / 23
        px, py = bezier_at((586, 446), (600, 500), (470, 540), t)
        P.disc(rd_, px, py, 2 + 9 * t)
    c.paint(ImageChops.multiply(road, vm), (176, 140, 118), 0.8)
    c.light(ImageChops.multiply(P.edge_rim(road, -1, -1), vm), (255, 200, 140), 0.4)
    # the chapel with a new red pennant on its spire
    chapel = c.mask()
    cd = c.draw(chapel)
    P.poly(cd, [(600, 420), (600, 352), (610, 342), (620, 352), (620, 420)])
    P.poly(cd, [(602, 346), (610, 300), (618, 346)])
    P.thick(cd, [(610, 300), (610, 286)], 1.0)
    P.poly(cd, [(620, 420), (620, 380), (664, 372), (664, 420)])
    c.paint(chapel, (124, 88, 96))
    c.light(P.Canvas.blur(P.edge_rim(chapel, -1, -1), 0.3), (255, 200, 130), 0.7)
    flag = c.mask()
    P.poly(c.draw(flag), [(610, 286), (628, 289), (622, 291), (630, 294), (610, 296)])
    c.paint(flag, (214, 40, 36))
    chimneys = cottage_row(c, rng, [
        (520, 418, 36, 22, 24, 15), (676, 416, 38, 24, 26, 16), (730, 422, 34, 22, 24, 14),
        (470, 436, 42, 26, 28, 17), (556, 440, 46, 28, 32, 18), (640, 444, 44, 28, 30, 18),
        (712, 446, 48, 30, 34, 19),
    ])
    # thin, quiet smoke from the hearths rising straight up
    wisps = c.mask()
    wd = c.draw(wisps)
    for cx, cy in chimneys:
        pts = [(cx + math.sin(k * 0.5) * (k * 0.6), cy - k * 4) for k in range(18)]
        P.thick(wd, pts, 1.6)
    wisps = ImageChops.multiply(P.Canvas.blur(wisps, 2.5), P.band(200, 320, 500, 501))
    c.screen(wisps, (230, 210, 220), 0.6)
    # orchard trees round the village
    trees = c.mask()
    td = c.draw(trees)
    for tx, ty, tr in ((452, 450, 10), (500, 446, 8), (780, 446, 11), (600, 452, 9), (690, 454, 8)):
        P.thick(td, [(tx, ty + tr * 1.6), (tx, ty)], 1.6)
        for k in range(5):
            P.disc(td, tx + math.cos(k * 1.3) * tr * 0.5, ty - tr * 0.4 + math.sin(k * 1.3) * tr * 0.35, tr * 0.7)
    c.paint(trees, (58, 50, 62))
    c.light(P.Canvas.blur(P.edge_rim(trees, -1, -1), 0.3), (255, 200, 120), 0.5)

    # Birds flying into the dawn.
    birds = c.mask()
    bd = c.draw(birds)
    for bx, by, bs in ((360, 210, 6), (388, 196, 5), (410, 222, 4), (338, 232, 3.5), (430, 204, 3)):
        P.thick(bd, [(bx - bs, by - bs * 0.5), (bx - bs * 0.35, by - bs * 0.05), (bx, by + bs * 0.15),
                     (bx + bs * 0.35, by - bs * 0.05), (bx + bs, by - bs * 0.5)], max(0.7, bs * 0.2))
    c.paint(birds, (60, 40, 60))

    # The near hill and the hero standing on its brow.
    crest = P.ridge(rng, -10, W + 10, 0, 5, step=8)
    crest = [(x, y + 548 - 80 * math.exp(-((x - 330) / 190) ** 2) + max(0, x - 500) * 0.08) for x, y in crest]
    near = P.hill_mask(c, crest)
    fig = c.mask()
    tip = hero(c.draw(fig), 330, P.line_y(crest, 330) + 3, 138)
    # grass along the brow, bent by the wind
    gd = c.draw(near)
    grng = random.Random(7)
    for k in range(260):
        gx = grng.uniform(-5, W + 5)
        gy = P.line_y(crest, gx) + 2
        gh = grng.uniform(3, 9)
        P.thick(gd, [(gx, gy), (gx + gh * 0.35, gy - gh)], 0.8)
    solid = ImageChops.lighter(near, fig)
    c.light(P.Canvas.blur(fig, 10), (255, 170, 90), 0.35)
    c.paint_image(P.vertical([(0.0, (40, 26, 44)), (0.8, (40, 26, 44)), (1.0, (22, 14, 26))]), near)
    c.paint(fig, (22, 14, 24))
    c.light(P.Canvas.blur(P.edge_rim(solid, -1, -0.6), 0.3), (255, 206, 130), 0.8)
    # the sun glints on the sword's point
    c.light(P.radial(tip[0], tip[1], 16, power=3), (255, 240, 210), 1.0)
    glint = c.mask()
    gl = c.draw(glint)
    P.thick(gl, [(tip[0] - 12, tip[1]), (tip[0] + 12, tip[1])], 0.8)
    P.thick(gl, [(tip[0], tip[1] - 12), (tip[0], tip[1] + 12)], 0.8)
    c.light(P.Canvas.blur(glint, 0.6), (255, 240, 210), 0.9)

    P.vignette(c, 0.45)
    P.grain(c, 19, 3)
    return c.finish()
