#!/usr/bin/python3
"""Checks the generated tiles and world sprites and draws pictures to look at.

    /usr/bin/python3 tools/pictures/tiles_check.py [repository root] [output folder]

Fails (exit 1) when a picture is missing, has the wrong size or kind, when
WarpEnter differs from Bgpic, when the stone floor is not plainly lighter
than the dark rock around it, when a sprite has a half-transparent pixel or
when a right-facing sprite is not the mirror of the left-facing one, or when
a texture that is laid in rows shows a seam where two copies meet.  Writes
tiles_sheet.png (every picture, 4x, labelled), tiles_map.png (a small map, 2x)
and tiles_seams.png (each wrapping texture 3x3, 3x) into the output folder
(/tmp unless given).
"""

import os
import sys

from PIL import Image, ImageDraw, ImageFont, ImageOps

TILES = ["Bgpic", "Water", "Snow", "Wall", "RedWall", "WarpEnter", "Stone", "Trap", "WarpExit",
         "Spikes", "GrassItem", "SnowItem", "StoneItem", "Wood1", "Wood2", "Skele", "Blood",
         "Dirt", "Tiles", "Door", "Altar", "AltarB", "AltarKey", "Block", "Floor", "BlGrass",
         "BlaStone", "Pristess", "Tombs", "WitchG", "FatMan", "OldMan", "Man1", "Man2",
         "BlackHawk", "UndeadL", "HelsFist", "ShadowH"]
PEOPLE = ["Trap", "Spikes", "BlGrass", "BlaStone", "Pristess", "Tombs", "WitchG", "FatMan",
          "OldMan", "Man1", "Man2", "BlackHawk", "UndeadL", "HelsFist", "ShadowH"]
SETS = ["Magessa", "Prist", "Slayer", "Theif"]
WRAPPING = ["Bgpic", "Water", "Snow", "Wall", "RedWall", "Stone", "Tiles", "Floor", "Dirt",
            "AltarB", "Wood1", "Wood2"]


MIN_FLOOR_CONTRAST = 1.8


def mean_colour(img):
    px = list(img.convert("RGB").getdata())
    return tuple(sum(p[i] for p in px) / len(px) for i in range(3))


