#pragma once
#include <QImage>
#include <QWidget>
#include <array>

#include "world/tile_table.h"

class StatusMenu;
class ShopFrame;
class TalkFrame;

// The world screen: the map is painted into a canvas that paintEvent only copies out.
class Form1 : public QWidget {
    Q_OBJECT
public:
    Form1();
    void load();  // InitWorldScreen

    // The frames of the field menu, placed on this screen.
    StatusMenu* Menu = nullptr;  // status menu at (16, 0)
    ShopFrame* BuyMen = nullptr; // shop at (176, 128)
    TalkFrame* Frame1 = nullptr; // talk frame at (32, 488)

    // The hero's sprites, facing down, left, right and up.
    QImage Char, CharL, CharR, CharB;
    // Copies the sprite set of GameState.HeroClass into Char..CharB.
    void pickHeroSprites();
    // The sprite for a Facing code: 1 CharB, 2 CharR, 3 Char, anything else CharL.
    const QImage& heroSprite(int facing) const;

    // The tile pictures, in the order of TileHolders; opaque, in the canvas's format.
    std::array<QImage, TileHolders.size()> tileHolders;
    // The tile holder of that name; a null image for a name that is not one.
    const QImage& tileHolder(const char* name) const;

    // What is painted, kept until painted over.
    QImage canvas;
    void paintPicture(const QImage& picture, int x, int y);
    // The same without asking for the screen to be repainted; the caller updates once for many.
    void blit(const QImage& picture, int x, int y);

    // Gives the screen the keyboard focus when it can take it.
    void takeFocus();

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void watchKeysOf(QWidget* w);
};
