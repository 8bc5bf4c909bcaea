#include "battle/form2.h"

#include <QPainter>

#include "battle/backdrop_table.h"
#include "battle/enemy_table.h"
#include "shell/class_table.h"
#include "shell/game_state.h"
#include "shell/pictures.h"
#include "shell/ui.h"

namespace {
// The attack pictures stay up until the next tick, at most this long.
constexpr int kIdleTickMs = 100;

QLabel* pictureBox(QWidget* parent, const char* name, QRect geometry) {
    QLabel* l = label(parent, name, {}, geometry);
    l->setWordWrap(false);
    l->setAutoFillBackground(false);  // transparent around the figure
    return l;
}

// HPL and MPL: one line, right-aligned. A text wider than the label ("hP: 110/200" after a
// Mega Potion, four-digit points) is squeezed across to fit whole, rather than losing its left
// end or its numbers to a second line that the label is too low to show.
class PointsLabel : public QLabel {
public:
    explicit PointsLabel(QWidget* parent) : QLabel(parent) {}

protected:
    void paintEvent(QPaintEvent* e) override {
        const QRect area = contentsRect();
        const int wide = fontMetrics().horizontalAdvance(text());
        if (wide <= area.width()) {
            QLabel::paintEvent(e);
            return;
        }
        QPainter p(this);
        p.setFont(font());
        p.setPen(palette().color(foregroundRole()));
        // The origin moves to the right edge before the scaling, so the shift is in real pixels
        // and the squeeze leaves that edge fixed. Text 100 wide in an area of 81 gets the factor
        // 79 / 100 and, drawn from -100 to 0, covers 79 pixels.
        p.translate(area.right() + 1, area.top());
        p.scale(qreal(area.width() - 2) / wide, 1.0);  // a pixel clear at the left
        p.drawText(QRect(-wide, 0, wide, area.height()), int(alignment()), text());
    }
};

QLabel* pointsLabel(QWidget* parent, const char* name, QRect geometry, QColor colour) {
    auto* l = new PointsLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(geometry);
    l->setFont(msSansSerif(13.5, true));
    l->setAlignment(Qt::AlignRight | Qt::AlignTop);
    l->setWordWrap(false);
    l->setAutoFillBackground(false);
    setTextColour(l, colour);
    return l;
}

QString pointsText(int value, int maximum) { return QStringLiteral("%1/%2").arg(value).arg(maximum); }
}  // namespace

Form2::Form2() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName("Form2");
    setWindowTitle("BATTLE!");
    paintBlack(this);
    setFocusPolicy(Qt::StrongFocus);

    // Children are created back to front: each one lies in front of those made before it.
    Frame1 = frame(this, "Frame1", {232, 96, 385, 281});
    BGPic = pictureBox(Frame1, "BGPic", {16, 16, 352, 224});
    HPL = pointsLabel(Frame1, "HPL", {288, 16, 81, 25}, QColor(255, 0, 0));
    MPL = pointsLabel(Frame1, "MPL", {288, 40, 81, 25}, QColor(0, 255, 0));
    EnAtP = pictureBox(Frame1, "EnAtP", {136, 152, 32, 32});
    ChapAP = pictureBox(Frame1, "ChapAP", {200, 152, 32, 32});

    Frame2 = frame(Frame1, "Frame2", {8, 200, 369, 73});
    InfoBar = label(Frame2, "InfoBar", "You are attacked by a Wasp!", {8, 16, 337, 25});
    InfoBar->setFont(msSansSerif(9.75, true));
    Command1 = button(Frame2, "Command1", "&Attack", {8, 40, 97, 25});
    Command2 = button(Frame2, "Command2", "&Magic", {104, 40, 89, 25});
    Command3 = button(Frame2, "Command3", "&Item", {192, 40, 81, 25});
    Command4 = button(Frame2, "Command4", "&Run", {272, 40, 81, 25});
    // Three "OK" buttons on one spot; the visible one in front takes a click there.
    WinBut = button(Frame2, "WinBut", "OK", {312, 40, 49, 25});
    Command5 = button(Frame2, "Command5", "OK", {312, 40, 49, 25});
    Command6 = button(Frame2, "Command6", "OK", {312, 40, 49, 25});
    WinBut->hide();
    Command5->hide();
    Command6->hide();
    // Outside a dialog a button takes Enter only when it is auto-default; Space it always takes.
    for (QPushButton* b : commandBar()) b->setAutoDefault(true);

    MagicFrm = new ::MagicFrm(this, "Command7");
    MagicFrm->setGeometry(232, 96, 257, 209);
    InvFram = new ::InvFram(this);
    InvFram->setGeometry(232, 96, 257, 225);

    TimerE = new QTimer(this);
    TimerE->setObjectName("TimerE");
    TimerE->setInterval(kIdleTickMs);
    TimerC = new QTimer(this);
    TimerC->setObjectName("TimerC");
    TimerC->setInterval(kIdleTickMs);

    OvrWrd = addHolder("OvrWrd");
    DunWrd = addHolder("DunWrd");
    UnDwrd = addHolder("UnDwrd");
    BossWrd = addHolder("BossWrd");
    for (const ClassRow& row : ClassTable) {
        addHolder(row.battleIdle);
        addHolder(row.battleAttack);
    }
    for (const EnemyRow& row : EnemyTable) {
        addHolder(row.idle);
        addHolder(row.attack);
    }
    Enbox1 = pictureBox(this, "Enbox1", {0, 0, 32, 32});
    Enbox1->hide();
    Enbox2 = pictureBox(this, "Enbox2", {0, 0, 32, 32});
    Enbox2->hide();

    BGPic->setPixmap(holder(kDesignBackdrop)->pixmap());

    // The screen holds the keyboard itself until the bar first changes, also when it becomes
    // the active window before StartBattle gives it the keyboard (under a message box).
    setFocus(Qt::OtherFocusReason);

    connect(Command1, &QPushButton::clicked, this, &Form2::AttackCommand);
    connect(Command2, &QPushButton::clicked, this, &Form2::ShowSpellList);
    connect(Command3, &QPushButton::clicked, this, &Form2::ShowInventory);
    connect(Command4, &QPushButton::clicked, this, &Form2::RunCommand);
    connect(Command5, &QPushButton::clicked, this, &Form2::EnemyTurnCommand);
    connect(WinBut, &QPushButton::clicked, this, &Form2::ClaimVictory);
    connect(Command6, &QPushButton::clicked, this, &Form2::ReturnToTitleAfterDefeat);
    connect(InvFram->UseIte, &QPushButton::clicked, this, &Form2::UseItem);
    connect(MagicFrm->CASTbut, &QPushButton::clicked, this, &Form2::CastSpell);
    connect(TimerE, &QTimer::timeout, this, &Form2::EnemyIdleTimer);
    connect(TimerC, &QTimer::timeout, this, &Form2::HeroIdleTimer);
}

