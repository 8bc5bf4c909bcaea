/*
 * Turns map sources written as text into the text of a .wmp file. A folder's shared legend is read
 * first; each .map file is then parsed against it, with its entries before the grid, and can be
 * written out by compile. Mistakes in a source stop the work with a SourceError that names the
 * file and the line, counted from 1.
 */
#include "map_source.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace mapsource {
namespace {

std::string trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) {
        // Files are read in binary, so lines may still end in a carriage return. Left in place, it
        // would make a grid row 24 characters long.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

[[noreturn]] void fail(const std::string& file, size_t line, const std::string& what) {
    throw SourceError(file + ":" + std::to_string(line) + ": " + what);
}

bool isComment(const std::string& line) {
    const std::string t = trim(line);
    return t.empty() || t[0] == '#';
}

int parseCode(const std::string& s, const std::string& file, size_t line) {
    try {
        size_t used = 0;
        const int v = std::stoi(s, &used);
        // stoi stops at the first character it cannot use: for "12x" it reads 2 of 3, which is
        // refused here. Its exceptions for empty or huge numbers are caught and end in the same
        // message.
        if (used == s.size() && v >= -32768 && v <= 32767) return v;
    } catch (const std::exception&) {
    }
    fail(file, line, "not a whole number in -32768..32767: \"" + s + "\"");
}

// A legend entry is "<char> <code>" and may go on with a description. Since '#' is a grid
// character too, a line that has this shape is an entry even when it starts with '#'.
bool legendLine(const std::string& raw, const std::string& file, size_t line, std::pair<char, int>& entry) {
    std::string s = raw;
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.erase(0, 1);
    if (s.size() < 3 || (s[1] != ' ' && s[1] != '\t')) return false;
    std::istringstream rest(s.substr(2));
    std::string code;
    rest >> code;
    // The second word decides: "# 5 wall" is an entry for '#', while "# wall" is not and can pass
    // as a comment. Something like "1-2" gets through here and is refused by parseCode.
    if (code.empty() || code.find_first_not_of("-0123456789") != std::string::npos) return false;
    entry = {s[0], parseCode(code, file, line)};
    return true;
}

// A text entry: "-" or nothing is empty; surrounding quotes are dropped. The game's reader ends
// a quoted text at the next quote, so a quote inside a text cannot be written.
std::string textValue(const std::string& raw, const std::string& file, size_t line) {
    std::string v = trim(raw);
    if (v == "-") return {};
    // The length check keeps a lone quote from being taken for a pair; it then fails on the next
    // line.
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    if (v.find('"') != std::string::npos) fail(file, line, "a text cannot hold a double quote");
    return v;
}

}  // namespace

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SourceError(path + ": cannot be read");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

Legend parseLegend(const std::string& text, const std::string& fileName) {
    Legend legend;
    const auto lines = splitLines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        std::pair<char, int> entry;
        // Tried before the comment check, or an entry for '#' would be skipped as a comment.
        if (!legendLine(lines[i], fileName, i + 1, entry)) {
            if (isComment(lines[i])) continue;
            fail(fileName, i + 1, "expected \"<char> <code> [description]\"");
        }
        const auto [c, code] = entry;
        if (legend.count(c)) fail(fileName, i + 1, std::string("'") + c + "' is in the legend twice");
        legend[c] = code;
    }
    return legend;
}

