"""People, bosses and the heroes' world sprites.

Figures are drawn from character templates (see pixelart.figure): front views
are written as their left half and mirrored, then props and other one-sided
details are laid over them.  A figure stands 26 px from the crown to the soles,
28 px with its outline, with its feet at the bottom of the cell.
"""

from pixelart import figure, sym, tone

TOP = 3

# ---------------------------------------------------------------- front parts

HEAD_SHORT = [
    "....HHHH",
    "..HHHHHH",
    ".HiiHHHH",
    ".HiHHHHH",
    ".HHHHHHH",
    ".HHHHKHH",
    ".HKKKKKK",
    "KKKKKEKK",
    "KKKKKEKK",
    ".KKKKKKK",
    "..KKKKKk",
    "....KKKK",
]

HEAD_SPIKY = [
    "..H...HH",
    "..HH.HHH",
    ".HiiHHHH",
    "HHiHHHHH",
    ".HHHHHHH",
    "HHKHHKHH",
    ".HKKKKKK",
    "KKKKKEKK",
    "KKKKKEKK",
    ".KKKKKKK",
    "..KKKKKk",
    "....KKKK",
]

HEAD_LONG = [
    "....HHHH",
    "..HHHHHH",
    ".HiiHHHH",
    "HHiHHHHH",
    "HHHHHHHH",
    "HHHHHKHH",
    "HHKKKKKK",
    "HHKKKEKK",
    "HHKKKEKK",
    "HHKKKKKK",
    "HHHKKKKk",
    "HHH.KKKK",
]

HEAD_BUN = [
    ".....HHH",
    "....HiHH",
    ".....hhh",
    "..HiiHHH",
    ".HiHHHHH",
    ".HHHHHHH",
    ".HKKKKKK",
    ".HKKKEKK",
    "GKKKKEKK",
    ".KKKKKKK",
    "..KKKKKk",
    "....KKKK",
]

HEAD_BALD = [
    "....KKKK",
    "..KKKKKK",
    ".KKKKKKK",
    ".HKKKKKK",
    "HHKKKKKK",
    "HHKKKKKK",
    "HHKKHHHH",
    "HKKKKEKK",
    "KKKKKEKK",
    ".HKKKKkH",
    "..HHHHHH",
    "...HHHHH",
]

TORSO_SHIRT = [
    "...AAAAk",
    "..AAAAAA",
    ".AAaAAAA",
    ".AAaAAAA",
    ".AAaAAAA",
    ".KKaAAAA",
    ".kk.CCCC",
]

TORSO_JACKET = [
    "...AAAAk",
    "..AAAADD",
    ".AAaAAAD",
    ".AAaAAAD",
    ".AAaAAAD",
    ".KKaAAAD",
    ".kk.CCGC",
]

LEGS_TROUSERS = [
    "...BBBBB",
    "...BBBB.",
    "...BBBB.",
    "...BBBB.",
    "...BBBB.",
    "...CCCC.",
    "..CCCCC.",
]

TORSO_DRESS = [
    "HHHAAAAk",
    "HHAAAAAA",
    ".AAaAAAA",
    ".AAaAAAA",
    ".AAaAAAA",
    ".KKaDDDD",
    ".kkAAAAA",
]

TORSO_GOWN = [
    "...AAAAk",
    "..AAAAAA",
    ".AAaAAAA",
    ".AAaAAAA",
    ".AAaAAAA",
    ".KKaDDDD",
    ".kkAAAAA",
]

SKIRT_LONG = [
    "..AAAAAA",
    "..AAAaAA",
    "..AAAaAA",
    ".AAAaAAA",
    ".AAAaAAA",
    "AAAAaAAA",
    "...CCC..",
]

TORSO_ROBE = [
    "...AAAAD",
    "..AAAAAD",
    ".AAaAAAD",
    ".AAaAAAD",
    "AAAaAAAD",
    "AKKaDDDD",
    ".kkAAAAD",
]

SKIRT_ROBE = [
    "..AAAAAD",
    "..AAAAaD",
    "..AAAAaD",
    ".AAAAAaD",
    ".AAAAAaD",
    ".AAAAAaD",
    "..CCC...",
]


def front(*parts):
    rows = []
    for p in parts:
        rows += p
    return sym(rows)