QLabel* Form2::addHolder(const char* name) {
    QLabel* l = pictureBox(this, name, {0, 0, 0, 0});
    l->setPixmap(pixmap("battle", name));
    l->hide();
    // The key is matched with its case, so BackdropTable must spell a name exactly as the
    // constructor does: UnDwrd, not UndWrd.
    holders_.insert(QLatin1String(name), l);
    return l;
}

QLabel* Form2::holder(const QString& name) const { return holders_.value(name, nullptr); }

void Form2::showHeroIdle() { ChapAP->setPixmap(holder(classRow(GameState.HeroClass).battleIdle)->pixmap()); }

void Form2::showHeroAttack() {
    ChapAP->setPixmap(holder(classRow(GameState.HeroClass).battleAttack)->pixmap());
    // The timer repeats, so after the first attack it keeps ticking. Calling start() again would
    // begin a new interval; left running, an attack 70 ms into a tick shows its picture for about
    // 30 ms more.
    if (!TimerC->isActive()) TimerC->start();
}

std::array<QPushButton*, 7> Form2::commandBar() const {
    return {Command1, Command2, Command3, Command4, Command5, WinBut, Command6};
}

void Form2::focusCommand(QPushButton* first) {
    // A hidden button drops the focus; the first one the bar now shows takes it, so that Enter
    // or Space presses it. Of the "OK" buttons on their common spot the front-most one that
    // shows takes it, as it takes a click there: one a transition left visible may lie in front
    // of the one it showed.
    if (first == Command5 || first == WinBut || first == Command6) {
        for (QPushButton* ok : {Command6, Command5, WinBut}) {
            if (!ok->isHidden()) {
                first = ok;
                break;
            }
        }
    }
    first->setFocus(Qt::OtherFocusReason);
}

void Form2::takeKeyboard() {
    activateWindow();
    // A button that had the keyboard keeps it (back from a message box). A screen just opened
    // holds it itself, so that an arrow key still held from the map moves nothing here.
    const QWidget* had = focusWidget();
    if (!had || !had->isVisible()) setFocus(Qt::OtherFocusReason);
}

// The label does not follow GameState by itself, so a change of HP or MaxHP shows only after this
// call.
void Form2::showHitPoints() { HPL->setText(pointsText(GameState.HP, GameState.MaxHP)); }

void Form2::showMagicPoints() { MPL->setText(pointsText(GameState.MP, GameState.MaxMP)); }

void Form2::InitBattle() {
    showHeroIdle();
    showHitPoints();
    showMagicPoints();
    // An unknown enemy keeps the last battle's name and hit points and shows no picture.
    if (const EnemyRow* enemy = findEnemy(GameState.EnemyID)) {
        GameState.EnemyName = QString::fromUtf8(enemy->name);
        InfoBar->setText(QString::fromUtf8(enemy->opening));
        // The row keeps the full hit points and the turns subtract from this copy, so running
        // InitBattle again in mid-battle would bring a Wasp on 5 back to 30.
        GameState.EnemyHP = enemy->hp;
        Enbox1->setPixmap(holder(enemy->idle)->pixmap());
        Enbox2->setPixmap(holder(enemy->attack)->pixmap());
    }
    // Comes after Enbox1 is filled: the picture is taken from it now, and a later change to Enbox1
    // would not show until a TimerE tick.
    EnAtP->setPixmap(Enbox1->pixmap());
}

void Form2::EnemyIdleTimer() { EnAtP->setPixmap(Enbox1->pixmap()); }

void Form2::HeroIdleTimer() { showHeroIdle(); }

void Form2::HeroTurn() {
    Command5->hide();
    Command1->show();
    Command2->show();
    Command3->show();
    Command4->show();
    focusCommand(Command1);
}

void Form2::EnemyPending() {
    Command1->hide();
    Command2->hide();
    Command3->hide();
    Command4->hide();
    Command5->show();
    focusCommand(Command5);
}

void Form2::Won() {
    Command1->hide();
    Command2->hide();
    Command3->hide();
    Command4->hide();
    WinBut->show();
    focusCommand(WinBut);
}

void Form2::Defeated() {
    Command1->hide();
    Command2->hide();
    Command3->hide();
    Command4->hide();
    Command5->hide();
    Command6->show();
    focusCommand(Command6);
}
