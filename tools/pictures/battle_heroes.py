"""The four heroes' battle pictures: idle and attack, in profile facing left.

They are drawn facing right like every other figure and mirrored before
shading (the light must still come from the top-left).
"""

from battle_canvas import Canvas
import battle_people as p


def _finish(c):
    return c.mirrored().render()


# ---------------------------------------------------------------- Slayer

def _sword(c, hilt, tip, guard_dir):
    """A sword from the hilt (the hand) to the tip; guard_dir is the
    crossguard's direction (dx, dy) at the hand."""
    hx, hy = hilt
    tx, ty = tip
    c.line(hx, hy, tx, ty, "metal", 1)
    gx, gy = guard_dir
    c.px(hx + gx, hy + gy, "gold", 1, False)
    c.px(hx - gx, hy - gy, "gold", 2, False)


def slayer(attack):
    c = Canvas()
    skin, hair, jacket, trousers, boots = "skin", "hair_dark", "grey", "blue", "brown"
    if not attack:
        p.legs_stand(c, trousers, boots)
        p.torso(c, jacket)
        p.belt(c, "brown", buckle="gold")
        p.head(c, "short", hair, skin)
        p.arm_low_forward(c, jacket, skin, shoulder=(14, 12), hand_at=(18, 18))
        # Sword held low, its point toward the ground in front.
        c.px(17, 17, "brown", 2, False)
        _sword(c, (20, 20), (26, 27), (1, -1))
        c.line(21, 21, 26, 26, "metal", 0)
        c.rect(18, 18, 19, 19, skin)
    else:
        p.legs_lunge(c, trousers, boots)
        p.torso(c, jacket, x0=12, x1=19)
        p.belt(c, "brown", x0=12, x1=19, buckle="gold")
        p.head(c, "short", hair, skin, x=11)
        # The far arm swings back for balance.
        c.rect(10, 13, 11, 17, jacket, 2)
        # Sword arm straight out, the blade level.
        p.arm_forward(c, jacket, skin, shoulder=(15, 12), hand_at=(21, 13), drop=0)
        c.rect(23, 11, 23, 16, "gold", 1, shaded=False)
        c.line(24, 13, 31, 13, "metal", 0)
        c.line(24, 14, 30, 14, "metal", 2)
    return _finish(c)


# ---------------------------------------------------------------- Magessa

def _glow(c, cx, cy):
    """A green ball of light with a white heart and loose sparks."""
    c.ellipse(cx, cy, 2, 2, "glow", 2, shaded=False, outlined=False)
    c.ellipse(cx, cy, 1, 1, "glow", 1, shaded=False, outlined=False)
    c.px(cx, cy, "glow", 0, False, False)
    c.px(cx - 1, cy - 1, "glow", 0, False, False)
    for dx, dy in ((0, -4), (4, 0), (0, 4), (3, -3), (3, 3), (-3, -3), (-3, 3)):
        c.px(cx + dx, cy + dy, "glow", 1, False, False)


def magessa(attack):
    c = Canvas()
    skin, hair, dress = "skin", "hair_brown", "green"
    p.feet_under_skirt(c, "brown")
    p.skirt(c, dress, y0=19, y1=29, top=(12, 18), spread=3)
    p.torso(c, dress, x0=12, x1=18)
    c.rect(12, 19, 18, 19, "gold", 2, shaded=False)      # sash
    p.head(c, "long", hair, skin)
    if not attack:
        p.arm_down(c, dress, skin, x=15, y=12)
    else:
        # Far arm reaches out higher, near arm lower: the glow sits between.
        p.arm_forward(c, dress, skin, shoulder=(14, 12), hand_at=(22, 12), drop=0)
        p.arm_forward(c, dress, skin, shoulder=(15, 13), hand_at=(22, 17), drop=1)
        _glow(c, 26, 15)
    return _finish(c)


# ---------------------------------------------------------------- Prist

def prist(attack):
    c = Canvas()
    skin, hair, robe = "skin", "hair_blond", "brown"
    p.feet_under_skirt(c, "black")
    p.skirt(c, robe, y0=19, y1=29, top=(12, 18), spread=2)
    p.torso(c, robe, x0=12, x1=18)
    p.head(c, "short", hair, skin)
    c.rect(12, 19, 18, 19, "bone", 2, shaded=False)      # rope belt
    c.line(17, 20, 17, 24, "bone", 2, shaded=False)
    if not attack:
        # Wide sleeves hanging straight, the hands just out of them.
        part = p.limb([(14, 12), (14, 18)], robe, width=3)
        part.rect(15, 19, 16, 20, skin)
        p.overlay(c, part, "outline")
    else:
        # Arms folded before the chest: the forearm crosses it level, the
        # far hand showing beneath the near elbow.
        part = p.limb([(14, 12), (14, 15)], robe, width=3)
        part.rect(15, 16, 19, 17, robe)
        part.rect(19, 15, 20, 16, skin)
        p.overlay(c, part, "outline")
        c.rect(13, 18, 14, 18, skin)
        for x, y in ((22, 9), (24, 13), (21, 5), (25, 8)):
            c.px(x, y, "gold", 0, False, False)
    return _finish(c)


# ---------------------------------------------------------------- Thief

def _crossbow(c, stock_from, stock_to, bow_at, half, string_to, bolt):
    """Wooden stock, a bow across its front end (half: the limb's half
    length as dx, dy) and the string back to the latch."""
    c.line(*stock_from, *stock_to, "wood", 1)
    bx, by = bow_at
    dx, dy = half
    sx, sy = string_to
    c.line(bx - dx, by - dy, sx, sy, "bone", 2, shaded=False, outlined=False)
    c.line(bx + dx, by + dy, sx, sy, "bone", 2, shaded=False, outlined=False)
    c.line(bx - dx, by - dy, bx + dx, by + dy, "wood", 3)
    c.px(bx, by, "metal", 1, False)
    if bolt:
        c.px(*bolt, "metal", 0, False)


def thief(attack):
    c = Canvas()
    # A sleeveless black top: the bare arms stand out against it.
    skin, hair, top, trousers, boots = "skin", "hair_green", "black", "grey", "brown"
    if not attack:
        p.legs_stand(c, trousers, boots)
        p.torso(c, top)
        p.belt(c, "brown", buckle="gold")
        p.head(c, "tail", hair, skin)
        p.arm_low_forward(c, skin, skin, shoulder=(14, 12), hand_at=(18, 18))
        # Crossbow held low, pointing at the ground ahead.
        _crossbow(c, (17, 19), (25, 22), (25, 22), (1, -3), (22, 21), (26, 22))
        c.rect(18, 18, 19, 19, skin)
    else:
        p.legs_stand(c, trousers, boots, front=(17, 19), back=(11, 13))
        p.torso(c, top)
        p.belt(c, "brown", buckle="gold")
        p.head(c, "tail", hair, skin)
        # Raised to the eye and aimed level at the enemy.
        p.arm_forward(c, skin, skin, shoulder=(15, 12), hand_at=(20, 11), drop=0)
        _crossbow(c, (19, 10), (27, 10), (26, 10), (0, 4), (22, 10), (28, 10))
        c.rect(20, 11, 21, 12, skin)
    return _finish(c)


def build():
    return {
        "MageA1": magessa(False),
        "MageA2": magessa(True),
        "Prist1": prist(False),
        "Prist2": prist(True),
        "Slay1": slayer(False),
        "Slay2": slayer(True),
        "Theif1": thief(False),
        "Theif2": thief(True),
    }