def _colours(**kw):
    base = {
        "K": ("skin", 1), "k": ("skin", 2), "E": ("eye", 1),
    }
    names = {"H": "hair", "A": "top", "B": "legs", "C": "shoes", "D": "accent",
             "F": "prop", "G": "gold"}
    for ch, key in names.items():
        if key in kw:
            ramp = kw[key]
            base[ch] = (ramp, 1)
            base[ch.lower()] = (ramp, 2)
            if ch == "H":
                base["i"] = (ramp, 0)
    base.update(kw.get("extra", {}))
    return base


# ---------------------------------------------------------------- townsfolk

def trap():
    """A brown-haired young man in green and blue, holding a staff."""
    staff = [
        ".FF.",
        "FffF",
        "FffF",
        ".FF.",
    ] + [".Ff."] * 23
    hand = ["KKK", "kkk"]
    c = _colours(hair="hair_brown", top="green", legs="blue", shoes="brown", prop="wood")
    return figure([(staff, 6, 2),
                   front(HEAD_SHORT, TORSO_SHIRT, LEGS_TROUSERS),
                   (hand, 7, 20)], c, TOP)


def _cleared(rows, x0, y0, box):
    """rows placed at (x0, y0); within box (x0, y0, x1, y1, absolute) turn '.' into '_'
    so that the layer also wipes what lies under it there."""
    bx0, by0, bx1, by1 = box
    out = []
    for j, row in enumerate(rows):
        chars = list(row)
        for i, ch in enumerate(chars):
            if ch == "." and bx0 <= x0 + i <= bx1 and by0 <= y0 + j <= by1:
                chars[i] = "_"
        out.append("".join(chars))
    return out


def witch():
    """An old grey-haired witch with a pointed hat and a walking stick."""
    hat = [
        "................DDD.....",
        "...............DDd......",
        "..............DDDd......",
        ".............DDDDd......",
        "............DDDDDd......",
        "...........DDDDDDdd.....",
        "..........GGGGGGGGGG....",
        "....DDDDDDDDDDDDDDDDDDDD",
        ".....dddddddddddddddddd.",
    ]
    hat = _cleared(hat, 3, 0, (8, 2, 23, 6))
    stick = [
        ".FFF",
        "F..F",
        "...F",
    ] + ["...F"] * 10
    hand = ["KKK", "kkk"]
    nose = ["k", "k"]
    wrinkles = (["k......k", "........", ".k....k."], 12, 12)
    c = _colours(hair="hair_grey", top="purple", shoes="black", accent="black", prop="wood",
                 extra={"D": ("black", 1), "d": ("black", 2), "G": ("purple", 0)})
    body = front(HEAD_LONG, TORSO_DRESS, SKIRT_LONG)
    return figure([body, (hat, 3, 0), (stick, 21, 17), (hand, 21, 20), (nose, 15, 11),
                   wrinkles], c, TOP)


def blonde_woman():
    c = _colours(hair="hair_blond", top="blue", shoes="brown", accent="white")
    return figure([front(HEAD_LONG, TORSO_DRESS, SKIRT_LONG)], c, TOP)


def black_haired_woman():
    c = _colours(hair="hair_black", top="brown", shoes="black", accent="gold", gold="gold")
    return figure([front(HEAD_BUN, TORSO_GOWN, SKIRT_LONG)], c, TOP)


def priestess():
    c = _colours(hair="hair_red", top="white", shoes="brown", accent="gold")
    return figure([front(HEAD_LONG, TORSO_ROBE, SKIRT_ROBE)], c, TOP)


def young_witch():
    c = _colours(hair="hair_black", top="black", shoes="black", accent="purple")
    return figure([front(HEAD_LONG, TORSO_DRESS, SKIRT_LONG)], c, TOP)


TORSO_FAT = [
    "...AAAAAk",
    ".AAAAAAWW",
    "AAAaAAAWW",
    "AAAaAAAWW",
    "AAAaAAAWW",
    "KKKaAAAWW",
    "kkk.CCCGG",
]

LEGS_FAT = [
    "...BBBBBB",
    "...BBBBB.",
    "...BBBBB.",
    "...BBBBB.",
    "...BBBBB.",
    "...CCCCC.",
    "..CCCCCC.",
]

HEAD_ROUND = [
    ".....HHHH",
    "...HHHHHH",
    "..HiiHHHH",
    "..HiHHHHH",
    "..HHHHHHH",
    "..HHKHHKH",
    "..HKKKKKK",
    ".KKKKKKEK",
    ".KKKKKKEK",
    "..KKKKKKK",
    "..KKKKKKk",
    "....KKKKK",
]


