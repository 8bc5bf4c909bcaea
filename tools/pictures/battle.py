#!/usr/bin/python3
"""Draws the battle screen's pictures.

    /usr/bin/python3 tools/pictures/battle.py [repository root]

writes assets/battle/<Holder>.png: the four backdrops OvrWrd, DunWrd, UnDwrd
and BossWrd (352x224 opaque RGB), the heroes' idle and attack pictures (32x32
RGBA, facing left) and the sixteen enemies' pairs (32x32 RGBA, facing right).
The output is the same on every run.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from pixelart import save_sprite  # noqa: E402
import battle_backdrops  # noqa: E402
import battle_enemies  # noqa: E402
import battle_heroes  # noqa: E402


def build_all():
    """name -> PIL image (backdrops) or pixelart.Pic (figures)."""
    pictures = {}
    pictures.update(battle_backdrops.build())
    pictures.update(battle_heroes.build())
    pictures.update(battle_enemies.build())
    return pictures


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
    out = os.path.join(root, "assets", "battle")
    os.makedirs(out, exist_ok=True)
    for name, pic in build_all().items():
        path = os.path.join(out, name + ".png")
        if hasattr(pic, "to_rgba"):
            save_sprite(pic, path)
        else:
            pic.save(path, optimize=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
