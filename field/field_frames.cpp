// The field menu's frames on a new world screen.
#include <QAbstractButton>

#include "field/field.h"
#include "field/shop.h"
#include "field/status_menu.h"
#include "field/talk_frame.h"
#include "world/form1.h"

namespace {
// The frames' buttons never take the keyboard: the world screen keeps every key, so Space
// talks and the arrows walk even after a click in a menu.
void leaveKeysToWorld(QWidget* frame) {
    for (QAbstractButton* b : frame->findChildren<QAbstractButton*>()) b->setFocusPolicy(Qt::NoFocus);
}
}  // namespace

void attachFieldFrames(Form1& world) {
    // Stacked back to front: the talk frame, the status menu, the shop in front of it.
    world.Frame1 = new TalkFrame(&world);
    world.Menu = new StatusMenu(&world);
    world.BuyMen = new ShopFrame(&world);
    for (QWidget* frame : {static_cast<QWidget*>(world.Frame1), static_cast<QWidget*>(world.Menu),
                           static_cast<QWidget*>(world.BuyMen)}) {
        leaveKeysToWorld(frame);
        frame->raise();
    }
}
