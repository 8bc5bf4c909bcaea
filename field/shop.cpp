/*
 * Builds the shop frame from ShopTable, one radio button per row, and carries out a purchase. The
 * constructor stores each button at row - 1, and BuyItem uses the same index to get from the
 * checked button back to its row. Gold, item counts and the weapon live in the shared GameState;
 * the frame only displays the gold.
 */
#include "field/shop.h"

#include "field/shop_table.h"
#include "field/status_texts.h"
#include "shell/screens.h"
#include "shell/ui.h"
#include "world/form1.h"

namespace {
const QColor kYellow(255, 255, 0);

// Reaching the figure is enough: the Sword, with figure 30, is refused at ST 29 and sold at 30.
bool requirementMet(const ShopRow& row) {
    switch (row.need) {
    case Need::MagicLevel:
        return GameState.MagicLevel >= row.figure;
    case Need::ST:
        return GameState.ST >= row.figure;
    case Need::None:
        break;
    }
    return true;
}
}  // namespace

ShopFrame::ShopFrame(QWidget* parent) : QFrame(parent) {
    setObjectName("BuyMen");
    setGeometry(176, 128, 473, 209);
    setFrameShape(QFrame::NoFrame);
    paintBlack(this);

    const QFont labelFont = msSansSerif(9.75, true);
    Label1 = label(this, "Label1", "\"What would you like to buy?\"", {8, 16, 233, 33});
    Label1->setFont(labelFont);
    const QFont rowFont = msSansSerif(8.25, true);
    for (const ShopRow& row : ShopTable) {
        // Row 7 gives i = 6, which lands in the right column at y = 32 + 16 * 1 = 48.
        const int i = row.row - 1;
        // Rows 1..5 in the left column, 6..12 in the right one.
        const QRect place = i < 5 ? QRect(8, 32 + 16 * i, 225, 17) : QRect(240, 32 + 16 * (i - 5), 225, 17);
        const QByteArray name = "Option" + QByteArray::number(row.row);
        Option[i] = option(this, name.constData(), QString::fromLatin1(row.caption), place);
        Option[i]->setFont(rowFont);
    }
    BiGPL = label(this, "BiGPL", statusText::value(statusText::kGP, 0), {8, 152, 113, 17});
    BiGPL->setFont(labelFont);
    setTextColour(BiGPL, kYellow);
    Command7 = button(this, "Command7", "Buy", {16, 176, 169, 25});
    Command8 = button(this, "Command8", "Nothing", {192, 176, 129, 25});

    connect(Command7, &QPushButton::clicked, this, [] { BuyItem(); });
    connect(Command8, &QPushButton::clicked, this, &QWidget::hide);
    hide();
}

void BuyItem() {
    ShopFrame& shop = *screens::get<Form1>().BuyMen;
    const ShopRow* chosen = nullptr;
    for (const ShopRow& row : ShopTable) {
        if (shop.Option[row.row - 1]->isChecked()) {
            chosen = &row;
            break;
        }
    }
    // Every refusal is silent: the frame stays as it is.
    if (!chosen || GameState.GP < chosen->price || !requirementMet(*chosen)) return;
    // The price was checked against GP above, so this can't go below zero: 90 GP less 90 leaves 0.
    GameState.GP -= chosen->price;
    if (chosen->item) ++(GameState.*(chosen->item->count));
    if (chosen->weapon) GameState.Weapon = chosen->weapon->code;
    shop.BiGPL->setText(statusText::gp());
}
