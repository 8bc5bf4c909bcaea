/*
 * Builds the item and spell lists as rows of radio buttons taken from ItemTable and SpellTable,
 * and reports which row is chosen. Rows start hidden and are revealed by refresh or
 * showKnownSpells, so the owner calls these when it opens a frame. The frames spend nothing: the
 * owner connects the use and cast buttons and applies the returned row.
 */
#include "battle/item_frames.h"

#include "shell/ui.h"

namespace {
// The first five share their line with a count label at x 208, so they must end before it: 8 + 177
// = 185 at the widest.
constexpr int kItemWidths[9] = {153, 137, 177, 161, 153, 241, 241, 241, 241};
}

InvFram::InvFram(QWidget* parent) : QFrame(parent) {
    setObjectName("InvFram");
    paintBlack(this);
    const QFont font = msSansSerif(9.75, true);
    UseL = label(this, "UseL", "Your Inventory:", {8, 16, 241, 17});
    UseL->setFont(font);
    for (int i = 0; i < 9; ++i) {
        const QByteArray name = "Item" + QByteArray::number(i + 1);
        Item[i] = option(this, name.constData(), ItemTable[i].caption, {8, 40 + 16 * i, kItemWidths[i], 17});
        Item[i]->setFont(font);
        Item[i]->hide();
    }
    for (int i = 0; i < 5; ++i) {
        const QByteArray name = "NumIt" + QByteArray::number(i);
        NumIt[i] = label(this, name.constData(), {}, {208, 40 + 16 * i, 41, 17});
        NumIt[i]->setFont(font);
    }
    UseIte = button(this, "UseIte", "Use Item", {8, 192, 161, 25});
    ClosInv = button(this, "ClosInv", "X", {200, 192, 25, 25});
    connect(ClosInv, &QPushButton::clicked, this, &QWidget::hide);
    hide();
}

void InvFram::refresh() {
    for (int i = 0; i < 9; ++i)
        if (GameState.*(ItemTable[i].count) > 0) Item[i]->show();
    for (int i = 0; i < 5; ++i) NumIt[i]->setText(QString::number(GameState.*(ItemTable[i].count)));
}

const ItemRow* InvFram::selectedUsable() const {
    // Radio buttons under one parent exclude each other, so choosing Item7 clears Item2 and the
    // answer is nullptr. A row stays checked after its last item is used, so the caller still has
    // to test the count.
    for (int i = 0; i < 5; ++i)
        if (Item[i]->isChecked()) return &ItemTable[i];
    return nullptr;
}

MagicFrm::MagicFrm(QWidget* parent, const char* closeButtonName) : QFrame(parent) {
    setObjectName("MagicFrm");
    paintBlack(this);
    const QFont font = msSansSerif(9.75, true);
    CastL = label(this, "CastL", "Preparing to cast.....", {8, 16, 153, 17});
    CastL->setFont(font);
    CastL->setWordWrap(false);
    for (int i = 0; i < 7; ++i) {
        const QByteArray name = "SpellTC" + QByteArray::number(i);
        SpellTC[i] = option(this, name.constData(), SpellTable[i].caption, {8, 40 + 16 * i, 241, 17});
        SpellTC[i]->setFont(font);
        SpellTC[i]->hide();
    }
    CASTbut = button(this, "CASTbut", "CAST SPELL", {8, 176, 153, 25});
    closeButton = button(this, closeButtonName, "X", {184, 176, 25, 25});
    connect(closeButton, &QPushButton::clicked, this, &QWidget::hide);
    hide();
}

bool MagicFrm::showKnownSpells(int magicLevel) {
    // The limits also keep the loop inside the seven buttons; level 3 shows SpellTC0 to SpellTC2.
    if (magicLevel < 1 || magicLevel > 7) return false;
    for (int i = 0; i < magicLevel; ++i) SpellTC[i]->show();
    return true;
}

const SpellRow* MagicFrm::selected() const {
    for (int i = 0; i < 7; ++i)
        if (SpellTC[i]->isChecked()) return &SpellTable[i];
    return nullptr;
}
