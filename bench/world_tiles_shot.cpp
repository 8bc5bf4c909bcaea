// Saves the world screen showing every tile code, blocks of the tiles that lie side by side (to
// see their seams) and the four sprite sets: world_tiles_shot [out.png]
#include <QPainter>
#include <cstdio>

#include "bench_world.h"
#include "shell/class_table.h"
#include "shell/game_state.h"
#include "shell/pictures.h"
#include "world/form1.h"
#include "world/world.h"

int main(int argc, char** argv) {
    BenchWorld bench(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/world_all_tiles.png");

    for (int x = 0; x <= 24; ++x)
        for (int y = 0; y <= 16; ++y) GameState.MapGrid[x][y] = 1;
    // Rows 1 and 2: every code that has a picture, in order.
    int n = 0;
    for (int code = 1; code <= 45; ++code) {
        if (code >= 29 && code <= 32) continue;
        GameState.MapGrid[1 + n % 23][1 + n / 23] = code;
        ++n;
    }
    // 3 x 3 blocks of the tiles that join their neighbours.
    const int blocks[] = {1, 2, 3, 4, 5, 7, 14, 15, 16, 18, 20, 24, 26, 27, 17};
    for (int b = 0; b < 15; ++b) {
        const int left = 1 + (b % 5) * 4, top = 4 + (b / 5) * 4;
        for (int dx = 0; dx < 3; ++dx)
            for (int dy = 0; dy < 3; ++dy) GameState.MapGrid[left + dx][top + dy] = blocks[b];
    }
    // The shop counter as it stands in a shop: left end, middle, right end.
    GameState.MapGrid[21][4] = 11;
    GameState.MapGrid[22][4] = 13;
    GameState.MapGrid[23][4] = 12;
    GameState.HeroX = 22;
    GameState.HeroY = 6;
    GameState.Facing = 3;
    DrawMap();
    // Row 15: the sprites of the four classes on grass, front, left, right, back.
    Form1& w = *bench.world;
    int col = 1;
    for (const ClassRow& row : ClassTable) {
        for (int i = 0; i < 4; ++i, ++col) {
            const QImage s = picture("sprites", (QString(row.spriteSet) + QString::number(i)).toLatin1().constData());
            w.blit(w.tileHolder("Bgpic"), col * 32, 15 * 32);
            w.blit(s.convertToFormat(QImage::Format_ARGB32_Premultiplied), col * 32, 15 * 32);
        }
        ++col;
    }
    if (!w.canvas.copy(0, 0, 800, 600).save(out)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        return 1;
    }
    std::printf("%s\n", qPrintable(out));
    return 0;
}
