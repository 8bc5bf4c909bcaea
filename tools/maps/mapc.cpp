// mapc: compiles every map source of a folder into the game's map files.
//   mapc <source folder> <output folder>          writes <output>/<name>.wmp for each <name>.map
//   mapc --check <source folder> <output folder>  writes nothing; fails when a map file differs
#include <filesystem>
#include <fstream>
#include <iostream>

#include "map_source.h"

int main(int argc, char** argv) {
    const bool check = argc == 4 && std::string(argv[1]) == "--check";
    if (argc != 3 && !check) {
        std::cerr << "usage: mapc [--check] <source folder> <output folder>\n";
        return 2;
    }
    const std::filesystem::path sources = argv[check ? 2 : 1], output = argv[check ? 3 : 2];
    try {
        int differing = 0;
        for (const auto& map : mapsource::parseFolder(sources.string())) {
            const std::string bytes = mapsource::compile(map);
            const auto target = output / map.name;
            std::string old;
            try {
                old = mapsource::readFile(target.string());
            } catch (const mapsource::SourceError&) {
            }
            if (old == bytes) continue;
            if (check) {
                std::cerr << target.string() << " differs from its source\n";
                ++differing;
                continue;
            }
            std::ofstream(target, std::ios::binary) << bytes;
            std::cout << "wrote " << target.string() << "\n";
        }
        return differing ? 1 : 0;
    } catch (const mapsource::SourceError& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
}
