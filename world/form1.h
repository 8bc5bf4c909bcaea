#pragma once
#include <QImage>
#include <QWidget>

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

    // What is painted, kept until painted over.
    QImage canvas;
    void paintPicture(const QImage& picture, int x, int y);

    // Gives the screen the keyboard focus when it can take it.
    void takeFocus();

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};
