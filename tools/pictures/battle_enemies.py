"""The sixteen enemies' battle pictures: idle and attack, facing right.

Dark figures (crow, imp, the dark bosses) get a light rim inside the outline
so that they hold against the night and the stony boss ground.
"""

import math

from battle_canvas import Canvas
import battle_people as p

DARK_RIM = ((126, 118, 160), (80, 72, 104))
SHADOW_RIM = ((150, 96, 170), (90, 56, 110))


def tube(c, path, radius, ramp, ring_every=3, head_radius=None):
    """A segmented body along path (points), drawn tail first; every
    ring_every-th step leaves a darker ring, which reads as segments."""
    pts = []
    for (x0, y0), (x1, y1) in zip(path, path[1:]):
        n = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(n):
            pts.append((x0 + (x1 - x0) * i / n, y0 + (y1 - y0) * i / n))
    pts.append(path[-1])
    for i, (x, y) in enumerate(pts):
        r = radius(i / (len(pts) - 1)) if callable(radius) else radius
        if head_radius and i == len(pts) - 1:
            r = head_radius
        t = 2 if ring_every and i % ring_every == 0 and i < len(pts) - 2 else 1
        c.ellipse(x, y, r, r, ramp, t)


def spark(c, x, y, ramp, t=0):
    c.px(x, y, ramp, t, False, False)


# ---------------------------------------------------------------- 1 Wasp

def wasp(attack):
    c = Canvas()
    if not attack:
        # Wings raised over the back.
        wings = ([(18, 11), (14, 7), (10, 3)], [(17, 12), (12, 9), (7, 7)])
        abdomen = [(15, 16), (11, 18), (7, 21), (5, 23)]
        sting = ((4, 24), (2, 26))
    else:
        # Wings beating (one up, one down), the sting curled under and
        # driven forward at the enemy.
        wings = ([(18, 11), (16, 6), (15, 1)], [(17, 12), (11, 12), (5, 13)])
        abdomen = [(16, 17), (14, 21), (16, 24), (20, 26)]
        sting = ((22, 26), (26, 27))
    for path, r in zip(wings, (2.4, 2.0)):
        tube(c, path, r, "wing", ring_every=0)
    for path in wings:
        c.line(*path[0], *path[-1], "wing", 3, shaded=False)
    # Abdomen: green with dark bands across it.
    tube(c, abdomen, lambda f: 3.3 - 2.0 * f, "green", ring_every=0)
    ax, ay = abdomen[0]
    bx, by = abdomen[-1]
    length = math.hypot(bx - ax, by - ay)
    for y in range(32):
        for x in range(32):
            cell = c.get(x, y)
            if cell and cell[0] == "green":
                along = ((x - ax) * (bx - ax) + (y - ay) * (by - ay)) / length
                if along > 1 and int(along / 2.0) % 2 == 1:
                    c.px(x, y, "black", 2)
    c.line(*sting[0], *sting[1], "steel", 0)
    # Thorax, head with a big compound eye, feelers, legs.
    c.ellipse(19, 14, 3, 3, "green", 1)
    c.ellipse(24, 13, 3, 3, "green", 1)
    c.rect(25, 11, 26, 13, "black", 2, shaded=False)
    c.px(25, 11, "white", 0, False)
    c.rect(26, 16, 27, 16, "gold", 3, shaded=False)
    c.line(24, 10, 26, 7, "black", 1, shaded=False)
    c.line(26, 7, 28, 6, "black", 1, shaded=False)
    for x0, x1, x2 in ((17, 16, 15), (19, 19, 20), (21, 22, 24)):
        c.line(x0, 17, x1, 20, "black", 1, shaded=False)
        c.line(x1, 20, x2, 22, "black", 1, shaded=False)
    return c.render()


# ---------------------------------------------------------------- 2 Worm