MapSource parseSource(const std::string& text, const Legend& shared, const std::string& fileName,
                      const std::string& name) {
    MapSource map;
    map.name = name;
    // A copy, so entries in this map's own legend can replace shared ones without touching other
    // maps.
    Legend legend = shared;
    const auto lines = splitLines(text);
    const std::map<std::string, std::string*> texts{
        {"north", &map.north}, {"south", &map.south}, {"east", &map.east},   {"west", &map.west},
        {"warp", &map.warp},   {"spare", &map.spare}, {"music", &map.music},
    };
    std::set<std::string> seen;
    bool inLegend = false;
    size_t gridLine = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        std::pair<char, int> entry;
        // Only indented lines belong to the legend. On an empty line line[0] is the null
        // character, so the line falls through to the comment check.
        if (inLegend && (line[0] == ' ' || line[0] == '\t') && legendLine(line, fileName, i + 1, entry)) {
            legend[entry.first] = entry.second;
            continue;
        }
        if (isComment(line)) continue;
        const std::string t = trim(line);
        if (t == "grid") {
            // Serves as the 1-based number of the "grid" line and also as the index of the line
            // after it, where the rows begin.
            gridLine = i + 1;
            break;
        }
        if (t == "legend") {
            inLegend = true;
            continue;
        }
        if (inLegend && (line[0] == ' ' || line[0] == '\t')) fail(fileName, i + 1, "expected \"<char> <code>\"");
        inLegend = false;
        const auto space = t.find_first_of(" \t");
        const std::string key = t.substr(0, space);
        const std::string value = space == std::string::npos ? std::string() : t.substr(space + 1);
        // insert reports false for a key that is already there, which catches a repeated entry.
        if (!seen.insert(key).second) fail(fileName, i + 1, "\"" + key + "\" given twice");
        if (key == "area") {
            map.area = parseCode(trim(value), fileName, i + 1);
        } else if (auto it = texts.find(key); it != texts.end()) {
            *it->second = textValue(value, fileName, i + 1);
        } else {
            fail(fileName, i + 1, "unknown entry \"" + key + "\"");
        }
    }
    // All eight entries are required, even when they have no value: a text is then written as "-".
    // Reading stopped at "grid", so entries below it do not count.
    for (const char* key : {"area", "north", "south", "east", "west", "warp", "spare", "music"})
        if (!seen.count(key)) fail(fileName, lines.size(), std::string("no \"") + key + "\" entry");
    if (gridLine == 0) fail(fileName, lines.size(), "no \"grid\"");

    size_t row = 0;
    for (size_t i = gridLine; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (row == Rows) {
            if (!trim(line).empty()) fail(fileName, i + 1, "more than 16 grid rows");
            continue;
        }
        // The row is measured untrimmed, so a blank at its end is an error too.
        if (line.size() != Columns)
            fail(fileName, i + 1, "a grid row has 23 characters, this one " + std::to_string(line.size()));
        for (int col = 0; col < Columns; ++col) {
            const auto it = legend.find(line[col]);
            if (it == legend.end())
                fail(fileName, i + 1, std::string("'") + line[col] + "' is not in the legend");
            map.tiles[col][row] = it->second;
        }
        ++row;
    }
    if (row != Rows) fail(fileName, lines.size(), "the grid has 16 rows, this one " + std::to_string(row));
    return map;
}

std::string compile(const MapSource& map) {
    std::string out;
    // The grid is read row by row but written column by column: 23 lines of 16 codes.
    for (int col = 0; col < Columns; ++col) {
        for (int row = 0; row < Rows; ++row) {
            if (row) out += ',';
            out += std::to_string(map.tiles[col][row]);
        }
        out += '\n';
    }
    out += std::to_string(map.area) + '\n';
    // The texts follow in this fixed order without their keys. They need no escaping, since
    // textValue refuses a quote inside a text.
    for (const std::string* t : {&map.north, &map.south, &map.east, &map.west, &map.warp, &map.spare, &map.music})
        out += '"' + *t + "\"\n";
    return out;
}

std::vector<MapSource> parseFolder(const std::string& folder) {
    namespace fs = std::filesystem;
    const std::string legendPath = (fs::path(folder) / "legend.txt").string();
    const Legend legend = parseLegend(readFile(legendPath), legendPath);
    std::vector<fs::path> sources;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".map") sources.push_back(entry.path());
    // A directory is listed in no set order; sorting gives the same result on each run.
    std::sort(sources.begin(), sources.end());
    std::vector<MapSource> maps;
    for (const auto& path : sources)
        maps.push_back(parseSource(readFile(path.string()), legend, path.string(), path.stem().string() + ".wmp"));
    return maps;
}

}  // namespace mapsource
