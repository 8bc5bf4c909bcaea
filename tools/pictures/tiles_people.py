"""People, bosses and the heroes' world sprites.

Figures are drawn from character templates (see pixelart.figure): front views
are written as their left half and mirrored, then props and other one-sided
details are laid over them.  A figure stands 26 px from the crown to the soles,
28 px with its outline, with its feet at the bottom of the cell.
"""

from pixelart import figure, sym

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
    "...HHHHH",
    "...HiHHH",
    "..HHHHHH",
    ".HiiHHHH",
    ".HiHHHHH",
    ".HHHHHHH",
    ".HKKKKKK",
    ".HKKKEKK",
    "KKKKKEKK",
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


def witch():
    """An old grey-haired witch with a pointed hat and a walking stick."""
    hat = [
        ".................DD.....",
        "...............DDD......",
        "..............DDDD......",
        ".............DDDDD......",
        "............DDDDDD......",
        "...........DDDDDDDD.....",
        "..........GGGGGGGGGG....",
        "....DDDDDDDDDDDDDDDDDDDD",
        ".....dddddddddddddddddd.",
    ]
    stick = [
        ".FFF",
        "F..F",
        "...F",
    ] + ["...F"] * 10
    hand = ["KKK", "kkk"]
    nose = ["k", "k"]
    c = _colours(hair="hair_grey", top="purple", shoes="black", accent="black",
                 prop="wood", gold="purple", extra={"D": ("black", 1), "d": ("black", 2),
                                                    "G": ("purple", 0)})
    body = front(HEAD_LONG, TORSO_DRESS, SKIRT_LONG)
    return figure([body, (hat, 3, 0), (stick, 21, 17), (hand, 21, 20), (nose, 15, 11)], c, TOP)


def blonde_woman():
    c = _colours(hair="hair_blond", top="blue", shoes="brown", accent="white")
    return figure([front(HEAD_LONG, TORSO_DRESS, SKIRT_LONG)], c, TOP)


def black_haired_woman():
    c = _colours(hair="hair_black", top="brown", shoes="black", accent="gold")
    return figure([front(HEAD_BUN, TORSO_DRESS, SKIRT_LONG)], c, TOP)


def priestess():
    c = _colours(hair="hair_red", top="white", shoes="brown", accent="gold")
    return figure([front(HEAD_LONG, TORSO_ROBE, SKIRT_ROBE)], c, TOP)


def young_witch():
    c = _colours(hair="hair_black", top="black", shoes="black", accent="purple")
    return figure([front(HEAD_LONG, TORSO_DRESS, SKIRT_LONG)], c, TOP)


TORSO_FAT = [
    "....AAAAAk",
    "..AAAAAAWW",
    ".AAAaAAAWW",
    "AAAaAAAAWW",
    "AAAaAAAAWW",
    "AKKaAAAAWW",
    ".kk.CCCCCC",
]

LEGS_FAT = [
    "....BBBBBB",
    "....BBBBB.",
    "....BBBBB.",
    "....BBBBB.",
    "....CCCCC.",
    "...CCCCCC.",
]

HEAD_ROUND = [
    ".....HHHH",
    "...HHHHHH",
    "..HiiHHHH",
    "..HiHHHHH",
    "..HHHHHHH",
    "..HHKHHKH",
    "..HKKKKKK",
    ".KKKKKEKK",
    ".KKKKKEKK",
    ".KKKKKKKK",
    "..KKKKKkk",
    "...KKKKKK",
    "...._KKKK",
]


