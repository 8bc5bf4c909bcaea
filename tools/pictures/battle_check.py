#!/usr/bin/python3
"""Checks the battle pictures in assets/battle and draws a proof sheet.

    /usr/bin/python3 tools/pictures/battle_check.py [repository root] [sheet.png]

Checks sizes, modes, that figures are fully opaque or fully clear (no soft
edges) with a clear border, that every attack picture differs from its
idle one, and that the red hit points and green magic points read on every
backdrop (a contrast of at least 4.5:1 against each pixel behind them); then draws every pair at 4x and each enemy in a mock battle view (2x)
on the backdrop it is met on, to judge them by eye.  Exits 1 on any failure.
"""

import os
import sys

from PIL import Image, ImageDraw, ImageFont

BACKDROPS = ["OvrWrd", "DunWrd", "UnDwrd", "BossWrd"]
HEROES = [("MageA1", "MageA2"), ("Prist1", "Prist2"), ("Slay1", "Slay2"),
          ("Theif1", "Theif2")]
# Idle, attack and the backdrop each enemy is first met on (by area type and
# the boss rule of the battle start).
ENEMIES = [
    ("Wasp1", "Wasp2", "OvrWrd"), ("Worm1", "Worm2", "OvrWrd"),
    ("TheifE1", "TheifE2", "OvrWrd"), ("Crow1", "Crow2", "OvrWrd"),
    ("Sire1", "Sire2", "OvrWrd"), ("Wdem1", "WDem2", "OvrWrd"),
    ("Imp1", "Imp2", "DunWrd"), ("Mist1", "Mist2", "DunWrd"),
    ("Farm1", "Farm2", "UnDwrd"), ("UPrist1", "Uprist2", "UnDwrd"),
    ("Butc1", "Butc2", "UnDwrd"), ("Black1", "Black2", "UnDwrd"),
    ("BBH1", "BBH2", "BossWrd"), ("BUL1", "BUL2", "BossWrd"),
    ("BHF1", "BHF2", "BossWrd"), ("BSH1", "BSH2", "BossWrd"),
]
# The point labels over the backdrop: colour, and the box they cover in the
# backdrop's own pixels (the labels' place in the battle view less the
# backdrop's, 16, 16; clipped to the backdrop).
LABELS = [("HPL", (255, 0, 0), (272, 0, 351, 24)), ("MPL", (0, 255, 0), (272, 24, 351, 48))]
MIN_CONTRAST = 4.5
# Dark enemies are shown once more on the darkest places they can be met.
EXTRA_VIEWS = [("Crow1", "DunWrd"), ("Crow2", "UnDwrd"), ("Imp2", "UnDwrd"),
               ("TheifE2", "DunWrd")]


def luminance(c):
    def channel(v):
        v /= 255
        return v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(v) for v in c[:3])
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def label_contrasts(im):
    """The lowest contrast of each label's colour against the pixels behind it."""
    px = im.convert("RGB").load()
    out = {}
    for name, colour, (x0, y0, x1, y1) in LABELS:
        behind = {px[x, y] for x in range(x0, x1 + 1) for y in range(y0, y1 + 1)}
        out[name] = min(contrast(colour, c) for c in behind)
    return out