def worm(attack):
    c = Canvas()
    if not attack:
        path = [(12, 28), (11, 22), (12, 16), (15, 12), (18, 9)]
        hx, hy = 19, 8
    else:
        path = [(12, 28), (11, 22), (14, 17), (19, 14), (24, 13)]
        hx, hy = 25, 13
    tube(c, path, lambda f: 3.4 - 0.6 * f, "brown", ring_every=3, head_radius=3)
    # The head, round and unringed.
    c.ellipse(hx, hy, 3, 3, "brown", 1)
    if not attack:
        c.px(hx + 1, hy - 1, "eye", 1, False)
        c.line(hx + 1, hy + 2, hx + 3, hy + 1, "earth", 3, shaded=False)
    else:
        c.px(hx, hy - 2, "eye", 1, False)
        # Open maw with a ring of teeth.
        c.rect(hx + 1, hy - 1, hx + 4, hy + 1, "darkred", 3, shaded=False)
        c.clear(hx + 4, hy)
        for x, y in ((hx + 1, hy - 2), (hx + 3, hy - 2), (hx + 1, hy + 2), (hx + 3, hy + 2)):
            c.px(x, y, "bone", 0, False)
    # The ground it bursts out of.
    c.ellipse(13, 30, 9, 3, "earth", 1)
    c.rect(3, 31, 23, 31, "earth", 1)
    for x, y in ((7, 29), (10, 28), (16, 28), (19, 29), (13, 30)):
        c.px(x, y, "earth", 3, False)
    c.px(9, 28, "speck", 0, False)
    c.px(18, 28, "speck", 0, False)
    return c.render()


# ---------------------------------------------------------------- 3 Thief

def thief(attack):
    c = Canvas()
    skin, hair, suit = "skin", "hair_green", "black"
    if not attack:
        p.body(c, skin, hair, "tail", suit, "legs", suit, boots="earth")
        p.belt(c, "brown", buckle="gold")
        p.arm_low_forward(c, suit, skin, shoulder=(14, 12), hand_at=(18, 18))
        # A knife held ready at the hip, point up toward the enemy.
        c.px(20, 18, "brown", 2, False)
        c.line(21, 17, 23, 15, "metal", 0)
        c.rect(18, 18, 19, 19, skin)
    else:
        p.body(c, skin, hair, "tail", suit, "legs", suit, boots="earth", lunge=True)
        p.belt(c, "brown", buckle="gold")
        c.rect(10, 13, 11, 17, suit, 2)
        p.arm_forward(c, suit, skin, shoulder=(15, 12), hand_at=(21, 14), drop=1)
        c.px(23, 14, "brown", 2, False)
        c.line(24, 14, 29, 14, "metal", 0)
        c.line(24, 15, 28, 15, "metal", 2)
    return c.render(rim=((104, 98, 128), (70, 64, 88)), rim_ramps={"black"})


# ---------------------------------------------------------------- 4 Crow

def crow(attack):
    c = Canvas()
    b = "black"
    if not attack:
        # Standing, wing folded, tail down behind.
        c.polygon([(20, 12), (15, 13), (9, 17), (3, 23), (5, 24), (10, 22),
                   (16, 24), (20, 21), (23, 16)], b, 1)
        c.ellipse(21, 11, 3, 3, b, 1)
        # Folded wing with lighter feather rows.
        c.polygon([(18, 14), (12, 16), (6, 21), (9, 21), (15, 20), (19, 18)], b, 2)
        for (x0, y0), (x1, y1) in (((17, 15), (12, 18)), ((15, 17), (8, 21)), ((18, 17), (12, 20))):
            c.line(x0, y0, x1, y1, "night", 0, shaded=False)
        # Beak and eye.
        c.line(24, 10, 28, 12, "steel", 0)
        c.line(24, 11, 27, 12, "steel", 1)
        c.line(24, 12, 26, 12, "steel", 2)
        c.px(22, 10, "gold", 0, False)
        # Legs and toes.
        c.line(15, 24, 15, 29, "steel", 0, shaded=False)
        c.line(18, 23, 18, 29, "steel", 0, shaded=False)
        c.line(13, 30, 17, 30, "steel", 0, shaded=False)
        c.line(17, 30, 21, 30, "steel", 0, shaded=False)
    else:
        # Wings flung up, beak open, talons thrown forward.
        far = [(19, 14), (19, 7), (17, 2), (14, 1), (13, 4), (15, 10)]
        near = [(18, 15), (14, 8), (9, 2), (5, 1), (2, 3), (3, 7), (7, 12), (12, 17)]
        c.polygon(far, b, 2)
        c.polygon([(21, 14), (14, 15), (8, 19), (1, 22), (2, 25), (9, 23), (16, 22),
                   (21, 19), (24, 16)], b, 1)
        c.polygon(near, b, 1)
        for x0, y0, x1, y1 in ((16, 13, 7, 4), (14, 14, 4, 5), (12, 16, 4, 9)):
            c.line(x0, y0, x1, y1, "night", 0, shaded=False)
        # Feather tips.
        for x, y in ((2, 4), (3, 8), (5, 10)):
            c.clear(x, y)
        c.ellipse(23, 13, 3, 3, b, 1)
        c.line(26, 11, 30, 11, "steel", 0)
        c.line(26, 12, 29, 12, "steel", 1)
        c.line(26, 14, 29, 16, "steel", 1)
        c.px(24, 12, "redeye", 1, False)
        c.line(17, 21, 21, 25, "steel", 0, shaded=False)
        c.line(21, 25, 25, 24, "steel", 0, shaded=False)
        c.line(21, 25, 24, 27, "steel", 0, shaded=False)
        c.line(20, 22, 23, 21, "steel", 0, shaded=False)
    return c.render(rim=DARK_RIM, rim_ramps={"black"})


