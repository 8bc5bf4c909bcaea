#!/usr/bin/python3
"""A quick look over a folder of map files while drawing them: links, edges, warps, tile use, and
a walk from the start that meets the bosses. The game's own rules are checked by tests/maps;
this script only helps the drawing along.

    check_world.py DATA_DIR
"""
import os
import sys
from collections import deque

sys.path.insert(0, os.path.dirname(__file__))
from wmp import PICTURES, MapFile, blocks  # noqa: E402

MUSIC = {"house.mid", "village.mid", "field.mid", "mountain.mid", "dungeon.mid", "city.mid", "cellar.mid"}
TALKERS = {8, 10, 13, 33, 34, 35, 37, 38, 39, 40, 41}
BOSSES = {42: 0, 43: 1, 44: 2, 45: 3}


def passable(m, code, keys=1):
    """Could the hero ever stand here (doors and warps count)."""
    if code == 9:
        return bool(m.warp)
    if code == 22:
        return True
    if code == 25:
        return False
    return not blocks(code) or code in BOSSES


def main(folder):
    errors, notes = [], []
    maps = {f: MapFile(os.path.join(folder, f)) for f in sorted(os.listdir(folder)) if f.lower().endswith(".wmp")}
    used = set()
    for name, m in maps.items():
        for c in range(1, 24):
            for r in range(1, 16):
                used.add(m.grid[c][r])
        if m.music not in MUSIC:
            errors.append(f"{name}: music {m.music!r}")
        elif not os.path.exists(os.path.join(folder, m.music)):
            notes.append(f"{name}: {m.music} not in the folder yet")
        for other in (m.north, m.south, m.east, m.west, m.warp):
            if other and other not in maps:
                errors.append(f"{name}: links to missing {other}")
    missing = [c for c in list(range(1, 29)) + list(range(33, 46)) if c not in used]
    if missing:
        errors.append(f"tile codes never used: {missing}")

    opposite = {"north": "south", "south": "north", "east": "west", "west": "east"}
    for name, m in maps.items():
        for side in opposite:
            other = getattr(m, side)
            if side == "north":
                cells = [((c, 1), (c, 15)) for c in range(1, 24)]
            elif side == "south":
                cells = [((c, 15), (c, 1)) for c in range(1, 24)]
            elif side == "east":
                cells = [((23, r), (1, r)) for r in range(1, 16)]
            else:
                cells = [((1, r), (23, r)) for r in range(1, 16)]
            if not other:
                for (c, r), _ in cells:
                    if passable(m, m.grid[c][r]):
                        errors.append(f"{name}: {side} edge open at {c},{r} with no map there")
                continue
            if other not in maps:
                continue
            o = maps[other]
            if getattr(o, opposite[side]) != name:
                errors.append(f"{name}: {side} is {other}, whose {opposite[side]} is {getattr(o, opposite[side])!r}")
            for (c, r), (oc, orow) in cells:
                a, b = passable(m, m.grid[c][r]), passable(o, o.grid[oc][orow])
                if a != b:
                    errors.append(f"{name} {c},{r} ({m.grid[c][r]}) -> {other} {oc},{orow} ({o.grid[oc][orow]}): edge mismatch")
                if a and m.grid[c][r] in (9, 22, 25, 21):
                    errors.append(f"{name} {c},{r}: a door or warp on the edge")
        warps = [(c, r) for c in range(1, 24) for r in range(1, 16) if m.grid[c][r] == 9]
        if warps and not m.warp:
            errors.append(f"{name}: warp tiles but no warp map")
        if m.warp in maps:
            o = maps[m.warp]
            for c, r in warps:
                if o.grid[c][r] not in (6, 19):
                    errors.append(f"{name} warp {c},{r} lands on {o.grid[c][r]} in {m.warp}")

    # Markers that no warp lands on are stray.
    landings = {(m.warp, c, r) for m in maps.values() for c in range(1, 24) for r in range(1, 16) if m.grid[c][r] == 9}
    for name, m in maps.items():
        for c in range(1, 24):
            for r in range(1, 16):
                if m.grid[c][r] in (6, 19) and (name, c, r) not in landings:
                    notes.append(f"{name} {c},{r}: arrival marker that no warp lands on")

    # The walk: (map, column, row, keys, changed cells of this map, level) from Map01 3,3.
    start = ("Map01.wmp", 3, 3, 0, frozenset(), 0)
    seen = {start}
    queue = deque([start])
    reached = {}
    talk = set()
    visited_cells = set()
    while queue:
        st = queue.popleft()
        name, c, r, keys, changed, level = st
        m = maps[name]
        visited_cells.add((name, c, r))

        def tile(cc, rr):
            if (cc, rr) in changed:
                return 23 if m.grid[cc][rr] == 25 else 20
            t = m.grid[cc][rr]
            if t in BOSSES and t != 45 and level > BOSSES[t]:
                return 20
            return t

        above = tile(c, r - 1) if r > 1 else 0
        if above in TALKERS:
            talk.add((name, c, r - 1))
        if above in BOSSES:
            k = BOSSES[above]
            if level == k:
                reached.setdefault(above, st)
                if k < 3:
                    nxt = (name, c, r, keys, changed, level + 1)
                    if nxt not in seen:
                        seen.add(nxt)
                        queue.append(nxt)
            elif level < k:
                errors.append(f"boss {above} reached out of turn at level {level}: {name} {c},{r - 1}")
        for dc, dr in ((0, -1), (0, 1), (1, 0), (-1, 0)):
            nc, nr = c + dc, r + dr
            nxt = None
            if nc == 0 or nc == 24 or nr == 0 or nr == 16:
                other = m.west if nc == 0 else m.east if nc == 24 else m.north if nr == 0 else m.south
                if not other or other not in maps:
                    continue
                nc, nr = (23 if nc == 0 else 1 if nc == 24 else nc), (15 if nr == 0 else 1 if nr == 16 else nr)
                t = maps[other].grid[nc][nr]
                if t in (9, 22, 25):
                    errors.append(f"arrival on {t} at {other} {nc},{nr}")
                nxt = (other, nc, nr, keys, frozenset(), level)
            else:
                t = tile(nc, nr)
                if t == 25:
                    nxt = (name, c, r, min(keys + 1, 3), changed | {(nc, nr)}, level)
                elif t == 22 and (nc, nr) not in changed:
                    if keys > 0:
                        nxt = (name, nc, nr, keys - 1, changed | {(nc, nr)}, level)
                elif t == 9:
                    if m.warp:
                        nxt = (m.warp, nc, nr, keys, frozenset(), level)
                elif not blocks(t):
                    nxt = (name, nc, nr, keys, changed, level)
            if nxt and nxt not in seen:
                seen.add(nxt)
                queue.append(nxt)
    for b in (42, 43, 44, 45):
        if b not in reached:
            errors.append(f"boss {b} never reached in its turn")
        else:
            notes.append(f"boss {b} met at {reached[b][0]} {reached[b][1]},{reached[b][2] - 1} with {reached[b][3]} keys")
    for name, m in maps.items():
        for c in range(1, 24):
            for r in range(1, 16):
                t = m.grid[c][r]
                if t in TALKERS and (name, c, r) not in talk:
                    errors.append(f"{name} {c},{r}: {PICTURES[t]} ({t}) cannot be spoken to")
        if not any(v[0] == name for v in visited_cells):
            errors.append(f"{name}: never visited")
    for n in notes:
        print("note:", n)
    for e in errors:
        print("ERROR:", e)
    print(f"{len(maps)} maps, {len(seen)} states, {len(errors)} errors")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
