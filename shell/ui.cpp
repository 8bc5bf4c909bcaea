/*
 * Makes the controls and sets the look that the screens share. The makers create a child owned by
 * its parent, name it and place it; frames and options also go through paintBlack. The two display
 * functions set a window's geometry themselves before asking for the full-screen or maximised
 * state.
 */
#include "shell/ui.h"

#include <QPalette>

QFont msSansSerif(double pointSize, bool bold) {
    QFont f;
    // Qt tries the families in this order and takes the first one available.
    f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                  QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

void paintBlack(QWidget* w) {
    // palette() gives a constant reference, so the change is made on a copy and set back; the
    // roles not named here keep their colours.
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::WindowText, Qt::white);
    w->setPalette(p);
    // A child widget does not paint its own background by default, so the black would not appear
    // without this.
    w->setAutoFillBackground(true);
}

void setTextColour(QWidget* w, QColor c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    // Labels draw their text with WindowText and push buttons with ButtonText; setting both lets
    // one call serve either kind.
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(geometry);
    return b;
}

QLabel* label(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(geometry);
    // Long captions break within the fixed width instead of being cut off at the right.
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

QRadioButton* option(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
    auto* o = new QRadioButton(caption, parent);
    o->setObjectName(QLatin1String(name));
    o->setGeometry(geometry);
    o->setBackgroundRole(QPalette::Window);  // an option paints the Button role by default: grey
    paintBlack(o);
    return o;
}

QFrame* frame(QWidget* parent, const char* name, QRect geometry) {
    auto* f = new QFrame(parent);
    f->setObjectName(QLatin1String(name));
    f->setGeometry(geometry);
    f->setFrameShape(QFrame::NoFrame);
    // The fill makes a frame opaque, so it hides whatever lies behind it.
    paintBlack(f);
    return f;
}

#include <QGuiApplication>
#include <QScreen>

void showFullScreenOnDisplay(QWidget* w) {
    // With no screen connected the pointer is null and the widget keeps its geometry.
    if (QScreen* s = QGuiApplication::primaryScreen()) w->setGeometry(s->geometry());
    w->showFullScreen();
}

void showMaximizedOnDisplay(QWidget* w) {
    // move() places the window's frame, so a title bar drawn by a window manager stays on screen.
    if (!w->isVisible())
        if (QScreen* s = QGuiApplication::primaryScreen()) {
            // The available geometry leaves out taskbars and docks, unlike the full geometry used
            // for full screen. A window already visible skips this step and keeps its normal size
            // and place.
            w->resize(s->availableGeometry().size());
            w->move(s->availableGeometry().topLeft());
        }
    w->showMaximized();
}
