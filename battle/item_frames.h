#pragma once
// The item list and the spell list: the same two frames serve the battle screen and the world
// menu. The screens differ in what a use or a cast does next, not in the frames.
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "battle/items.h"

class InvFram : public QFrame {
    Q_OBJECT
public:
    explicit InvFram(QWidget* parent);

    QLabel* UseL;
    std::array<QRadioButton*, 9> Item;   // Item1..Item9 (object names), by ItemTable row - 1
    std::array<QLabel*, 5> NumIt;        // NumIt(0)..NumIt(4)
    QPushButton* UseIte;
    QPushButton* ClosInv;

    // Shows the rows whose counts are above 0 (hides none) and writes the five counts.
    void refresh();
    // The first selected row of Item1..Item5, or nullptr.
    const ItemRow* selectedUsable() const;
};

class MagicFrm : public QFrame {
    Q_OBJECT
public:
    // The close button is "Command7" on the battle screen and "Command6" on the world menu.
    MagicFrm(QWidget* parent, const char* closeButtonName);

    QLabel* CastL;
    std::array<QRadioButton*, 7> SpellTC;  // SpellTC0..SpellTC6 (object names)
    QPushButton* CASTbut;
    QPushButton* closeButton;

    // Shows the first magicLevel rows (hides none); false when magicLevel is outside 1..7.
    bool showKnownSpells(int magicLevel);
    // The first selected spell, or nullptr.
    const SpellRow* selected() const;
};
