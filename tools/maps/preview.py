#!/usr/bin/python3
"""Composes map files into pictures from the tile pictures, to look at the maps as drawn.

    preview.py OUT.png MAP.wmp...     one picture, the maps side by side (rows 1..15, as painted)
    preview.py --world OUT.png DIR    every map of DIR laid out by its north/south/east/west links
Tiles come from assets/tiles/ of the repository (or --tiles DIR).
"""
import argparse
import os
import sys
from collections import deque

from PIL import Image, ImageDraw

sys.path.insert(0, os.path.dirname(__file__))
from wmp import PICTURES, MapFile  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))


def load_tiles(folder):
    tiles = {}
    for code, name in PICTURES.items():
        path = os.path.join(folder, name + ".png")
        if os.path.exists(path):
            tiles[code] = Image.open(path).convert("RGB")
    return tiles


def render(m, tiles, size=32):
    img = Image.new("RGB", (23 * size, 15 * size), "black")
    grass = tiles.get(1)
    for c in range(1, 24):
        for r in range(1, 16):
            t = tiles.get(m.grid[c][r], grass)
            if t is None:
                continue
            if size != 32:
                t = t.resize((size, size), Image.BOX)
            img.paste(t, ((c - 1) * size, (r - 1) * size))
    return img


def world_layout(folder):
    maps = {f: MapFile(os.path.join(folder, f)) for f in sorted(os.listdir(folder)) if f.lower().endswith(".wmp")}
    pos = {}
    bottom = 0
    for start in maps:
        if start in pos:
            continue
        # Each group of maps joined by edges is laid out on its own, below the ones before.
        group = {start: (0, 0)}
        queue = deque([start])
        while queue:
            name = queue.popleft()
            x, y = group[name]
            m = maps[name]
            for other, dx, dy in ((m.north, 0, -1), (m.south, 0, 1), (m.east, 1, 0), (m.west, -1, 0)):
                if other in maps and other not in group and other not in pos:
                    group[other] = (x + dx, y + dy)
                    queue.append(other)
        top = min(p[1] for p in group.values())
        left = min(p[0] for p in group.values())
        for name, (x, y) in group.items():
            pos[name] = (x - left, y - top + bottom)
        bottom = max(p[1] for p in pos.values()) + 1
    return maps, pos


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--tiles", default=os.path.join(HERE, "..", "..", "assets", "tiles"))
    ap.add_argument("--world", action="store_true")
    ap.add_argument("--size", type=int, default=0)
    ap.add_argument("out")
    ap.add_argument("maps", nargs="+")
    a = ap.parse_args()
    tiles = load_tiles(a.tiles)
    if a.world:
        size = a.size or 8
        maps, pos = world_layout(a.maps[0])
        xs = [p[0] for p in pos.values()]
        ys = [p[1] for p in pos.values()]
        w, h = 23 * size + 4, 15 * size + 14
        img = Image.new("RGB", ((max(xs) - min(xs) + 1) * w, (max(ys) - min(ys) + 1) * h), (40, 40, 40))
        d = ImageDraw.Draw(img)
        for name, (x, y) in pos.items():
            px, py = (x - min(xs)) * w, (y - min(ys)) * h
            img.paste(render(maps[name], tiles, size), (px + 2, py + 12))
            d.text((px + 2, py), f"{name} a{maps[name].area} warp:{maps[name].warp or '-'}", fill="white")
        img.save(a.out)
        return
    size = a.size or 32
    imgs = [render(MapFile(p), tiles, size) for p in a.maps]
    out = Image.new("RGB", (sum(i.width + 8 for i in imgs), imgs[0].height), "black")
    x = 0
    for i in imgs:
        out.paste(i, (x, 0))
        x += i.width + 8
    out.save(a.out)


if __name__ == "__main__":
    main()
