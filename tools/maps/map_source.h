#pragma once
// Map sources: one readable text file a map, compiled into the game's map file.
//
// A source holds the map's entries as "key value" lines (area, north, south, east, west, warp,
// spare, music), an optional "legend" block of "char code" lines that add to or override the
// shared legend, and a "grid" block: 16 lines of 23 characters, row 1 at the top. Row 16 is read
// by the game but never painted or walked. Lines starting with '#' outside the grid are comments.
#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace mapsource {

inline constexpr int Columns = 23;
inline constexpr int Rows = 16;

// A mistake in a source or legend, with the file and line it was found on.
struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Grid character to tile code.
using Legend = std::map<char, int>;

struct MapSource {
    std::string name;  // the map file's name, e.g. "Map01.wmp"
    std::array<std::array<int, Rows>, Columns> tiles{};  // [column 0..22][row 0..15]
    int area = 0;
    std::string north, south, east, west, warp, spare, music;
};

// "char code" lines; blank lines and '#' comments are skipped.
Legend parseLegend(const std::string& text, const std::string& fileName);

// One source; name is the map file that it compiles to.
MapSource parseSource(const std::string& text, const Legend& shared, const std::string& fileName,
                      const std::string& name);

// The map file as the game reads it: the 368 tile codes column by column, one column a line
// with the row running fastest, then the area type, then the seven texts, one a line, quoted.
std::string compile(const MapSource& map);

// Every "<name>.map" of a folder, read with the folder's "legend.txt", sorted by name.
std::vector<MapSource> parseFolder(const std::string& folder);

std::string readFile(const std::string& path);

}  // namespace mapsource
