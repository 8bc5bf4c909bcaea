#include "world/form1.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cstring>

#include "field/field.h"
#include "shell/class_table.h"
#include "shell/game_state.h"
#include "shell/pictures.h"
#include "shell/ui.h"
#include "world/world.h"
#include "world/world_keys.h"

namespace {
// The canvas holds what the map painting reaches, the 800 x 600 the game is laid out for (every
// cell, the edges included, lies inside it), not the whole screen, which would cost from 5 MB on
// a small screen to 33 MB on a 4K one for pixels that stay black; paintEvent shows black beyond.
constexpr QSize kCanvasSize(800, 600);
}  // namespace

Form1::Form1() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName("Form1");
    setWindowTitle("Form1");
    paintBlack(this);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    canvas = QImage(kCanvasSize, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    // Tiles are opaque: kept in the canvas's own format so that painting one is a plain copy.
    for (std::size_t i = 0; i < TileHolders.size(); ++i)
        tileHolders[i] = picture("tiles", TileHolders[i]).convertToFormat(QImage::Format_RGB32);
    // Before the frames are made, so that their controls pass the world's keys on too.
    installEventFilter(this);
    attachFieldFrames(*this);
}

void Form1::load() { InitWorldScreen(); }

void Form1::pickHeroSprites() {
    const QString set = QLatin1String(classRow(GameState.HeroClass).spriteSet);
    QImage* holders[] = {&Char, &CharL, &CharR, &CharB};
    for (int i = 0; i < 4; ++i)
        *holders[i] = picture("sprites", (set + QString::number(i)).toLatin1().constData())
                          .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

const QImage& Form1::heroSprite(int facing) const {
    switch (facing) {
    case 1: return CharB;
    case 2: return CharR;
    case 3: return Char;
    default: return CharL;  // 4, and 0 before any direction was set
    }
}

const QImage& Form1::tileHolder(const char* name) const {
    static const QImage none;
    const int i = tileHolderIndex(name);
    return i < 0 ? none : tileHolders[i];
}

void Form1::blit(const QImage& picture, int x, int y) {
    const QRect target = QRect(x, y, picture.width(), picture.height()) & canvas.rect();
    if (picture.isNull() || target.isEmpty()) return;
    if (picture.format() == canvas.format()) {
        // An opaque tile: row by row straight into the canvas.
        const qsizetype bytes = qsizetype(target.width()) * 4;
        const qsizetype toStride = canvas.bytesPerLine(), fromStride = picture.bytesPerLine();
        uchar* to = canvas.bits() + target.y() * toStride + target.x() * 4;
        const uchar* from = picture.constBits() + (target.y() - y) * fromStride + (target.x() - x) * 4;
        for (int row = 0; row < target.height(); ++row, to += toStride, from += fromStride)
            std::memcpy(to, from, bytes);
        return;
    }
    // A sprite: only where its mask is opaque.
    QPainter p(&canvas);
    p.drawImage(x, y, picture);
}

void Form1::paintPicture(const QImage& picture, int x, int y) {
    blit(picture, x, y);
    update(x, y, picture.width(), picture.height());
}

void Form1::takeFocus() {
    // While its own load runs the screen is not shown yet and cannot take the focus.
    if (!isVisible()) return;
    activateWindow();
    setFocus(Qt::OtherFocusReason);
}

void Form1::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    // A window larger than the canvas (another screen) shows black beyond it.
    if (!canvas.rect().contains(e->rect())) p.fillRect(e->rect(), Qt::black);
    const QRect shown = e->rect() & canvas.rect();
    if (!shown.isEmpty()) p.drawImage(shown.topLeft(), canvas, shown);
}

void Form1::keyPressEvent(QKeyEvent* e) {
    if (const int16_t code = platformKeyCode(e->key())) {
        HandleWorldKey(code, platformShiftState(e->modifiers()));
        return;
    }
    QWidget::keyPressEvent(e);
}

// The world's keys go to the world whichever control of the screen holds the focus: Space or
// Enter on a focused button of a frame steps or talks instead of pressing it. Access keys
// (Alt + letter) reach their buttons as shortcuts before any key press is sent. A window of its
// own that has this screen as its parent (a file dialog, a message box) keeps its keys.
bool Form1::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::ChildAdded) {
        if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(e)->child())) watchKeysOf(child);
    } else if (e->type() == QEvent::KeyPress && watched != this && watched->isWidgetType() &&
               static_cast<QWidget*>(watched)->window() == this) {
        auto* key = static_cast<QKeyEvent*>(e);
        if (const int16_t code = platformKeyCode(key->key())) {
            HandleWorldKey(code, platformShiftState(key->modifiers()));
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

void Form1::watchKeysOf(QWidget* w) {
    w->installEventFilter(this);
    for (QWidget* child : w->findChildren<QWidget*>()) child->installEventFilter(this);
}
