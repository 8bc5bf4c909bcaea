#pragma once
// Shared by the world suites: a clean world on the world fixtures, the canvas cut into cells,
// and random numbers that land on a chosen cell.
#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>

class Form1;

namespace wt {

// A clean world with the working directory on tests/fixtures/world, every music file accepted,
// and the encounters counted.
void cleanWorld();
// How many encounters (StartBattle calls from a step) since cleanWorld.
int battles();
// The EnemyID of each encounter, in order.
QList<int> enemies();

// The world screen, created (and loaded) on first use.
Form1& world();

// The 32 x 32 pixels of the canvas at a cell.
QImage cellImage(int column, int row);
// A tile picture as the game paints it, and a tile with a sprite painted over it.
QImage tile(const char* name);
QImage sprite(const QString& name);
QImage withSprite(const QImage& tile, const QImage& sprite);
// Empty when the two pictures have the same pixels (alpha aside), else where they differ.
QString pixelDifference(const QImage& a, const QImage& b);

// A random number r for which floor(r * n + 1) is v: exactly 0 for 1 and the top value for n.
float rFor(int v, int n);

// Every cell of MapGrid, column by column, rows 0..16.
QList<int> gridSnapshot();

}  // namespace wt

// QCOMPARE-like check that two pictures have the same pixels.
#define COMPARE_PIXELS(actual, expected)                                                        \
    do {                                                                                        \
        const QString diff_ = wt::pixelDifference((actual), (expected));                        \
        QVERIFY2(diff_.isEmpty(), qPrintable(diff_));                                           \
    } while (false)