def fat_man():
    """A portly blond man in an open brown jacket over a white shirt."""
    c = _colours(hair="hair_blond", top="brown", legs="blue", shoes="black", gold="gold",
                 extra={"W": ("white", 1), "C": ("black", 1)})
    return figure([front(HEAD_ROUND, TORSO_FAT, LEGS_FAT)], c, TOP)


def old_man():
    beard = [
        "..HHHH..",
        "...HH...",
    ]
    c = _colours(hair="hair_grey", top="grey", legs="blue", shoes="brown")
    return figure([front(HEAD_BALD, TORSO_SHIRT, LEGS_TROUSERS), (beard, 12, 15)], c, TOP)


def man1():
    c = _colours(hair="hair_blond", top="green", legs="brown", shoes="black")
    return figure([front(HEAD_SPIKY, TORSO_SHIRT, LEGS_TROUSERS)], c, TOP)


def man2():
    c = _colours(hair="hair_dark", top="blue", legs="steel", shoes="brown")
    return figure([front(HEAD_SHORT, TORSO_SHIRT, LEGS_TROUSERS)], c, TOP)


# ---------------------------------------------------------------- bosses

DEMON = [
    "V.........H.....",
    "VV.........H....",
    "VvV........HGGGG",
    "VVvVV.....GGGGGG",
    "VVVvVVV...GiGGGG",
    "VvVVvVVV..GGRRGG",
    "VVvVVvVVV.GGGGGG",
    "VVVvVVvVVV.GGOOO",
    "VvVVvVVvVVGGGHOH",
    "vVVVVvVVvGGGGGGG",
    "V.VVV.vVVGGGaGGG",
    "...V...vVGGGGaGG",
    ".......vGGgGGGGG",
    "........GGgGGGGG",
    ".......GGG.GGaGG",
    ".......H.H.GGGGG",
    "..........GGGGGG",
    ".........GGGGGGG",
    ".........GGGG...",
    "..........GGG...",
    "..........GGG...",
    "...........GG...",
    "..........GGG...",
    ".........H.H.H..",
]


def black_hawk():
    """A grey winged demon with red eyes."""
    c = {"G": ("grey", 1), "g": ("grey", 2), "a": ("grey", 2), "i": ("grey", 0),
         "V": ("steel", 1), "v": ("grey", 2, False), "H": ("bone", 1), "R": ("red", 1)}
    return figure([sym(DEMON)], c, TOP + 1)


ARMOUR = [
    ".....SSSS",
    "....SiSSS",
    "...SiSSSS",
    "...SSSSSS",
    "...SSOOOO",
    "...SSORRO",
    "...SSOOOO",
    "...SSSSSS",
    "....sSSSS",
    ".PPPPsSSS",
    "PiPPPPSSS",
    "PPPPPpSSS",
    ".SSspSSSS",
    ".SSsSSSSS",
    ".SSsSSsSS",
    ".SSsCCCCC",
    ".PPsSSSSS",
    ".pp.SSSSS",
    "....SSSS.",
    "....SSSS.",
    "....PPPP.",
    "....SSSS.",
    "....SSSS.",
    "...PPPPP.",
    "..PPPPPP.",
]

CLUB = [
    "..BBB..",
    ".BBBBB.",
    "BBBbBBB",
    "BBBBBBB",
    "BBbBBbB",
    "BBBBBBB",
    ".BBbBB.",
    "..BBB..",
    "...B...",
    "...B...",
    "...B...",
    "...B...",
    "...B...",
    "...B...",
    "...B...",
    "...B...",
    "...B...",
    "...B...",
    "...B...",
    "...B...",
    "...b...",
]


def undead_lord():
    """A dark armoured figure with red eyes, a studded club raised in his fist."""
    c = {"S": ("steel", 1), "s": ("steel", 2), "i": ("steel", 0), "R": ("red", 1),
         "P": ("plate", 1), "p": ("plate", 2), "C": ("brown", 2), "B": ("wood", 2),
         "b": ("wood", 3), "K": ("plate", 1)}
    club = figure([(CLUB, 23, 1)], c, 0)
    # the studs on the club's head
    for x, y in ((24, 4), (28, 4), (26, 6), (24, 7), (28, 7)):
        club.set(x, y, tone("metal", 1))
    body = figure([sym(ARMOUR)], c, TOP)
    fist = figure([(["PPP", "PPP", "ppp"], 25, 18)], c, 0)
    return body.over(club).over(fist)