def contrast(a, b):
    def lum(c):
        ch = [v / 255 for v in c]
        ch = [v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4 for v in ch]
        return 0.2126 * ch[0] + 0.7152 * ch[1] + 0.0722 * ch[2]
    la, lb = sorted((lum(a), lum(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def font(size):
    try:
        return ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", size)
    except OSError:
        return ImageFont.load_default()


def check(tiles, sprites):
    problems = []
    for name, img in tiles.items():
        if img.size != (32, 32) or img.mode != "RGB":
            problems.append(f"tile {name}: {img.size} {img.mode}")
    if tiles["WarpEnter"].tobytes() != tiles["Bgpic"].tobytes():
        problems.append("WarpEnter differs from Bgpic")
    # Floor and rock lie side by side in the dungeons: the eye tells them apart by their mean
    # tone, so their contrast (as for text on a ground) must be plain.
    floor_rock = contrast(mean_colour(tiles["Stone"]), mean_colour(tiles["RedWall"]))
    print(f"Stone against RedWall: {floor_rock:.2f}:1")
    if floor_rock < MIN_FLOOR_CONTRAST:
        problems.append(f"Stone against RedWall: {floor_rock:.2f}:1, want {MIN_FLOOR_CONTRAST}:1")
    for name, img in sprites.items():
        if img.size != (32, 32) or img.mode != "RGBA":
            problems.append(f"sprite {name}: {img.size} {img.mode}")
            continue
        alphas = set(img.getchannel("A").getdata())
        if not alphas <= {0, 255}:
            problems.append(f"sprite {name}: alpha values {sorted(alphas)}")
        if 255 not in alphas or 0 not in alphas:
            problems.append(f"sprite {name}: no figure or no surround")
    for name in WRAPPING:
        problems += seam_problems(name, tiles[name])
    # the window and the door sit in the brick wall: their sides are the wall's own bricks
    for name, cols in (("Altar", list(range(0, 5)) + list(range(27, 32))), ("Door", [0, 1, 2, 3, 4, 27, 28, 29, 30, 31])):
        a, w = tiles[name].load(), tiles["Wall"].load()
        if any(a[x, y] != w[x, y] for x in cols for y in range(32)):
            problems.append(f"{name}: its sides are not the wall's bricks")
    # the people stand on their ground picture; their corners show it unchanged
    for name in PEOPLE:
        ground = (tiles["Bgpic"] if name in ("BlGrass", "Tombs") else tiles["Tiles"]).load()
        t = tiles[name].load()
        corners = [(x, y) for x in (0, 1, 30, 31) for y in (0, 1, 30, 31)]
        if any(t[x, y] != ground[x, y] for x, y in corners):
            problems.append(f"{name}: its corners are not its ground picture")
    for s in SETS:
        if ImageOps.mirror(sprites[f"{s}1"]).tobytes() != sprites[f"{s}2"].tobytes():
            problems.append(f"{s}2 is not the mirror of {s}1")
    return problems


def seam_problems(name, img):
    """A wrapping texture may change across its edge no more than it changes
    between some two neighbouring columns (rows) inside.  The floor tile is laid
    as a grid of bevelled slabs: its joint must be the same straight line all
    round instead."""
    p = img.load()

    def diff(a, b):
        return sum(abs(a[i] - b[i]) for i in range(3))

    if name == "Tiles":
        edges = [[p[0, i] for i in range(1, 30)], [p[i, 0] for i in range(1, 30)],
                 [p[31, i] for i in range(32)], [p[i, 31] for i in range(32)]]
        if any(len(set(e)) != 1 for e in edges):
            return [f"{name}: its bevel is not a straight joint"]
        return []
    cols = [sum(diff(p[x, y], p[(x + 1) % 32, y]) for y in range(32)) for x in range(32)]
    rows = [sum(diff(p[x, y], p[x, (y + 1) % 32]) for x in range(32)) for y in range(32)]
    out = []
    if cols[31] > max(cols[:31]):
        out.append(f"{name}: seam between its right and left edges")
    if rows[31] > max(rows[:31]):
        out.append(f"{name}: seam between its bottom and top edges")
    return out


def sheet(tiles, sprites, path):
    scale, cols = 4, 8
    cell_w, cell_h = 32 * scale + 12, 32 * scale + 22
    items = list(tiles.items()) + list(sprites.items())
    rows = (len(items) + cols - 1) // cols
    out = Image.new("RGB", (cols * cell_w + 8, rows * cell_h + 8), (60, 60, 70))
    draw = ImageDraw.Draw(out)
    f = font(12)
    checker = Image.new("RGB", (32, 32))
    checker.putdata([(200, 0, 200) if ((x // 4 + y // 4) % 2) else (255, 160, 255)
                     for y in range(32) for x in range(32)])
    for i, (name, img) in enumerate(items):
        x = 8 + (i % cols) * cell_w
        y = 8 + (i // cols) * cell_h
        if img.mode == "RGBA":
            bg = checker.copy()
            bg.paste(img, (0, 0), img)
            img = bg
        out.paste(img.resize((32 * scale, 32 * scale), Image.NEAREST), (x, y))
        draw.text((x, y + 32 * scale + 3), name, fill=(255, 255, 255), font=f)
    out.save(path)


MAP = [
    "1111222222",
    "1444442233",
    "1424241333",
    "AAAAAA1333",
    "ttttttt133",
    "tLMMRtt113",
]


def sample_map(tiles, sprites, path):
    key = {"1": "Bgpic", "2": "Water", "3": "Snow", "4": "Wall", "A": "AltarB",
           "t": "Tiles", "L": "GrassItem", "M": "StoneItem", "R": "SnowItem"}
    out = Image.new("RGB", (32 * 10, 32 * 6))
    for r, row in enumerate(MAP):
        for c, ch in enumerate(row):
            out.paste(tiles[key[ch]], (32 * c, 32 * r))
    for i, (x, y) in enumerate(((0, 0), (6, 3), (8, 5), (6, 4))):
        spr = sprites[f"{SETS[i]}{i}"]
        out.paste(spr, (32 * x, 32 * y), spr)
    out.resize((out.width * 2, out.height * 2), Image.NEAREST).save(path)


def seams(tiles, path):
    scale = 3
    w = 32 * 3 * scale
    out = Image.new("RGB", (4 * (w + 8) + 8, 3 * (w + 24) + 8), (60, 60, 70))
    draw = ImageDraw.Draw(out)
    f = font(12)
    for i, name in enumerate(WRAPPING):
        block = Image.new("RGB", (96, 96))
        for by in range(3):
            for bx in range(3):
                block.paste(tiles[name], (32 * bx, 32 * by))
        x = 8 + (i % 4) * (w + 8)
        y = 8 + (i // 4) * (w + 24)
        out.paste(block.resize((w, w), Image.NEAREST), (x, y))
        draw.text((x, y + w + 4), name, fill=(255, 255, 255), font=f)
    out.save(path)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..")
    dest = sys.argv[2] if len(sys.argv) > 2 else "/tmp"
    tiles, sprites, problems = {}, {}, []
    for name in TILES:
        p = os.path.join(root, "assets", "tiles", name + ".png")
        if not os.path.exists(p):
            problems.append(f"missing {p}")
            continue
        tiles[name] = Image.open(p)
        tiles[name].load()
    for s in SETS:
        for i in range(4):
            p = os.path.join(root, "assets", "sprites", f"{s}{i}.png")
            if not os.path.exists(p):
                problems.append(f"missing {p}")
                continue
            sprites[f"{s}{i}"] = Image.open(p)
            sprites[f"{s}{i}"].load()
    if problems:
        print("\n".join(problems))
        return 1
    problems = check(tiles, sprites)
    sheet(tiles, sprites, os.path.join(dest, "tiles_sheet.png"))
    sample_map(tiles, sprites, os.path.join(dest, "tiles_map.png"))
    seams(tiles, os.path.join(dest, "tiles_seams.png"))
    if problems:
        print("\n".join(problems))
        return 1
    print(f"{len(tiles)} tiles and {len(sprites)} sprites are in order")
    return 0


if __name__ == "__main__":
    sys.exit(main())