# ---------------------------------------------------------------- 5 Siren

def siren(attack):
    c = Canvas()
    skin, hair, dress = "skin", "hair_blond", "red"
    p.body(c, skin, hair, "long", dress, "skirt", dress, boots=None)
    c.rect(12, 19, 18, 19, "gold", 1, shaded=False)
    if not attack:
        p.arm_down(c, skin, skin, x=15, y=12)
    else:
        p.arm_forward(c, skin, skin, shoulder=(14, 12), hand_at=(21, 12), drop=0)
        p.arm_forward(c, skin, skin, shoulder=(15, 13), hand_at=(21, 16), drop=1)
        # Red waves rolling out of her hands.
        for r, t in ((3, 0), (6, 1), (9, 1)):
            for a in range(-50, 51, 8):
                x = 22 + r * math.cos(math.radians(a))
                y = 14.5 + r * 1.1 * math.sin(math.radians(a))
                spark(c, round(x), round(y), "red", t)
    return c.render()


# ---------------------------------------------------------------- 6 Water Demon

def water_demon(attack):
    c = Canvas()
    w = "water"
    # It rises out of its own pool: a wavering column instead of legs.
    c.ellipse(15, 29, 9, 2, w, 3)
    for y in range(19, 29):
        sway = round(math.sin(y * 0.9) * 1.2)
        half = 3 + (y - 19) // 4
        c.rect(15 - half + sway, y, 15 + half + sway - 1, y, w, 2)
    # Broad chest and shoulders, a finned head.
    c.polygon([(11, 12), (13, 10), (19, 10), (21, 12), (20, 19), (12, 19)], w, 1)
    c.ellipse(16, 6, 4, 4, w, 1)
    c.stamp(["W.......", "WWW..W..", ".WWWWW..", "..WWWWW."], 8, 1, {"W": (w, 1)})
    c.rect(18, 5, 19, 5, "white", 0, shaded=False)
    c.px(19, 6, "blue", 3, False)
    c.line(17, 8, 20, 8, "blue", 3, shaded=False)
    c.px(18, 9, "white", 0, False)
    c.px(20, 9, "white", 0, False)
    # Light on the water: streaks down the lit side and ripples on the pool.
    for x0, y0, x1, y1 in ((13, 12, 13, 15), (12, 21, 12, 23), (14, 4, 15, 3)):
        c.line(x0, y0, x1, y1, "glass", 0, shaded=False)
    for x0, x1, y in ((8, 12, 28), (17, 22, 29), (11, 15, 30)):
        c.line(x0, y, x1, y, "glass", 0, shaded=False)
    if not attack:
        arm = p.limb([(17, 11), (19, 15), (20, 19)], w, width=2)
        for x, y in ((20, 21), (21, 21), (22, 20)):
            arm.px(x, y, w, 0)
        p.overlay(c, arm, "back")
        for x, y in ((24, 24), (7, 16), (23, 27)):
            spark(c, x, y, "glass", 0)
    else:
        arm = p.limb([(17, 11), (20, 12), (22, 12)], w, width=2)
        p.overlay(c, arm, "outline")
        # Spray: a jet from the claws breaking into drops.
        c.line(24, 11, 29, 9, "glass", 0, shaded=False, outlined=False)
        c.line(24, 12, 30, 12, "water", 0, shaded=False, outlined=False)
        c.line(24, 13, 29, 15, "glass", 1, shaded=False, outlined=False)
        c.line(25, 12, 28, 12, "white", 0, shaded=False, outlined=False)
        for x, y in ((31, 8), (31, 11), (31, 14), (30, 17), (27, 7), (27, 17), (29, 6)):
            spark(c, x, y, "glass", 0)
    return c.render()


# ---------------------------------------------------------------- 7 Imp