HOOD = [
    ".....SS.",
    "....SSSS",
    "...SiSSS",
    "..SiSSSS",
    "..SSSOOO",
    ".SSSOOOO",
    ".SSSOOOO",
    ".SSSOOOO",
    ".SSSSOOO",
    "..SSSSSS",
    "..SSSSSS",
    ".SSSSSSR",
    "SSSSSSSR",
    "SSSsSSSR",
    "SSSsSSSR",
    "SSSsSSSR",
    "KKKsSSSR",
    "kkk.SSSR",
    "...SSSSR",
    "...SSSSR",
    "..SSSSSR",
    "..SSSSSR",
    ".SSSSSSR",
    ".SSSSSSR",
    "SSSSSSSR",
    "SSSSSSSR",
]


def hooded():
    """A hooded grey figure with a red stripe down its front."""
    c = {"S": ("grey", 1), "s": ("grey", 2), "i": ("grey", 0), "R": ("red", 1),
         "K": ("steel", 1), "k": ("steel", 2)}
    return figure([sym(HOOD)], c, TOP)


SHADOW = [
    ".....SSS",
    "....SSSS",
    "...SSSSS",
    "...SSSSS",
    "...SSRRS",
    "...SSSSS",
    "....SSSS",
    "..SSSSSS",
    ".SSSSSSS",
    "SSSSSSSS",
    "SS.SSSSS",
    "SS.SSSSS",
    "SS.SSSSS",
    "S..SSSSS",
    "S...SSSS",
    "S...SSSS",
    "....SSSS",
    "...SSSSS",
    "...SSSSS",
    "..SSSSSS",
    "..SSSSSS",
    ".SS.SSSS",
    ".S..SSS.",
    "S...S.S.",
]


def shadow():
    """A black shadow figure with red eyes, ragged at the hem."""
    c = {"S": ("shadow", 2), "s": ("shadow", 3), "R": ("red", 1)}
    return figure([sym(SHADOW)], c, TOP + 1)


def people():
    return {
        "Trap": trap(),
        "Spikes": witch(),
        "BlGrass": blonde_woman(),
        "BlaStone": black_haired_woman(),
        "Pristess": priestess(),
        "WitchG": young_witch(),
        "FatMan": fat_man(),
        "OldMan": old_man(),
        "Man1": man1(),
        "Man2": man2(),
        "BlackHawk": black_hawk(),
        "UndeadL": undead_lord(),
        "HelsFist": hooded(),
        "ShadowH": shadow(),
    }


# ---------------------------------------------------------------- heroes
# Front and back views are mirrored halves like the townsfolk; the side views
# face left and are written whole.  The right-facing view is the left one
# mirrored (done by the caller).

SIDE_LEFT = 9

SIDE_HEAD_SHORT = [
    "....HHHHH.....",
    "..HHHHHHHHH...",
    ".HHiiHHHHHHH..",
    ".HiHHHHHHHHHH.",
    ".HHHHHHHHHHHH.",
    ".KHHHHHHHHHHH.",
    ".KKKKKKHHHHHH.",
    ".KEKKKKKkHHHH.",
    "KKEKKKKKkHHHH.",
    ".KKKKKKKKHHH..",
    "..kKKKKKK.....",
    "....kkKK......",
]

SIDE_HEAD_LONG = [
    "....HHHHH.....",
    "..HHHHHHHHH...",
    ".HHiiHHHHHHH..",
    ".HiHHHHHHHHHH.",
    ".HHHHHHHHHHHH.",
    ".KHHHHHHHHHHHH",
    ".KKKKKKHHHHHHH",
    ".KEKKKKKhHHHHH",
    "KKEKKKKKhHHHHH",
    ".KKKKKKKHHHHHH",
    "..kKKKKKHHHHHH",
    "....kkKHHHHHH.",
]

SIDE_HEAD_BOB = [
    "....HHHHH.....",
    "..HHHHHHHHH...",
    ".HHiiHHHHHHH..",
    ".HiHHHHHHHHHH.",
    ".HHHHHHHHHHHHH",
    ".KHHHHHHHHHHHH",
    ".KKKKKKHHHHHhH",
    ".KEKKKKKhHHH.H",
    "KKEKKKKKhHHH.H",
    ".KKKKKKKHHH..H",
    "..kKKKKKK.....",
    "....kkKK......",
]

SIDE_TORSO_SHIRT = [
    "...AAAAAA.....",
    "..AAAAAAAA....",
    "..AAAAAAAA....",
    "..AAAaAAAA....",
    "..AAAaAAAA....",
    "..AKKaAAAA....",
    "..CkkCCCCC....",
]

