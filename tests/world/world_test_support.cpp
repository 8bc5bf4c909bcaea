/*
 * Gives the world tests a known starting state and the means to check what was painted. Resetting
 * the world empties the list of encounters and sets an observer that adds to it, so the count and
 * the enemies come from the same list. Expected pictures are built from tiles and sprites, then
 * compared with cells cut from the canvas.
 */
#include "world_test_support.h"

#include <QPainter>

#include "platform/rnd.h"
#include "shell/game_state.h"
#include "shell/pictures.h"
#include "shell/screens.h"
#include "support/test_support.h"
#include "world/encounters.h"
#include "world/form1.h"

namespace wt {
namespace {
QList<int> seen;
}

void cleanWorld() {
    testing::cleanWorld(testing::fixture("world"));
    testing::setMusicRefusal([](const QString&) { return false; });
    seen.clear();
    // EnemyID is copied when the observer runs, so a later encounter does not change earlier
    // entries.
    setEncounterObserver([] { seen << int(GameState.EnemyID); });
}

int battles() { return int(seen.size()); }
QList<int> enemies() { return seen; }

Form1& world() { return screens::get<Form1>(); }

QImage cellImage(int column, int row) { return world().canvas.copy(column * 32, row * 32, 32, 32); }

QImage tile(const char* name) { return picture("tiles", name).convertToFormat(QImage::Format_RGB32); }

QImage sprite(const QString& name) { return picture("sprites", name.toLatin1().constData()); }

QImage withSprite(const QImage& tile, const QImage& sprite) {
    QImage out = tile.convertToFormat(QImage::Format_RGB32);
    QPainter p(&out);
    p.drawImage(0, 0, sprite);
    return out;
}

QString pixelDifference(const QImage& a, const QImage& b) {
    if (a.isNull() || b.isNull()) return QStringLiteral("a picture is missing");
    if (a.size() != b.size())
        return QStringLiteral("sizes differ: %1x%2 and %3x%4").arg(a.width()).arg(a.height()).arg(b.width()).arg(b.height());
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.pixel(x, y) & 0xffffff) != (b.pixel(x, y) & 0xffffff))
                return QStringLiteral("pixel (%1, %2): %3 and %4")
                    .arg(x).arg(y).arg(a.pixel(x, y) & 0xffffff, 6, 16, QChar('0')).arg(b.pixel(x, y) & 0xffffff, 6, 16, QChar('0'));
    return {};
}

float rFor(int v, int n) {
    if (v == 1) return 0.0f;
    if (v == n) return kRndTop;
    // Aims at the middle of v's share, away from rounding at its edges: 9 of 23 gives 8.5 / 23,
    // and floor(9.5) is 9.
    return (float(v) - 0.5f) / float(n);
}

QList<int> gridSnapshot() {
    QList<int> out;
    for (int x = 0; x <= 24; ++x)
        for (int y = 0; y <= 16; ++y) out << int(GameState.MapGrid[x][y]);
    return out;
}

}  // namespace wt