def imp(attack):
    c = Canvas()
    g = "steel"
    # Hunched body on bent legs, a barbed tail behind.
    c.ellipse(14, 18, 4, 5, g, 1)
    c.ellipse(18, 11, 4, 4, g, 1)
    c.stamp(["B....", "BB...", ".BB..", "..BBB"], 4, 19, {"B": (g, 1)})
    c.stamp(["T.", "TT"], 3, 17, {"T": ("red", 2)})
    c.line(11, 22, 10, 27, g, 1)
    c.line(10, 27, 12, 29, g, 1)
    c.line(16, 22, 18, 26, g, 1)
    c.line(18, 26, 17, 29, g, 1)
    c.rect(11, 30, 13, 30, g, 2)
    c.rect(17, 30, 19, 30, g, 2)
    # Horns, ear, the red eye, teeth.
    c.line(16, 7, 14, 3, "bone", 1)
    c.line(19, 7, 20, 3, "bone", 1)
    c.line(14, 10, 12, 8, g, 1)
    c.rect(20, 9, 21, 10, "redeye", 1, shaded=False)
    c.px(20, 9, "redeye", 0, False)
    c.px(21, 13, "bone", 0, False)
    c.px(19, 13, "bone", 0, False)
    c.line(18, 14, 21, 14, "eye", 1, shaded=False)
    if not attack:
        part = p.limb([(16, 15), (19, 19), (20, 21)], g, width=2)
        p.overlay(c, part, "outline")
        for x, y in ((21, 22), (19, 23)):
            c.px(x, y, "bone", 1, False)
    else:
        part = p.limb([(17, 15), (21, 15), (27, 14)], g, width=2)
        p.overlay(c, part, "outline")
        for x, y in ((29, 12), (30, 14), (29, 16)):
            c.line(28, 14, x, y, "bone", 1, shaded=False)
    return c.render(rim=((140, 146, 164), (96, 100, 118)), rim_ramps={"steel"})


# ---------------------------------------------------------------- 8 Mist

def mist(attack):
    c = Canvas()
    puffs = [(10, 14, 5, 4), (16, 11, 6, 5), (22, 14, 5, 4), (15, 17, 7, 4),
             (7, 19, 3, 2), (24, 19, 3, 2)]
    for cx, cy, rx, ry in puffs:
        c.ellipse(cx, cy, rx, ry, "mist", 1)
    for cx, cy, rx, ry in puffs[:3]:
        c.ellipse(cx - 1, cy - 2, rx - 3, ry - 3, "mist", 0, shaded=False)
    # Trailing wisps below.
    for x0, x1, y in ((8, 13, 23), (17, 23, 24), (11, 16, 26), (20, 22, 27)):
        c.line(x0, y, x1, y, "mist", 2, shaded=False, outlined=False)
    # Hollow eyes that make it a thing and not weather.
    c.rect(17, 13, 18, 14, "grey", 3, shaded=False)
    c.rect(21, 13, 22, 14, "grey", 3, shaded=False)
    if attack:
        c.rect(17, 13, 18, 14, "redeye", 1, shaded=False)
        c.rect(21, 13, 22, 14, "redeye", 1, shaded=False)
        for x, y in ((9, 12), (14, 16), (20, 18), (12, 9), (24, 12)):
            c.rect(x, y, x + 1, y, "red", 2, shaded=False)
            c.px(x, y + 1, "red", 2, False)
        for x, y in ((27, 9), (29, 13), (28, 17), (30, 20), (26, 23), (4, 11), (3, 17), (31, 8)):
            spark(c, x, y, "red", 1)
            spark(c, x, y + 1, "red", 2)
    return c.render()


# ---------------------------------------------------------------- 9..12 the undead

# Grey-green skin, sunken cheeks and ragged cloth mark the town's dead.
SKIN_U = "undead"


def farmer(attack):
    c = Canvas()
    shirt, trousers = "dirt", "earth"
    if not attack:
        p.body(c, SKIN_U, "hair_blond", "messy", shirt, "legs", trousers, boots=SKIN_U)
        # Torn hem and a hole in the shirt.
        c.clear(12, 19)
        c.px(15, 19, shirt, 3, False)
        c.px(13, 15, shirt, 3, False)
        p.undead_marks(c)
        # Pitchfork upright in the near hand.
        c.line(21, 6, 21, 30, "wood", 1)
        c.rect(19, 3, 23, 3, "steel", 0, shaded=False)
        for x in (19, 21, 23):
            c.line(x, 0, x, 2, "steel", 0, shaded=False)
        p.arm_forward(c, shirt, SKIN_U, shoulder=(14, 12), hand_at=(20, 16), drop=2)
    else:
        p.body(c, SKIN_U, "hair_blond", "messy", shirt, "legs", trousers, boots=SKIN_U,
               lunge=True)
        c.clear(12, 19)
        c.px(13, 15, shirt, 3, False)
        p.undead_marks(c, x=11)
        # Thrust level at the enemy, both hands on the shaft.
        c.line(6, 16, 26, 15, "wood", 1)
        c.rect(27, 13, 27, 17, "steel", 0, shaded=False)
        for y in (13, 15, 17):
            c.line(28, y, 30, y, "steel", 0, shaded=False)
        p.arm_forward(c, shirt, SKIN_U, shoulder=(15, 12), hand_at=(20, 15), drop=2)
        c.rect(11, 16, 12, 17, SKIN_U, 1)
    return c.render()


