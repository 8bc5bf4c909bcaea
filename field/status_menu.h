#pragma once
// The world screen's status menu `Menu`: the hero's values, the item and spell lists, and the
// buttons for saving, loading and quitting.
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "battle/item_frames.h"

class StatusMenu : public QFrame {
    Q_OBJECT
public:
    explicit StatusMenu(QWidget* parent);

    // The status panel, written whole by ShowStatus.
    QLabel* NAL;
    QLabel* WepL;
    QLabel* TYL;
    QLabel* HPL;
    QLabel* MPL;
    QLabel* STL;
    QLabel* GPL;
    QLabel* HPEL;
    QLabel* STEL;
    QLabel* MPEL;

    QPushButton* Command5;  // "&Use an Item"
    QPushButton* Command4;  // "&Cast a Spell"
    QPushButton* BacBut;    // "&Back"
    QPushButton* Command3;  // "&Save Game"
    QPushButton* Command2;  // "&Load Game"
    QPushButton* Command1;  // "&Quit"

    // The item list lies in front of the spell list and covers it.
    ::MagicFrm* MagicFrm;
    ::InvFram* InvFram;
};

// The world forms of the item and spell operations, and the menu's other buttons.
void ShowInventory();
void UseItem();
void ShowSpellList();
void CastSpell();
void QuitToTitle();