def check(folder):
    problems = []

    def load(name):
        path = os.path.join(folder, name + ".png")
        if not os.path.exists(path):
            problems.append(f"{name}: missing")
            return None
        return Image.open(path)

    for name in BACKDROPS:
        im = load(name)
        if im and (im.size != (352, 224) or im.mode != "RGB"):
            problems.append(f"{name}: {im.size} {im.mode}, want (352, 224) RGB")
        elif im:
            for label, ratio in label_contrasts(im).items():
                print(f"{name}: {label} contrast {ratio:.2f}:1")
                if ratio < MIN_CONTRAST:
                    problems.append(f"{name}: {label} contrast {ratio:.2f}:1, want {MIN_CONTRAST}:1")
    pairs = HEROES + [(i, a) for i, a, _ in ENEMIES]
    for idle, attack in pairs:
        ims = []
        for name in (idle, attack):
            im = load(name)
            if im is None:
                continue
            if im.size != (32, 32) or im.mode != "RGBA":
                problems.append(f"{name}: {im.size} {im.mode}, want (32, 32) RGBA")
                continue
            alpha = set(im.getchannel("A").getdata())
            if not alpha <= {0, 255}:
                problems.append(f"{name}: alpha values {sorted(alpha - {0, 255})[:5]}")
            a = im.getchannel("A")
            border = [a.getpixel((x, y)) for x in range(32) for y in (0, 31)] + \
                     [a.getpixel((x, y)) for y in range(32) for x in (0, 31)]
            if all(v == 255 for v in border):
                problems.append(f"{name}: no transparent surround")
            opaque = sum(1 for v in a.getdata() if v)
            if opaque < 120:
                problems.append(f"{name}: only {opaque} opaque pixels")
            ims.append(im)
        if len(ims) == 2:
            diff = sum(1 for p, q in zip(ims[0].getdata(), ims[1].getdata()) if p != q)
            if diff < 40:
                problems.append(f"{idle}/{attack}: attack differs in only {diff} pixels")
    expected = {n + ".png" for n in BACKDROPS} | {n + ".png" for pr in pairs for n in pr}
    for extra in sorted(set(os.listdir(folder)) - expected):
        problems.append(f"{extra}: not a battle picture")
    return problems


def mock_view(folder, backdrop, enemy, hero="Slay1"):
    """The battle view: backdrop, hero and enemy where the screen puts them,
    and the command bar over the backdrop's lowest 40 rows."""
    view = Image.open(os.path.join(folder, backdrop + ".png")).convert("RGBA")
    view.alpha_composite(Image.open(os.path.join(folder, hero + ".png")), (184, 136))
    view.alpha_composite(Image.open(os.path.join(folder, enemy + ".png")), (120, 136))
    d = ImageDraw.Draw(view)
    d.rectangle((0, 184, 351, 223), fill=(0, 0, 0, 255))
    # The point labels, right-aligned in their boxes, bold as on the screen.
    try:
        f = ImageFont.truetype("/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf", 18)
    except OSError:
        f = ImageFont.load_default()
    for (_, colour, (x0, y0, x1, y1)), text in zip(LABELS, ("290/290", "120/120")):
        d.text((x1 + 1, y0 + 3), text, fill=colour, font=f, anchor="ra")
    return view.resize((704, 448), Image.NEAREST)


def sheet(folder, path):
    pairs = HEROES + [(i, a) for i, a, _ in ENEMIES]
    cell_w, cell_h, cols = 2 * 128 + 24, 128 + 26, 5
    rows = (len(pairs) + cols - 1) // cols
    views = [(i, bd) for i, _, bd in ENEMIES] + [(a, bd) for _, a, bd in ENEMIES[12:]] \
        + EXTRA_VIEWS
    vrows = (len(views) + 1) // 2
    width = max(cols * cell_w, 2 * 716) + 16
    height = rows * cell_h + vrows * 470 + 32
    out = Image.new("RGB", (width, height), (48, 48, 56))
    d = ImageDraw.Draw(out)
    for k, (idle, attack) in enumerate(pairs):
        x0 = 8 + (k % cols) * cell_w
        y0 = 8 + (k // cols) * cell_h
        d.text((x0, y0), f"{idle} / {attack}", fill=(255, 255, 255))
        for j, name in enumerate((idle, attack)):
            im = Image.open(os.path.join(folder, name + ".png"))
            bg = Image.new("RGBA", (32, 32), (118, 128, 150, 255))
            bg.alpha_composite(im)
            out.paste(bg.resize((128, 128), Image.NEAREST), (x0 + j * 132, y0 + 14))
    top = 16 + rows * cell_h
    for k, (enemy, bd) in enumerate(views):
        x0 = 8 + (k % 2) * 716
        y0 = top + (k // 2) * 470
        d.text((x0, y0), f"{enemy} on {bd}", fill=(255, 255, 255))
        out.paste(mock_view(folder, bd, enemy), (x0, y0 + 14))
    out.save(path)


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
    path = argv[2] if len(argv) > 2 else "/tmp/battle_sheet.png"
    folder = os.path.join(root, "assets", "battle")
    problems = check(folder)
    for p in problems:
        print(p)
    if not problems:
        sheet(folder, path)
        print(f"all pictures pass; sheet in {path}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