def undead_prist(attack):
    c = Canvas()
    robe = "red"
    p.body(c, SKIN_U, "hair_blond", "short", robe, "skirt", robe, boots=None)
    # Ragged hem.
    for x in (9, 12, 16, 20):
        c.clear(x, 29)
    c.rect(12, 19, 18, 19, "darkred", 2, shaded=False)
    p.undead_marks(c)
    if not attack:
        part = p.limb([(14, 12), (14, 18)], robe, width=3)
        part.rect(15, 19, 16, 20, SKIN_U)
        p.overlay(c, part, "back")
    else:
        # Both hands thrown up, one before the face and one behind the head.
        far = p.limb([(12, 12), (10, 8), (9, 6)], robe, width=2)
        far.rect(8, 3, 9, 4, SKIN_U)
        p.overlay(c, far, "outline")
        near = p.limb([(16, 12), (19, 10), (21, 7)], robe, width=2)
        near.rect(21, 4, 22, 5, SKIN_U)
        p.overlay(c, near, "outline")
        for x, y in ((22, 1), (19, 0), (24, 4), (17, 1)):
            spark(c, x, y, "darkred", 0)
    return c.render()


def _cleaver(c, x, y, up):
    """Cleaver with its handle at (x, y); blade above or ahead of the hand."""
    if up:
        c.line(x, y, x, y - 2, "wood", 2)
        c.rect(x - 1, y - 8, x + 3, y - 3, "metal", 1)
        c.line(x - 1, y - 8, x - 1, y - 3, "metal", 0, shaded=False)
    else:
        c.line(x, y, x, y + 2, "wood", 2)
        c.rect(x - 1, y + 3, x + 3, y + 8, "metal", 1)
        c.line(x + 3, y + 3, x + 3, y + 8, "metal", 0, shaded=False)
    c.px(x + 1, y - 6 if up else y + 6, "red", 2, False)


def butcher(attack):
    c = Canvas()
    shirt, trousers = "bone", "earth"
    p.body(c, SKIN_U, "hair_brown", "bald", shirt, "legs", trousers, boots="black",
           wide=True)
    # Belly and the stained apron.
    c.rect(19, 14, 20, 19, shirt, 1)
    c.rect(15, 13, 20, 23, "white", 1)
    for x, y in ((17, 16), (18, 17), (19, 20), (16, 21), (20, 15)):
        c.px(x, y, "red", 2, False)
    c.line(13, 12, 15, 13, "white", 2, shaded=False)
    p.undead_marks(c)
    if not attack:
        p.arm_low_forward(c, SKIN_U, SKIN_U, shoulder=(14, 12), hand_at=(18, 18))
        # Cleaver held out at the hip: handle forward, the broad blade
        # hanging from its spine, the hanging hole in its far corner.
        c.line(20, 18, 22, 18, "wood", 1)
        c.rect(23, 17, 28, 22, "metal", 1)
        c.line(23, 22, 28, 22, "metal", 0, shaded=False)
        c.px(27, 18, "steel", 3, False)
        c.px(25, 20, "red", 2, False)
        c.px(24, 21, "red", 2, False)
    else:
        p.arm_raised(c, SKIN_U, SKIN_U, shoulder=(14, 12), hand_at=(20, 4))
        _cleaver(c, 21, 5, up=True)
    return c.render()


