/*
 * Builds the world screen's status menu and runs what its buttons do. The constructor lays out
 * labels, buttons and the two list frames and connects each button to a free function or to
 * hide(). Those functions share no state of their own: the values live in GameState, and the
 * widgets are reached through the open world screen. ShowStatus writes the whole panel, while
 * using an item or casting a spell changes GameState first and then rewrites just the labels
 * concerned.
 */
#include "field/status_menu.h"

#include "battle/items.h"
#include "field/field.h"
#include "field/save_file.h"
#include "field/status_texts.h"
#include "platform/dialogs.h"
#include "shell/class_table.h"
#include "shell/screens.h"
#include "shell/shell.h"
#include "shell/ui.h"
#include "world/form1.h"

namespace {
const QColor kYellow(255, 255, 0);
const QColor kTeal(0, 192, 192);

QLabel* panelLabel(QWidget* parent, const char* name, const QString& caption, QRect geometry,
                   QColor colour = Qt::white) {
    QLabel* l = label(parent, name, caption, geometry);
    l->setFont(msSansSerif(9.75, true));
    setTextColour(l, colour);
    return l;
}

// Only the top varies. A height of 33 with tops 32 apart makes neighbours share one pixel row: the
// button at 216 reaches row 248, where the next one starts.
QPushButton* menuButton(QWidget* parent, const char* name, const QString& caption, int top) {
    QPushButton* b = button(parent, name, caption, {8, top, 225, 33});
    b->setFont(msSansSerif(12, true));
    return b;
}

// Looked up on every call, so no pointer to a world screen that has since been closed is kept.
StatusMenu& menu() { return *screens::get<Form1>().Menu; }
}  // namespace

StatusMenu::StatusMenu(QWidget* parent) : QFrame(parent) {
    setObjectName("Menu");
    setGeometry(16, 0, 505, 465);
    setFrameShape(QFrame::NoFrame);
    paintBlack(this);

    using namespace statusText;
    // The captions here last until the first ShowStatus; the value labels start as a bare prefix.
    NAL = panelLabel(this, "NAL", "NAME IS HERE", {8, 16, 145, 16});
    WepL = panelLabel(this, "WepL", {}, {160, 16, 113, 17});
    TYL = panelLabel(this, "TYL", "TYPE IS HERE", {8, 32, 145, 16});
    HPL = panelLabel(this, "HPL", kHP, {16, 56, 145, 16});
    MPL = panelLabel(this, "MPL", kMP, {16, 72, 113, 16});
    STL = panelLabel(this, "STL", kST, {16, 88, 169, 16});
    GPL = panelLabel(this, "GPL", kGP, {16, 104, 145, 16}, kYellow);
    HPEL = panelLabel(this, "HPEL", kHPExp, {16, 120, 145, 16}, kTeal);
    STEL = panelLabel(this, "STEL", kSTExp, {16, 136, 145, 16}, kTeal);
    MPEL = panelLabel(this, "MPEL", kMPExp, {16, 152, 145, 16}, kTeal);

    Command5 = menuButton(this, "Command5", "&Use an Item", 216);
    Command4 = menuButton(this, "Command4", "&Cast a Spell", 248);
    BacBut = menuButton(this, "BacBut", "&Back", 296);
    Command3 = menuButton(this, "Command3", "&Save Game", 360);
    Command2 = menuButton(this, "Command2", "&Load Game", 392);
    Command1 = menuButton(this, "Command1", "&Quit", 424);

    // Created after the labels and buttons, and the item list last, so that it lies in front.
    MagicFrm = new ::MagicFrm(this, "Command6");
    MagicFrm->setGeometry(8, 16, 257, 209);
    InvFram = new ::InvFram(this);
    // Rows 0 to 224 take in the spell list's 16 to 224 at the same left edge and width, so an open
    // item list hides it completely.
    InvFram->setGeometry(8, 0, 257, 225);

    // The lambdas capture nothing because the functions find the menu themselves; `this` as
    // context ends the connections when the menu is destroyed.
    connect(Command5, &QPushButton::clicked, this, [] { ShowInventory(); });
    connect(Command4, &QPushButton::clicked, this, [] { ShowSpellList(); });
    connect(BacBut, &QPushButton::clicked, this, &QWidget::hide);
    connect(Command3, &QPushButton::clicked, this, [] { SaveGame(); });
    connect(Command2, &QPushButton::clicked, this, [] { LoadGame(); });
    connect(Command1, &QPushButton::clicked, this, [] { QuitToTitle(); });
    connect(InvFram->UseIte, &QPushButton::clicked, this, [] { UseItem(); });
    connect(MagicFrm->CASTbut, &QPushButton::clicked, this, [] { CastSpell(); });
    // An explicit hide keeps the menu from appearing together with its parent; it waits for
    // ShowStatus.
    hide();
}

