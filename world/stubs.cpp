// Placeholders until the world map is built: the world screen is an empty black screen.
#include <QKeyEvent>
#include <QPainter>

#include "field/field.h"
#include "shell/ui.h"
#include "world/form1.h"
#include "world/world.h"

// Fills an 800 by 600 canvas with black once, and paintEvent copies it out; paintPicture and the
// map functions have empty bodies, so calling them leaves the picture unchanged.
Form1::Form1() {
    setObjectName("Form1");
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    paintBlack(this);
    canvas = QImage(800, 600, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    attachFieldFrames(*this);
}
void Form1::load() { InitWorldScreen(); }
void Form1::pickHeroSprites() {}
void Form1::paintPicture(const QImage&, int, int) {}
void Form1::takeFocus() {}
void Form1::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, canvas);
}
// Without a call to the base handler the event stays accepted, and nothing is passed to
// HandleWorldKey.
void Form1::keyPressEvent(QKeyEvent*) {}

void LoadMap(const QString&) {}
void DrawMap() {}
void DrawHero() {}
void MoveHero() {}
void InitWorldScreen() {}
void HandleWorldKey(int16_t, int16_t) {}