def blacksmith(attack):
    c = Canvas()
    shirt, trousers = "steel", "earth"
    eye = ("redeye", 1)
    p.body(c, SKIN_U, "hair_black", "short", shirt, "legs", trousers, boots="black",
           eye=eye)
    # Leather apron from chest to knees.
    c.rect(15, 13, 18, 25, "brown", 1)
    c.line(15, 12, 14, 11, "brown", 2, shaded=False)
    p.undead_marks(c)
    c.px(17, 6, "redeye", 1, False)
    c.px(17, 7, "redeye", 2, False)
    if not attack:
        # Bare arm, hammer hanging from the hand.
        p.arm_low_forward(c, SKIN_U, SKIN_U, shoulder=(14, 12), hand_at=(19, 18))
        hammer = Canvas()
        hammer.line(21, 19, 22, 24, "wood", 1)
        hammer.rect(20, 25, 24, 27, "steel", 0)
        p.overlay(c, hammer, "outline")
    else:
        # Tongs out in front holding a glowing bar.
        p.arm_forward(c, SKIN_U, SKIN_U, shoulder=(14, 12), hand_at=(20, 14), drop=1)
        c.line(22, 14, 24, 14, "steel", 1)
        c.line(22, 15, 24, 16, "steel", 1)
        c.rect(25, 13, 30, 15, "hot", 2)
        c.line(25, 14, 30, 14, "hot", 1, shaded=False)
        for x, y in ((28, 11), (31, 12), (30, 17), (26, 17)):
            spark(c, x, y, "hot", 1)
    return c.render()


# ---------------------------------------------------------------- 13 Black Hawk

def black_hawk(attack):
    c = Canvas()
    body = "black"
    # Bat wings spread behind: bone fingers with membrane scallops.
    wing = [
        "..............B",
        "...........BBBB",
        "........BBBBBBB",
        "......BBBBBBBBB",
        "....BBBBBBBBBBB",
        "...BBBBBBBBBBBB",
        "..BBBBBBBBBBBBB",
        ".BBBBBBBBBBBBBB",
        "BBBBBBBBBBBBBBB",
        "BBB.BBBBBBBBBBB",
        "BB...BBB.BBBBBB",
        "B.....B...BBBBB",
        "...........BBB.",
    ]
    legend = {"B": ("darkred", 3)}
    c.stamp(wing, 0, 2, legend)
    for x0, y0, x1, y1 in ((14, 4, 1, 11), (14, 5, 6, 13), (14, 6, 10, 14)):
        c.line(x0, y0, x1, y1, "black", 0, shaded=False)
    fore = ["B.......", "BBB.....", "BBBBB...", "BBBBBBB.", "BBBBBBBB",
            "BBBBBBBB", "BBBBBBB.", "BBBB.BB.", "BB...B..", "B......."]
    c.stamp(fore, 22, 3, legend, mirror=True)
    c.line(22, 4, 29, 10, "black", 0, shaded=False)
    # Horned head, red eyes.
    c.ellipse(17, 8, 3, 3, body, 1)
    c.line(15, 5, 13, 1, "bone", 2)
    c.line(19, 5, 21, 1, "bone", 2)
    c.rect(18, 7, 19, 7, "redeye", 1, shaded=False)
    c.px(16, 7, "redeye", 2, False)
    c.line(17, 10, 19, 10, "bone", 1, shaded=False)
    # Body and digitigrade legs with claws.
    c.rect(14, 12, 20, 20, body, 1)
    c.rect(13, 13, 21, 16, body, 1)
    for dx in (0, 1):
        c.line(14 + dx, 21, 12 + dx, 25, body, 1)
        c.line(12 + dx, 25, 14 + dx, 29, body, 1)
        c.line(18 + dx, 21, 19 + dx, 25, body, 1)
        c.line(19 + dx, 25, 18 + dx, 29, body, 1)
    c.rect(14, 30, 17, 30, "bone", 2)
    c.rect(19, 30, 22, 30, "bone", 2)
    c.rect(15, 13, 17, 14, "black", 0, shaded=False)
    c.px(16, 17, "black", 0, False)
    if not attack:
        part = p.limb([(20, 13), (22, 17), (22, 20)], body, width=2)
        p.overlay(c, part, "outline")
        c.line(23, 21, 24, 23, "bone", 1, shaded=False)
    else:
        part = p.limb([(20, 13), (24, 14)], body, width=2)
        p.overlay(c, part, "outline")
        # Red blast from the claws.
        c.ellipse(28, 15, 3, 3, "red", 2, shaded=False)
        c.ellipse(28, 15, 2, 2, "red", 1, shaded=False)
        c.ellipse(28, 15, 1, 1, "hot", 1, shaded=False)
        c.px(28, 15, "hot", 0, False)
        for x, y in ((25, 10), (31, 11), (31, 19), (25, 20), (28, 10)):
            spark(c, x, y, "red", 0)
    return c.render(rim=DARK_RIM, rim_ramps={"black", "darkred"})


