#pragma once
// The tile codes the hero cannot enter. MoveHero tests the groups in this order; a hit in any of
// them sends the hero back, so together they act as one set. Tiles 9, 22 and 25 block only under
// a condition (no warp map, no key, an altar) and are handled by the steps that know it.
#include <array>
#include <cstdint>

struct BlockingGroup {
    std::array<int16_t, 8> codes;
    int count;    // how many of codes are used
    int atLeast;  // every code from this one up blocks too; kNoRange where there is no such range
};

inline constexpr int kNoRange = 32768;  // above every 16-bit code

inline constexpr std::array<BlockingGroup, 4> BlockingTiles{{
    {{4, 5, 18, 23, 24, 26, 28}, 7, kNoRange},      // walls, earth, empty altar, roofs, blocks
    {{11, 12, 13, 23, 24, 26, 28}, 7, kNoRange},    // the shop counter
    {{33, 34, 35, 36, 37, 8, 10, 38}, 8, kNoRange}, // people and the tombstone
    {{2, 17}, 2, 39},                               // water, the tree, and people and bosses from 39
}};

constexpr bool inGroup(const BlockingGroup& g, int code) {
    if (code >= g.atLeast) return true;
    for (int i = 0; i < g.count; ++i)
        if (g.codes[i] == code) return true;
    return false;
}

constexpr bool isBlockingTile(int code) {
    for (const BlockingGroup& g : BlockingTiles)
        if (inGroup(g, code)) return true;
    return false;
}
