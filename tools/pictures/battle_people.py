"""Body parts of the battle's people, drawn facing right.

Every person stands on the same frame: the hair's top near row 2, the chin at
row 9, the shoulders at row 11, the belt at row 20 and the soles at row 30, so
that heroes and enemies are of one size in the battle view.
"""

from battle_canvas import Canvas, OUTLINE

# ---------------------------------------------------------------- heads

# Profile heads facing right, placed with their left edge at x and top at y.
# H hair, S skin, s skin in shade (ear, jaw), E eye.
HEADS = {
    "short": [
        "..HHHHH...",
        ".HHHHHHH..",
        "HHHHHHHHH.",
        "HHHHHHSSS.",
        "HHHsSSSES.",
        "HHHsSSSESS",
        "HHHSSSSsS.",
        ".HHSSSSSs.",
        "....SSS...",
    ],
    "messy": [
        ".H.HHHH...",
        ".HHHHHHHH.",
        "HHHHHHHHHH",
        "HHHHHHHSS.",
        "HHHsSSSES.",
        "HHHsSSSESS",
        "HHHSSSSSS.",
        ".HHSSSSSs.",
        "....SSS...",
    ],
    "long": [
        "..HHHHH...",
        ".HHHHHHH..",
        "HHHHHHHHH.",
        "HHHHHHHSS.",
        "HHHHSSSES.",
        "HHHHSSSESS",
        "HHHHSSSSS.",
        "HHHHSSSSs.",
        "HHHH.SSS..",
        "HHHH......",
        "HHHH......",
        ".HH.......",
    ],
    "tail": [
        "..HHHHH...",
        ".HHHHHHH..",
        "HHHHHHHHH.",
        "HHHHHHHSS.",
        "HHHsSSSES.",
        "HHHsSSSESS",
        "HHHSSSSSS.",
        "HHHSSSSSs.",
        "HH..SSS...",
        "HH........",
        ".H........",
    ],
    "bald": [
        "..SSSSS...",
        ".SSSSSSS..",
        "SSSSSSSSS.",
        "HSSSSSSSS.",
        "HHHsSSSES.",
        "HHHsSSSESS",
        "HHSSSSSSS.",
        ".SSSSSSSs.",
        "....SSS...",
    ],
}


def head(c, style, hair, skin, x=10, y=2, eye=("eye", 1)):
    rows = HEADS[style]
    legend = {"H": (hair, 1), "S": (skin, 1), "s": (skin, 2),
              "E": (eye[0], eye[1], False)}
    c.stamp(rows, x, y, legend)
    if eye[0] != "eye":
        # A glowing eye gets a bright point at its top.
        c.px(x + 7, y + 4, eye[0], 0, False)


def undead_marks(c, x=10, y=2):
    """A sunken cheek and a dark mouth line make a grey-green face a corpse's."""
    c.px(x + 6, y + 6, "undead", 3, False)
    c.px(x + 8, y + 7, "eye", 1, False)
    c.px(x + 7, y + 7, "undead", 2, False)


# ---------------------------------------------------------------- bodies

def torso(c, ramp, x0=12, x1=18, y0=11, y1=19, t=1):
    c.rect(x0, y0 + 1, x1, y1, ramp, t)
    c.rect(x0 + 1, y0, x1, y0, ramp, t)


def belt(c, ramp, x0=12, x1=18, y=20, t=2, buckle=None):
    c.rect(x0, y, x1, y, ramp, t, shaded=False)
    if buckle:
        c.px(x1 - 1, y, buckle, 1, False)


def legs_stand(c, ramp, boots, y0=21, front=(16, 18), back=(12, 14)):
    """Trousered legs, the near leg a little forward."""
    c.rect(back[0], y0, front[1], y0 + 2, ramp)
    c.rect(back[0], y0 + 3, back[1], 27, ramp)
    c.rect(front[0], y0 + 3, front[1], 27, ramp)
    # Boots: toes point the way the figure faces.
    c.rect(back[0], 28, back[1] + 1, 30, boots)
    c.rect(front[0], 28, front[1] + 1, 30, boots)
    c.px(back[0], 28, boots, 2)


