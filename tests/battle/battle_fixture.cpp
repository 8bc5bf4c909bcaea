/*
 * Drives a battle largely through the widgets a player would use and reads back what they show. A
 * test cleans the world, copies a hero into the global GameState, opens a battle, then clicks and
 * compares. The helpers keep no state of their own: GameState and the open Form2 carry everything
 * from one call to the next, so the hero has to be given before the battle is opened.
 */
#include "battle_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include "battle/battle.h"
#include "battle/form2.h"
#include "battle/items.h"
#include "shell/game_state.h"
#include "shell/pictures.h"
#include "shell/screens.h"
#include "support/test_support.h"

namespace battletest {

void cleanBattleWorld(const QString& folder) {
    testing::cleanWorld(testing::fixture(folder.isEmpty() ? QStringLiteral("battle") : "battle/" + folder));
    testing::setMusicRefusal([](const QString&) { return false; });
}

void ModalDialogs::message(QWidget* owner, const QString& text, const QString& title) {
    ScriptedDialogs::message(owner, text, title);
    QWidget box;
    box.setObjectName("box");
    box.show();
    box.activateWindow();
    // The activation arrives as an event, so it has to be handled while the box still exists;
    // otherwise the battle would not lose the keyboard.
    QApplication::processEvents();
}

void giveHero(const Hero& hero) {
    GameState.HeroClass = hero.heroClass;
    GameState.HP = hero.hp;
    GameState.MaxHP = hero.maxHp;
    GameState.MP = hero.mp;
    GameState.MaxMP = hero.maxMp;
    GameState.Weapon = hero.weapon;
    GameState.ST = hero.st;
    GameState.MagicLevel = hero.magicLevel;
}

Form2& startBattleAgainst(int enemy, int area) {
    GameState.EnemyID = enemy;
    GameState.AreaType = area;
    StartBattle();
    // The pointer is dereferenced unchecked, so StartBattle must have left a Form2 open.
    return *screens::find<Form2>();
}

QString commandBar() {
    Form2* battle = openBattle();
    if (!battle) return QStringLiteral("closed");
    QStringList visible;
    for (QAbstractButton* b : {battle->Command1, battle->Command2, battle->Command3, battle->Command4,
                               battle->Command5, battle->WinBut, battle->Command6})
        if (b->isVisible()) visible << b->objectName();
    return visible.join(' ');
}

void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

bool clickOk(Form2& battle) {
    const QPoint spotCentre = battle.Command5->geometry().center();
    // childAt passes over hidden widgets and returns the front one. The click is mapped into that
    // widget because its own centre may be elsewhere: with the OK buttons hidden, the spot falls
    // on the right half of Command4.
    QWidget* inFront = battle.Frame2->childAt(spotCentre);
    if (!inFront) return false;
    QTest::mouseClick(inFront, Qt::LeftButton, {}, inFront->mapFrom(battle.Frame2, spotCentre));
    return true;
}

QImage shown(const QLabel* label) { return label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32); }

QImage battlePicture(const char* name) { return picture("battle", name).convertToFormat(QImage::Format_ARGB32); }

Form2* openBattle() {
    testing::settle();
    return screens::find<Form2>();
}

void ownEveryItem(int count) {
    for (const ItemRow& item : ItemTable) GameState.*(item.count) = count;
}

void useItemIn(Form2& battle, int row) {
    if (battle.InvFram->isHidden()) click(battle.Command3);
    if (row > 0) battle.InvFram->Item[row - 1]->click();
    click(battle.InvFram->UseIte);
}

void castIn(Form2& battle, int index) {
    if (battle.MagicFrm->isHidden()) battle.ShowSpellList();
    if (index >= 0) battle.MagicFrm->SpellTC[index]->click();
    click(battle.MagicFrm->CASTbut);
}

QString counts(const Form2& battle) {
    QStringList texts;
    for (const QLabel* n : battle.InvFram->NumIt) texts << n->text();
    return texts.join(' ');
}

QString shownOptions(const QList<QRadioButton*>& options) {
    QStringList names;
    // isHidden reads the option's own flag, so an option counts as shown even while its frame is
    // closed; isVisible would then be false.
    for (const QRadioButton* o : options)
        if (!o->isHidden()) names << o->objectName();
    return names.join(' ');
}

QList<QRadioButton*> items(const Form2& battle) { return {battle.InvFram->Item.begin(), battle.InvFram->Item.end()}; }

QList<QRadioButton*> spells(const Form2& battle) {
    return {battle.MagicFrm->SpellTC.begin(), battle.MagicFrm->SpellTC.end()};
}

}  // namespace battletest
