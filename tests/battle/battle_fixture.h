#pragma once
// Shared steps of the battle suites: a hero, a battle opened through StartBattle, and the
// command bar read and pressed the way the player sees it.
#include <QImage>
#include <QList>
#include <QString>

#include "support/scripted_dialogs.h"

class Form2;
class QAbstractButton;
class QLabel;
class QRadioButton;

namespace battletest {

// A clean world in fixtures/battle (or a folder below it), where every music file is accepted
// (so the only message boxes are the battle's own).
void cleanBattleWorld(const QString& folder = {});

// Scripted dialogs whose message boxes take the keyboard while they are up, as a real modal box
// does, and leave it with no battle or world screen when they close.
class ModalDialogs : public ScriptedDialogs {
public:
    void message(QWidget* owner, const QString& text, const QString& title = {}) override;
};

struct Hero {
    int heroClass = 3;
    int hp = 100, maxHp = 100;
    int mp = 0, maxMp = 0;
    int weapon = 3;
    int st = 30;
    int magicLevel = 0;
};
void giveHero(const Hero& hero = {});

// StartBattle for that enemy on a map of that area type; the open battle screen.
Form2& startBattleAgainst(int enemy, int area = 2);

// The visible buttons of the command bar, in the order Command1..Command4, Command5, WinBut,
// Command6, joined by blanks; "closed" when no battle screen is open any more.
QString commandBar();

// A real mouse click at the centre of the button.
void click(QAbstractButton* button);
// A real mouse click at the centre of the "OK" spot: whichever widget lies in front there
// takes it. False when nothing is there.
bool clickOk(Form2& battle);

// The picture a label shows, and a built-in battle picture, in one format for comparing.
QImage shown(const QLabel* label);
QImage battlePicture(const char* name);

// The battle screen, or nullptr once it is closed (deferred deletes run first).
Form2* openBattle();

// Every count of ItemTable set to count.
void ownEveryItem(int count);
// The inventory opened when it is closed, row 1..9 selected (0: none), "Use Item" pressed.
void useItemIn(Form2& battle, int row);
// The spell list opened when it is closed, the spell selected (-1: none), "CAST SPELL" pressed.
void castIn(Form2& battle, int index);

// The texts of NumIt(0)..NumIt(4), joined by blanks.
QString counts(const Form2& battle);
// The object names of the options not hidden, joined by blanks.
QString shownOptions(const QList<QRadioButton*>& options);
QList<QRadioButton*> items(const Form2& battle);
QList<QRadioButton*> spells(const Form2& battle);

}  // namespace battletest