SIDE_TORSO_TANK = [
    "...AAAAAA.....",
    "..AAAAAAAA....",
    "..AKKkAAAA....",
    "..AKKkAAAA....",
    "..AKKkAAAA....",
    "..AKKkAAAA....",
    "..CkkCCCCC....",
]

SIDE_TORSO_DRESS = [
    "...AAAAAHHHH..",
    "..AAAAAAHHHH..",
    "..AAAaAAAHHH..",
    "..AAAaAAAAHh..",
    "..AAAaAAAA....",
    "..AKKaAAAA....",
    "..DkkDDDDD....",
]

SIDE_TORSO_ROBE = [
    "...AAAAAA.....",
    "..AAAAAAAA....",
    "..AAAAAAAAA...",
    "..AAAaAAAAA...",
    ".AAAAaAAAAA...",
    ".AKKaaAAAA....",
    "..DkkDDDDD....",
]

SIDE_LEGS = [
    "...BBBBBB.....",
    "...BBBbBB.....",
    "...BBBbBB.....",
    "...BBBbBB.....",
    "...BBBbBB.....",
    "..CCCCcCC.....",
    ".CCCCCcCC.....",
]

SIDE_SKIRT = [
    "..AAAAAAAA....",
    "..AAAAAaAA....",
    ".AAAAAAaAAA...",
    ".AAAAAAaAAA...",
    "AAAAAAAaAAAA..",
    "AAAAAAAaAAAA..",
    ".CCC..........",
]

SIDE_SKIRT_ROBE = [
    "..AAAAAAAA....",
    "..AAAAAaAA....",
    "..AAAAAaAA....",
    "..AAAAAaAAA...",
    ".AAAAAAaAAA...",
    ".AAAAAAaAAA...",
    ".CCC..........",
]

BACK_HEAD_SHORT = [
    "....HHHH",
    "..HHHHHH",
    ".HiiHHHH",
    ".HiHHHHH",
    ".HHHHHHH",
    ".HHHHHHH",
    ".HHHHHHH",
    "KHHHHHHH",
    "KHHHHHHH",
    ".HHHHHHH",
    "..HHHHHH",
    "....kkkk",
]

BACK_HEAD_LONG = [
    "....HHHH",
    "..HHHHHH",
    ".HiiHHHH",
    "HHiHHHHH",
    "HHHHHHHH",
    "HHHHHHHH",
    "HHHHhHHH",
    "HHHHhHHH",
    "HHHHhHHH",
    "HHHhHHHH",
    "HHHhHHHH",
    "HHHhHHHH",
]

BACK_HEAD_BOB = [
    "....HHHH",
    "..HHHHHH",
    ".HiiHHHH",
    "HHiHHHHH",
    "HHHHHHHH",
    "HHHHHHHH",
    "HHHHHHHH",
    "HHHHHHHH",
    "HHHHHHHH",
    "HHHHHHHH",
    ".HHkkkkk",
    "....kkkk",
]

BACK_TORSO_SHIRT = [
    "...AAAAA",
    "..AAAAAA",
    ".AAaAAAA",
    ".AAaAAAA",
    ".AAaAAAA",
    ".KKaAAAA",
    ".kk.CCCC",
]

BACK_TORSO_TANK = [
    "...AAAAA",
    "..KAAAAA",
    ".KKkAAAA",
    ".KKkAAAA",
    ".KKkAAAA",
    ".KKkAAAA",
    ".kk.CCCC",
]

BACK_TORSO_DRESS = [
    "HHHHHHHH",
    ".AHHhHHH",
    ".AAaHHHH",
    ".AAaAHHH",
    ".AAaAAHH",
    ".KKaDDDD",
    ".kkAAAAA",
]

BACK_TORSO_ROBE = [
    "...AAAAA",
    "..AADDDD",
    ".AAaDDDD",
    ".AAaADDD",
    "AAAaAADD",
    "AKKaDDDD",
    ".kkAAAAA",
]

BACK_SKIRT_ROBE = [r.replace("D", "A") for r in SKIRT_ROBE]

HEAD_BOB = [
    "....HHHH",
    "..HHHHHH",
    ".HiiHHHH",
    "HHiHHHHH",
    "HHHHHHHH",
    "HHHKHHKH",
    "HHKKKKKK",
    "HHKKKEKK",
    "HHKKKEKK",
    "HHKKKKKK",
    ".HHKKKKk",
    "....KKKK",
]