# ---------------------------------------------------------------- 14 Undead Lord

def undead_lord(attack):
    c = Canvas()
    armour = "steel"
    # Cape behind, then plate armour.
    c.stamp([
        "..CCC",
        ".CCCC",
        ".CCCC",
        "CCCCC",
        "CCCCC",
        "CCCCC",
        "CCCC.",
        "CCCC.",
        "CCC..",
        "CCC..",
        "CC...",
        "CC...",
        "C....",
        "C....",
    ], 7, 12, {"C": ("darkred", 1)})
    p.legs_stand(c, armour, "steel")
    c.rect(11, 11, 19, 20, armour, 1)
    c.rect(12, 20, 19, 21, "black", 2)
    c.line(12, 14, 19, 14, armour, 0, shaded=False)
    c.line(13, 24, 13, 25, armour, 0, shaded=False)
    c.line(17, 24, 17, 25, armour, 0, shaded=False)
    # Helm with a red slit and a crest.
    c.stamp([
        "..HHHHH..",
        ".HHHHHHH.",
        "HHHHHHHHH",
        "HHHHHHHHH",
        "HHHHHHHHH",
        "HHHHHHHHH",
        ".HHHHHHHH",
        "..HHHHHH.",
    ], 10, 3, {"H": (armour, 1)})
    c.line(15, 6, 18, 6, "redeye", 1, shaded=False)
    c.px(18, 6, "redeye", 0, False)
    c.line(18, 8, 18, 9, "black", 2, shaded=False)
    c.rect(11, 1, 15, 2, "darkred", 0)
    c.rect(9, 2, 10, 4, "darkred", 0)
    # Pauldron.
    c.ellipse(14, 12, 3, 2, armour, 0)
    if not attack:
        # Sword held upright before him, point to the sky.
        arm = p.limb([(14, 13), (15, 17), (19, 18)], armour, width=2)
        arm.rect(20, 17, 21, 18, armour, 0)
        p.overlay(c, arm, "back")
        c.rect(19, 17, 23, 17, "gold", 2, shaded=False)
        c.line(21, 19, 21, 20, "brown", 2, shaded=False)
        c.line(21, 16, 21, 4, "metal", 1)
        c.line(22, 16, 22, 5, "metal", 2)
        c.px(21, 3, "metal", 0, False)
    else:
        # A level swing at the enemy.
        p.arm_forward(c, armour, armour, shoulder=(14, 13), hand_at=(20, 14), drop=0)
        c.rect(22, 12, 22, 17, "gold", 2, shaded=False)
        c.line(23, 14, 31, 14, "metal", 0)
        c.line(23, 15, 30, 15, "metal", 2)
    return c.render(rim=DARK_RIM, rim_ramps={"steel", "darkred"})


# ---------------------------------------------------------------- 15 Hel's Fist

