"""Reads the game's map files (*.wmp) for the map tools: the grid, the area type and the texts."""
import re

# Tile code -> picture, as the world screen paints a whole map.
PICTURES = {
    1: "Bgpic", 2: "Water", 3: "Snow", 4: "Wall", 5: "RedWall", 6: "WarpEnter", 7: "Stone",
    8: "Trap", 9: "WarpExit", 10: "Spikes", 11: "GrassItem", 12: "SnowItem", 13: "StoneItem",
    14: "Wood1", 15: "Wood2", 16: "Skele", 17: "Blood", 18: "Dirt", 19: "WarpEnter", 20: "Tiles",
    21: "Door", 22: "Door", 23: "Altar", 24: "AltarB", 25: "AltarKey", 26: "Block", 27: "Floor",
    28: "Block", 33: "BlGrass", 34: "BlaStone", 35: "Pristess", 36: "Tombs", 37: "WitchG",
    38: "FatMan", 39: "OldMan", 40: "Man1", 41: "Man2", 42: "BlackHawk", 43: "UndeadL",
    44: "HelsFist", 45: "ShadowH",
}


class MapFile:
    def __init__(self, path):
        data = open(path, encoding="utf-8").read()
        # Numbers end at a comma, a blank or a line end; texts are written quoted, one a line.
        texts, nums = [], []
        tokens = re.finditer(r'"([^"]*)"|([^,\s]+)', data)
        for t in tokens:
            if len(nums) < 369:
                nums.append(int(t.group(2)))
            else:
                texts.append(t.group(1) if t.group(1) is not None else t.group(2))
        if len(nums) < 369 or len(texts) < 7:
            raise ValueError(f"{path}: too short")
        # grid[c][r] for c 1..23, r 1..16 (index 0 unused)
        self.grid = [[0] * 17 for _ in range(25)]
        for i in range(368):
            self.grid[i // 16 + 1][i % 16 + 1] = nums[i]
        self.area = nums[368]
        (self.north, self.south, self.east, self.west,
         self.warp, self.spare, self.music) = texts[:7]