def fat_man():
    c = _colours(hair="hair_blond", top="brown", legs="blue", shoes="black", gold="gold",
                 extra={"W": ("white", 1)})
    head = [r + "." for r in HEAD_ROUND]
    rows = sym([h[1:] for h in head[:12]] and [r[1:] for r in HEAD_ROUND])
    rows = sym(HEAD_ROUND) + sym(TORSO_FAT) + sym(LEGS_FAT)
    return figure([rows], c, TOP)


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
    "..........H.....",
    "..........HH....",
    "...........HGGGG",
    "W..........GGGGG",
    "WW.........GGGGG",
    "WWW.......GGRRGG",
    "WwWW......GGGGGG",
    "WwwWW......GGGgg",
    "WwWwWW...GGGGGGG",
    "Ww.wwWWGGGGGGGGG",
    "w..wWwWWGGGgGGGG",
    "w..w.wWWGGGGgGGG",
    "...w..wWGGGGGgGG",
    "...w...wGGgGGGgG",
    ".......wGGgGGGGG",
    "........GGgGGGGG",
    "........OO.GGGGG",
    "..........GGGGGG",
    "..........GGGGG.",
    "..........GGGG..",
    "...........GGG..",
    "...........GGG..",
    "..........GGGG..",
    "..........GGG...",
    ".........GGGG...",
]


def black_hawk():
    c = {"G": ("grey", 1), "g": ("grey", 2), "W": ("steel", 1), "w": ("steel", 3),
         "H": ("bone", 1), "R": ("red", 1)}
    return figure([sym(DEMON)], c, TOP + 1)


ARMOUR = [
    "....SSSS",
    "...SSSSS",
    "..SsSSSS",
    "..SsSSSS",
    "..SSOORR",
    "..SSOOOO",
    "..SSSSSS",
    "..sSSSSS",
    "SSSSSSSS",
    "SSSSSSSS",
    "SsssSSSS",
    "SSSSSsSS",
    ".SSsSSSS",
    ".SSsSSsS",
    ".SSsSSSS",
    ".SSsSSsS",
    ".KKsSSSS",
    "...SSSSS",
    "...SSSS.",
    "...SSSS.",
    "...sSSS.",
    "...SSSS.",
    "...SSSS.",
    "..SSSSS.",
]


def undead_lord():
    club = [
        ".CCC.",
        "CCCCC",
        "CCcCC",
        "CCCCC",
        ".CCC.",
        "..C..",
        "..C..",
        "..C..",
        "..C..",
        "..C..",
    ]
    fist = ["SSS", "sss"]
    c = {"S": ("steel", 1), "s": ("steel", 2), "R": ("red", 1), "C": ("brown", 1),
         "c": ("brown", 3), "K": ("steel", 0)}
    return figure([(club, 21, 8), sym(ARMOUR), (fist, 21, 18)], c, TOP + 1)


HOOD = [
    ".....SS.",
    "....SSSS",
    "...SSSSS",
    "..SSSSSS",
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
    "KKK.SSSR",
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
    c = {"S": ("grey", 1), "s": ("grey", 2), "R": ("red", 1), "K": ("steel", 0)}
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
    "........",
]


def shadow():
    c = {"S": ("shadow", 2), "s": ("shadow", 3), "R": ("red", 1)}
    return figure([sym(SHADOW)], c, TOP + 2)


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

def heroes():
    m = figure([front(HEAD_LONG, TORSO_DRESS, SKIRT_LONG)],
               _colours(hair="hair_brown", top="green", shoes="brown", accent="gold"), TOP)
    p = figure([front(HEAD_SHORT, TORSO_ROBE, SKIRT_ROBE)],
               _colours(hair="hair_blond", top="brown", shoes="black", accent="gold"), TOP)
    s = figure([front(HEAD_SHORT, TORSO_JACKET, LEGS_TROUSERS)],
               _colours(hair="hair_dark", top="grey", legs="blue", shoes="brown", accent="steel", gold="gold"), TOP)
    t = figure([front(HEAD_LONG, TORSO_SHIRT, LEGS_TROUSERS)],
               _colours(hair="hair_green", top="black", legs="grey", shoes="brown"), TOP)
    return {"Magessa": (m, m, m), "Prist": (p, p, p), "Slayer": (s, s, s), "Theif": (t, t, t)}