def hels_fist(attack):
    c = Canvas()
    cloth = "grey"
    # Tall robe, tattered at the foot.
    for j in range(17):
        grow = j // 4
        c.rect(10 - grow, 13 + j, 19 + grow // 2, 13 + j, cloth, 1)
    for x in (6, 9, 13, 17, 20):
        c.clear(x, 29)
    c.clear(6, 28)
    # Hood rising to a point with a black opening and two embers.
    c.stamp([
        "...HHH...",
        "..HHHHH..",
        ".HHHHHHH.",
        "HHHHHHHHH",
        "HHHHHFFFH",
        "HHHHFFFFF",
        "HHHHFFFFF",
        "HHHHFFFFF",
        "HHHHHFFF.",
        ".HHHHHHH.",
        "..HHHHH..",
    ], 10, 1, {"H": (cloth, 1), "F": ("rgb", (20, 16, 24))})
    c.px(16, 6, "redeye", 1, False)
    c.px(18, 6, "redeye", 1, False)
    c.line(11, 4, 12, 10, cloth, 0, shaded=False)
    c.line(12, 15, 11, 27, cloth, 3, shaded=False)
    c.line(16, 15, 17, 27, cloth, 3, shaded=False)

    def scythe(c, top, bottom, blade):
        c.line(*top, *bottom, "wood", 3)
        for i, (x, y) in enumerate(blade):
            c.px(x, y, "metal", 1 if i % 3 else 0)
        for x, y in blade[-3:]:
            c.px(x, y, "red", 2, False)
        c.px(*blade[1], "red", 1, False)

    if not attack:
        scythe(c, (22, 1), (22, 30),
               [(22, 1), (23, 1), (24, 1), (25, 1), (26, 2), (27, 2), (28, 3),
                (29, 4), (29, 5), (28, 6), (23, 2), (24, 2), (25, 2), (26, 3),
                (27, 3), (28, 4), (28, 5)])
        part = p.limb([(15, 14), (18, 18), (21, 17)], cloth, width=2)
        part.rect(21, 16, 22, 17, "bone", 1)
        p.overlay(c, part, "outline")
    else:
        # Swung down at the enemy: shaft slanting, blade sweeping low.
        scythe(c, (8, 8), (26, 20),
               [(26, 20), (27, 21), (28, 22), (29, 23), (29, 24), (28, 25),
                (27, 26), (26, 27), (25, 27), (27, 22), (28, 23), (28, 24),
                (27, 25), (26, 26), (24, 27), (23, 27)])
        part = p.limb([(15, 14), (19, 14), (21, 15)], cloth, width=2)
        part.rect(21, 14, 22, 15, "bone", 1)
        p.overlay(c, part, "outline")
        for x, y in ((30, 27), (27, 29), (24, 29)):
            spark(c, x, y, "red", 1)
    return c.render()


# ---------------------------------------------------------------- 16 Shadow Of Hel

def shadow_of_hel(attack):
    c = Canvas()
    sh = "shadow"
    # A towering shape, flickering at the crown, fraying into tendrils below.
    c.ellipse(16, 7, 4, 5, sh, 2)
    for x, y in ((13, 2), (15, 0), (15, 1), (18, 1), (12, 4)):
        c.px(x, y, sh, 2)
    c.stamp([
        "...SSSSSSS....",
        "..SSSSSSSSSS..",
        ".SSSSSSSSSSSS.",
        ".SSSSSSSSSSSS.",
        "SSSSSSSSSSSSS.",
        "SSSSSSSSSSSSS.",
        "SSSSSSSSSSSS..",
        ".SSSSSSSSSSS..",
        ".SSSSSSSSSS...",
        "..SSSSSSSSS...",
        "..SSSSSSSSSS..",
        "..SSS.SSSS.SS.",
        ".SSS..SSS...S.",
        ".SS...SS....SS",
        "SS....S......S",
        "S.....S.......",
    ], 9, 12, {"S": (sh, 2)})
    c.rect(17, 6, 18, 6, "redeye", 1, shaded=False)
    c.px(20, 6, "redeye", 1, False)
    c.px(17, 6, "redeye", 0, False)
    c.px(16, 9, sh, 3, False)
    for x in range(17, 21):
        c.px(x, 10 if x > 18 else 9, sh, 3, False)
    if not attack:
        arm = p.limb([(20, 13), (23, 18), (23, 21)], sh, width=2)
        for x, y in ((23, 23), (25, 22), (25, 20)):
            arm.px(x, y, sh, 2)
        p.overlay(c, arm, "outline")
    else:
        arm = p.limb([(20, 13), (24, 13)], sh, width=2)
        p.overlay(c, arm, "outline")
        # The blue-white blast.
        c.ellipse(28, 13, 3, 4, "blast", 3, shaded=False)
        c.ellipse(28, 13, 2, 3, "blast", 2, shaded=False)
        c.ellipse(28, 13, 1, 2, "blast", 1, shaded=False)
        c.rect(28, 12, 28, 14, "blast", 0, shaded=False)
        for x, y in ((25, 7), (31, 8), (31, 18), (25, 19), (29, 5), (29, 21)):
            spark(c, x, y, "blast", 1)
    return c.render(rim=SHADOW_RIM, rim_ramps={"shadow"})


def build():
    pics = {}
    for idle, att, fn in (
        ("Wasp1", "Wasp2", wasp),
        ("Worm1", "Worm2", worm),
        ("TheifE1", "TheifE2", thief),
        ("Crow1", "Crow2", crow),
        ("Sire1", "Sire2", siren),
        ("Wdem1", "WDem2", water_demon),
        ("Imp1", "Imp2", imp),
        ("Mist1", "Mist2", mist),
        ("Farm1", "Farm2", farmer),
        ("UPrist1", "Uprist2", undead_prist),
        ("Butc1", "Butc2", butcher),
        ("Black1", "Black2", blacksmith),
        ("BBH1", "BBH2", black_hawk),
        ("BUL1", "BUL2", undead_lord),
        ("BHF1", "BHF2", hels_fist),
        ("BSH1", "BSH2", shadow_of_hel),
    ):
        pics[idle] = fn(False)
        pics[att] = fn(True)
    return pics