def legs_lunge(c, ramp, boots, y0=21):
    """Legs in a lunge: the near leg stepped out in front, the other braced behind."""
    c.rect(12, y0, 18, y0 + 1, ramp)
    # front thigh and shin
    for i in range(4):
        c.rect(16 + i, y0 + 2 + i, 19 + i, y0 + 2 + i, ramp)
    c.rect(20, 25, 22, 27, ramp)
    c.rect(20, 28, 23, 30, boots)
    # back leg, straight and slanted
    for i in range(6):
        c.rect(12 - i // 2, y0 + 2 + i, 14 - i // 2, y0 + 2 + i, ramp)
    c.rect(8, 28, 11, 30, boots)
    c.px(8, 28, boots, 2)


def skirt(c, ramp, y0=20, y1=29, top=(12, 18), spread=3, hem=None):
    """A long dress or robe widening to the feet."""
    n = y1 - y0
    for j in range(n + 1):
        grow = (j * spread + n // 2) // n
        c.rect(top[0] - grow, y0 + j, top[1] + grow, y0 + j, ramp)
    if hem:
        c.rect(top[0] - spread, y1, top[1] + spread, y1, hem[0], hem[1], shaded=False)


def feet_under_skirt(c, ramp, y=30, x_back=12, x_front=17):
    c.rect(x_back, y, x_back + 2, y, ramp)
    c.rect(x_front, y, x_front + 3, y, ramp)


# ---------------------------------------------------------------- arms

def overlay(c, part, edge=None):
    """Paint part over c.  Where part lies over the figure it gets a seam so
    that an arm in front of the body stays readable: edge "outline" all
    round, "back" only behind and below it (a hanging arm), "dark" all round
    in the deepest tone of what lies beneath."""
    for y in range(32):
        for x in range(32):
            if part.g[y][x] is None:
                continue
            c.g[y][x] = part.g[y][x]
    if edge is None:
        return
    for y in range(32):
        for x in range(32):
            if part.g[y][x] is not None or c.g[y][x] is None:
                continue
            sides = ((1, 0), (0, -1)) if edge == "back" else \
                ((1, 0), (-1, 0), (0, 1), (0, -1))
            for dx, dy in sides:
                if part.get(x + dx, y + dy) is not None:
                    under = c.g[y][x]
                    if edge in ("outline", "back") or under[0] == "rgb":
                        c.px(x, y, "rgb", OUTLINE, False)
                    else:
                        c.px(x, y, under[0], 3, False)
                    break


def limb(points, ramp, width=2, hand=None, hand_at=None):
    """A sleeve through the given points, width pixels thick, with an optional
    2x2 hand (skin ramp) at hand_at."""
    part = Canvas()
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        for k in range(width):
            if abs(x1 - x0) >= abs(y1 - y0):
                part.line(x0, y0 + k, x1, y1 + k, ramp)
            else:
                part.line(x0 + k, y0, x1 + k, y1, ramp)
    if hand:
        hx, hy = hand_at
        part.rect(hx, hy, hx + 1, hy + 1, hand)
    return part


def arm_down(c, sleeve, skin, x=14, y=12, edge="back"):
    overlay(c, limb([(x, y), (x, y + 6)], sleeve, hand=skin, hand_at=(x, y + 7)), edge)


def arm_forward(c, sleeve, skin, shoulder=(15, 12), hand_at=(21, 13), edge="outline", drop=1):
    sx, sy = shoulder
    hx, hy = hand_at
    pts = [(sx, sy), (sx + 1, sy + drop), (hx - 1, hy)]
    overlay(c, limb(pts, sleeve, hand=skin, hand_at=hand_at), edge)


def arm_raised(c, sleeve, skin, shoulder=(15, 12), hand_at=(19, 4), edge="outline"):
    sx, sy = shoulder
    hx, hy = hand_at
    overlay(c, limb([(sx, sy), (hx, hy + 2)], sleeve, hand=skin, hand_at=hand_at), edge)


def arm_low_forward(c, sleeve, skin, shoulder=(14, 12), hand_at=(18, 18), edge="back"):
    sx, sy = shoulder
    hx, hy = hand_at
    pts = [(sx, sy), (sx, sy + 4), (hx - 1, hy)]
    overlay(c, limb(pts, sleeve, hand=skin, hand_at=hand_at), edge)


def body(c, skin, hair, style, top, lower, lower_ramp, boots=None, lunge=False,
         eye=("eye", 1), wide=False):
    """A whole person before arms and tools: lower is "legs" or "skirt"."""
    x1 = 19 if wide else 18
    if lower == "legs":
        if lunge:
            legs_lunge(c, lower_ramp, boots)
        else:
            legs_stand(c, lower_ramp, boots)
        torso(c, top, x1=x1)
    else:
        if boots:
            feet_under_skirt(c, boots)
        skirt(c, lower_ramp, y0=19, y1=29, top=(12, x1), spread=3)
        torso(c, top, x1=x1)
    head(c, style, hair, skin, x=11 if lunge else 10, eye=eye)
