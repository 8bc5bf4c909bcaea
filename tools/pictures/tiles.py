#!/usr/bin/python3
"""Draws the world map's tile pictures and the heroes' world sprites.

    /usr/bin/python3 tools/pictures/tiles.py [repository root]

writes assets/tiles/<Holder>.png (32x32 opaque RGB) and
assets/sprites/<Set><i>.png (32x32 RGBA; 0 front, 1 left, 2 right, 3 back).
The output is the same on every run.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from pixelart import save_tile, save_sprite, on_ground  # noqa: E402
import tiles_ground as g  # noqa: E402
import tiles_people as people  # noqa: E402


def build_tiles():
    grass = g.grass()
    wall = g.wall()
    floor_tile = g.tiles()
    t = {
        "Bgpic": grass,
        "Water": g.water(),
        "Snow": g.snow(),
        "Wall": wall,
        "RedWall": g.red_wall(),
        "WarpEnter": grass.copy(),
        "Stone": g.stone(),
        "WarpExit": g.black(),
        "GrassItem": g.counter(floor_tile, "left"),
        "SnowItem": g.counter(floor_tile, "right"),
        "StoneItem": g.counter(floor_tile, "middle"),
        "Wood1": g.planks("wood1", across=True),
        "Wood2": g.planks("wood2", across=False),
        "Skele": g.skeleton(),
        "Blood": g.tree(grass),
        "Dirt": g.dirt(),
        "Tiles": floor_tile,
        "Door": g.door(wall),
        "Altar": g.altar_window(wall),
        "AltarB": g.roof(),
        "AltarKey": g.altar_key(),
        "Block": g.block(),
        "Floor": g.floor(),
        "Tombs": g.tombstone(grass),
    }
    for name, sprite in people.people().items():
        ground = grass if name == "BlGrass" else floor_tile
        t[name] = on_ground(ground, sprite)
    return t


def build_sprites():
    out = {}
    for name, views in people.heroes().items():
        front, left, back = views
        out[f"{name}0"] = front
        out[f"{name}1"] = left
        out[f"{name}2"] = left.mirrored()
        out[f"{name}3"] = back
    return out


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    tile_dir = os.path.join(root, "assets", "tiles")
    sprite_dir = os.path.join(root, "assets", "sprites")
    os.makedirs(tile_dir, exist_ok=True)
    os.makedirs(sprite_dir, exist_ok=True)
    for name, pic in build_tiles().items():
        save_tile(pic, os.path.join(tile_dir, name + ".png"))
    for name, pic in build_sprites().items():
        save_sprite(pic, os.path.join(sprite_dir, name + ".png"))


if __name__ == "__main__":
    main()