void ShowStatus() {
    StatusMenu& m = menu();
    m.NAL->setText(GameState.HeroName);
    m.TYL->setText(QString::fromLatin1(classRow(GameState.HeroClass).statusName));
    if (const WeaponRow* weapon = findWeapon(GameState.Weapon)) m.WepL->setText(QString::fromLatin1(weapon->name));
    m.GPL->setText(statusText::gp());
    m.HPL->setText(statusText::hp());
    m.MPL->setText(statusText::mp());
    m.STL->setText(statusText::st());
    m.STEL->setText(statusText::stExp());
    m.MPEL->setText(statusText::mpExp());
    m.HPEL->setText(statusText::hpExp());
    m.show();
}

void ShowInventory() {
    StatusMenu& m = menu();
    m.InvFram->show();
    m.InvFram->refresh();
}

void UseItem() {
    StatusMenu& m = menu();
    const ItemRow* item = m.InvFram->selectedUsable();
    if (!item) {
        m.InvFram->UseL->setText("You can't use that now.");
        return;
    }
    // A reference through the row's member pointer, so the decrement lands in GameState itself: a
    // count of 3 becomes 2. At 0 the click does nothing.
    Int16& count = GameState.*(item->count);
    if (count <= 0) return;
    --count;
    applyItemEffect(*item);
    switch (item->effect) {
    case Effect::HealHP:
        // The row's own prefix stays on the label until something writes it again with the default
        // one.
        m.HPL->setText(statusText::hp(item->labelPrefix));
        break;
    case Effect::HealMP:
        m.MPL->setText(statusText::mp(item->labelPrefix));
        break;
    case Effect::AddST:
        m.STL->setText(statusText::st());
        break;
    default:
        break;
    }
    m.InvFram->refresh();
}

void ShowSpellList() {
    StatusMenu& m = menu();
    m.MagicFrm->show();
    // A false result means there is nothing to list; the frame, already shown, is hidden again
    // once the message call returns.
    if (!m.MagicFrm->showKnownSpells(GameState.MagicLevel)) {
        dialogs().message(m.window(), "You are incapable of magic.", "Quillonmere");
        m.MagicFrm->hide();
    }
}

void CastSpell() {
    StatusMenu& m = menu();
    const SpellRow* spell = m.MagicFrm->selected();
    if (!spell) return;
    // Tested before MP, so a battle spell gets this answer even when the hero could not pay for
    // it.
    if (!spell->worksOnWorldMenu) {
        m.MagicFrm->CastL->setText("Battle only spell.");
        return;
    }
    // MP must exceed the cost, so a cast leaves at least 1: at a cost of 5, MP 5 is refused and MP
    // 6 drops to 1.
    if (GameState.MP <= spell->cost) {
        m.MagicFrm->CastL->setText("Not enough MP");
        return;
    }
    GameState.MP -= spell->cost;
    if (spell->effect == Effect::HealHP) GameState.HP += spell->amount;
    if (spell->effect == Effect::Might) GameState.ST += spell->amount;
    // Runs after the healing and before the HP label is written, so the label shows the value it
    // leaves.
    capHP();
    // ST is not rewritten after Might: it shows at the next ShowStatus.
    m.HPL->setText(statusText::hp());
    m.MPL->setText(statusText::mp());
}

void QuitToTitle() {
    // find can return null where get is used to obtain the screen, so asking the question does not
    // depend on an open world screen. Any answer but yes leaves the game as it is.
    if (!dialogs().question(screens::find<Form1>(), "Quit?", "Quillonmere I")) return;
    ReturnToTitle();
}