TORSO_TANK = [
    "...AAAAk",
    "..KAAAAA",
    ".KKkAAAA",
    ".KKkAAAA",
    ".KKkAAAA",
    ".KKkAAAA",
    ".kk.CCCC",
]


def side(*parts):
    rows = []
    for p in parts:
        rows += p
    return (rows, SIDE_LEFT, TOP)


def _sword(points):
    """A sword from a list of (x, y, part): 'p' pommel, 'g' guard, 'h' grip, 'b' blade."""
    c = {"p": ("gold", 1, False), "g": ("gold", 1, False), "h": ("wood", 3, False),
         "b": ("metal", 1, False)}
    rows = [["."] * 32 for _ in range(32)]
    for x, y, part in points:
        if 0 <= x < 32 and 0 <= y < 32:
            rows[y][x] = part
    return figure([(["".join(r) for r in rows], 0, 0)], c, 0)


def _diagonal(x0, y0, dx, n):
    return [(x0 + dx * i, y0 + i) for i in range(n)]


def slayer_views(c):
    # worn across the back, hilt over the left shoulder
    front_sword = _sword([(28, 6, "p"), (27, 7, "h"), (26, 8, "h"),
                          (24, 8, "g"), (25, 9, "g"), (26, 10, "g")]
                         + [(x, y, "b") for x, y in _diagonal(24, 10, -1, 11)])
    back_sword = _sword([(5, 6, "p"), (6, 7, "h"), (7, 8, "h"),
                         (9, 8, "g"), (8, 9, "g"), (7, 10, "g")]
                        + [(x, y, "b") for x, y in _diagonal(9, 10, 1, 15)])
    side_sword = _sword([(26, 6, "p"), (25, 7, "h"), (24, 8, "h"),
                         (22, 8, "g"), (23, 9, "g"), (24, 10, "g")]
                        + [(x, y, "b") for x, y in _diagonal(22, 10, -1, 10)])
    f = front_sword.over(figure([front(HEAD_SHORT, TORSO_JACKET, LEGS_TROUSERS)], c, TOP))
    s = side_sword.over(figure([side(SIDE_HEAD_SHORT, SIDE_TORSO_SHIRT, SIDE_LEGS)], c, TOP))
    b = figure([front(BACK_HEAD_SHORT, BACK_TORSO_SHIRT, LEGS_TROUSERS)], c, TOP).over(back_sword)
    return f, s, b


def heroes():
    """name -> (front, facing left, back)."""
    mc = _colours(hair="hair_brown", top="green", shoes="brown", accent="gold")
    magessa = (figure([front(HEAD_LONG, TORSO_DRESS, SKIRT_LONG)], mc, TOP),
               figure([side(SIDE_HEAD_LONG, SIDE_TORSO_DRESS, SIDE_SKIRT)], mc, TOP),
               figure([front(BACK_HEAD_LONG, BACK_TORSO_DRESS, SKIRT_LONG)], mc, TOP))
    pc = _colours(hair="hair_blond", top="brown", shoes="black", accent="gold",
                  extra={"D": ("wood", 1)})
    pc_back = dict(pc, D=("brown", 2))
    prist = (figure([front(HEAD_SHORT, TORSO_ROBE, SKIRT_ROBE)], pc, TOP),
             figure([side(SIDE_HEAD_SHORT, SIDE_TORSO_ROBE, SIDE_SKIRT_ROBE)], pc, TOP),
             figure([front(BACK_HEAD_SHORT, BACK_TORSO_ROBE, BACK_SKIRT_ROBE)], pc_back, TOP))
    sc = _colours(hair="hair_dark", top="grey", legs="blue", shoes="brown", accent="steel",
                  gold="gold")
    slayer = slayer_views(sc)
    tc = _colours(hair="hair_green", top="black", legs="grey", shoes="brown")
    pony = (["HH", "HH", "Hh", "hh", "hh", ".h"], 15, 13)
    theif = (figure([front(HEAD_BOB, TORSO_TANK, LEGS_TROUSERS)], tc, TOP),
             figure([side(SIDE_HEAD_BOB, SIDE_TORSO_TANK, SIDE_LEGS)], tc, TOP),
             figure([front(BACK_HEAD_BOB, BACK_TORSO_TANK, LEGS_TROUSERS), pony], tc, TOP))
    return {"Magessa": magessa, "Prist": prist, "Slayer": slayer, "Theif": theif}
