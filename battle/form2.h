#pragma once
#include <QFrame>
#include <array>
#include <QHash>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "battle/item_frames.h"

// The battle screen. A new one is made for every battle and closed at its end, so each battle
// starts from the state the constructor builds (the command bar in HeroTurn).
class Form2 : public QWidget {
    Q_OBJECT
public:
    Form2();
    void load() { InitBattle(); }

    // From the top of the stacking order down.
    ::InvFram* InvFram;
    ::MagicFrm* MagicFrm;  // its "X" is Command7
    QFrame* Frame1;        // the battle view
    QFrame* Frame2;        // the command bar, inside Frame1
    QPushButton* Command6;  // "OK" after a defeat; in front of Command5
    QPushButton* Command5;  // "OK" for the enemy's turn; in front of WinBut
    QPushButton* WinBut;    // "OK" after a victory
    QPushButton* Command4;  // "&Run"
    QPushButton* Command3;  // "&Item"
    QPushButton* Command2;  // "&Magic"
    QPushButton* Command1;  // "&Attack"
    QLabel* InfoBar;
    QLabel* ChapAP;  // the hero
    QLabel* EnAtP;   // the enemy
    QLabel* MPL;
    QLabel* HPL;
    QLabel* BGPic;   // the backdrop
    QTimer* TimerE;  // puts the enemy's idle picture back
    QTimer* TimerC;  // puts the hero's idle picture back

    // Hidden picture holders: the backdrops, and the current enemy's two pictures.
    QLabel* OvrWrd;
    QLabel* DunWrd;
    QLabel* UnDwrd;
    QLabel* BossWrd;
    QLabel* Enbox1;
    QLabel* Enbox2;
    // Any holder by name (backdrops, hero and enemy pictures); nullptr for an unknown name.
    QLabel* holder(const QString& name) const;

    // The load handler: hero, labels and enemy for GameState.EnemyID.
    void InitBattle();
    void EnemyIdleTimer();
    void HeroIdleTimer();

    // CommandBarState: each transition sets only the buttons its state names, and gives the
    // focus to the first button it shows; among the "OK" buttons, to the front-most one shown.
    void HeroTurn();
    void EnemyPending();
    void Won();
    void Defeated();

    // Turns (battle_turns.cpp).
    void HeroAttack();
    void AttackCommand();
    void VictoryTail();
    void EnemyAttack();
    void EnemyTurnCommand();
    void RunCommand();
    void ClaimVictory();
    void ReturnToTitleAfterDefeat();

    // Items and spells, the battle forms (battle_items.cpp).
    void ShowInventory();
    void UseItem();
    void ShowSpellList();
    void CastSpell();

    // The battle screen becomes the active window and has the keyboard focus: the button of
    // the screen that had it, or else the screen itself.
    void takeKeyboard();

    // HPL and MPL in the battle's own format: value "/" maximum.
    void showHitPoints();
    void showMagicPoints();

private:
    std::array<QPushButton*, 7> commandBar() const;
    void focusCommand(QPushButton* first);
    QLabel* addHolder(const char* name);
    void showHeroIdle();
    void showHeroAttack();

    QHash<QString, QLabel*> holders_;
};
