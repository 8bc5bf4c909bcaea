#pragma once
// Which picture holder paints which tile code. DrawMap paints by FullTileTable; DrawHero and the
// repaint of the cell the hero leaves go by RepaintTileTable, which shows grass or stone under the
// hero where the full picture would show a person, a counter or a door.
#include <array>
#include <cstdint>
#include <string_view>

// Every tile holder of the world screen; its picture is ":/tiles/<name>.png".
inline constexpr std::array<const char*, 38> TileHolders{{
    "Bgpic",    "Water",     "Snow",     "Wall",      "RedWall",  "WarpEnter", "Stone",  "Trap",
    "WarpExit", "Spikes",    "GrassItem", "SnowItem", "StoneItem", "Wood1",    "Wood2",  "Skele",
    "Blood",    "Dirt",      "Tiles",    "Door",      "Altar",    "AltarB",    "AltarKey", "Block",
    "Floor",    "BlGrass",   "BlaStone", "Pristess",  "Tombs",    "WitchG",    "FatMan", "OldMan",
    "Man1",     "Man2",      "BlackHawk", "UndeadL",  "HelsFist", "ShadowH",
}};

// By tile code 0..45; nullptr where the table lists no holder (such codes paint Bgpic).
inline constexpr std::array<const char*, 46> FullTileTable{{
    nullptr,     "Bgpic",     "Water",    "Snow",     "Wall",     "RedWall",   "WarpEnter", "Stone",
    "Trap",      "WarpExit",  "Spikes",   "GrassItem", "SnowItem", "StoneItem", "Wood1",    "Wood2",
    "Skele",     "Blood",     "Dirt",     "WarpEnter", "Tiles",    "Door",      "Door",      "Altar",
    "AltarB",    "AltarKey",  "Block",    "Floor",    "Block",    nullptr,     nullptr,     nullptr,
    nullptr,     "BlGrass",   "BlaStone", "Pristess", "Tombs",    "WitchG",    "FatMan",    "OldMan",
    "Man1",      "Man2",      "BlackHawk", "UndeadL", "HelsFist", "ShadowH",
}};

inline constexpr std::array<const char*, 28> RepaintTileTable{{
    nullptr,  "Bgpic",  "Water", "Snow",  "Wall",  "RedWall", "WarpEnter", "Stone",
    "Stone",  "WarpExit", nullptr, nullptr, nullptr, nullptr, "Wood1",    "Wood2",
    "Skele",  "Blood",  "Dirt",  nullptr, "Tiles", nullptr,   nullptr,     nullptr,
    nullptr,  nullptr,  nullptr, "Floor",
}};

inline constexpr const char* kDefaultTile = "Bgpic";

// The index of a holder in TileHolders; -1 for a name that is not a tile holder.
constexpr int tileHolderIndex(std::string_view name) {
    for (std::size_t i = 0; i < TileHolders.size(); ++i)
        if (name == TileHolders[i]) return static_cast<int>(i);
    return -1;
}

namespace tile_detail {
template <std::size_t N>
constexpr std::array<int8_t, N> indexTable(const std::array<const char*, N>& names) {
    std::array<int8_t, N> out{};
    for (std::size_t code = 0; code < N; ++code)
        out[code] = static_cast<int8_t>(tileHolderIndex(names[code] ? names[code] : kDefaultTile));
    return out;
}
inline constexpr auto fullIndex = indexTable(FullTileTable);
inline constexpr auto repaintIndex = indexTable(RepaintTileTable);
// Every name in the two tables is a holder.
static_assert([] {
    for (int8_t i : fullIndex) if (i < 0) return false;
    for (int8_t i : repaintIndex) if (i < 0) return false;
    return true;
}());
}  // namespace tile_detail

// The holder index that paints a code in each table; any code the table does not list is grass.
constexpr int fullTileHolder(int code) {
    return code >= 0 && code < int(FullTileTable.size()) ? tile_detail::fullIndex[code] : tileHolderIndex(kDefaultTile);
}
constexpr int repaintTileHolder(int code) {
    return code >= 0 && code < int(RepaintTileTable.size()) ? tile_detail::repaintIndex[code]
                                                             : tileHolderIndex(kDefaultTile);
}
