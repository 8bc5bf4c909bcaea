// The whole game played headless with the shipped data: a new rich hero from the title screen,
// the Old Man's conversation, then real key presses along a way found on the maps to each boss in
// turn, every battle fought, to the ending picture.
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "battle/form2.h"
#include "field/talk_frame.h"
#include "shell/game_state.h"
#include "shell/name_entry.h"
#include "shell/screens.h"
#include "shell/story_form.h"
#include "shell/title_menu.h"
#include "support/test_support.h"
#include "world/form1.h"
#include "world_search.h"

namespace {

void click(QPushButton* b) {
    QVERIFY2(b->isVisible() && b->isEnabled(), qPrintable(b->objectName() + " cannot be pressed"));
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    testing::settle();
}

Qt::Key qtKey(int16_t code) {
    switch (code) {
    case 37: return Qt::Key_Left;
    case 38: return Qt::Key_Up;
    case 39: return Qt::Key_Right;
    default: return Qt::Key_Down;
    }
}

Form1& worldScreen() {
    Form1* w = screens::find<Form1>();
    if (!w) qFatal("the world screen is gone");
    return *w;
}

}  // namespace

class TestPlaythrough : public QObject {
    Q_OBJECT
private slots:
    void init() { testing::cleanWorld(testing::dataDir()); }
    void fromTheTitleToTheEnding();

private:
    int battles_ = 0;
    void fightUntilOver(bool boss);
    void meetBoss(int enemyId);
};

// Attack, then the visible "OK", until the battle screen closes (or the ending opens).
void TestPlaythrough::fightUntilOver(bool boss) {
    if (!boss && screens::find<Form2>()) ++battles_;
    for (int presses = 0; Form2* b = screens::find<Form2>(); ++presses) {
        QVERIFY2(presses < 400, "the battle does not end");
        QVERIFY2(!b->Command6->isVisible(), qPrintable("the hero was beaten by " + GameState.EnemyName));
        if (b->WinBut->isVisible())
            click(b->WinBut);
        else if (b->Command5->isVisible())
            click(b->Command5);
        else
            click(b->Command1);
        if (QTest::currentTestFailed()) return;
    }
}

// Below the boss: face up, Space, "NEXT" through its lines into the battle, and win it.
void TestPlaythrough::meetBoss(int enemyId) {
    QTest::keyClick(&worldScreen(), Qt::Key_Up);  // turns to face it; the boss stops the step
    QCOMPARE(int(GameState.Facing), 1);
    QTest::keyClick(&worldScreen(), Qt::Key_Space);
    TalkFrame* talk = worldScreen().Frame1;
    QVERIFY(talk->isVisible());
    for (int i = 0; i < 5 && !screens::find<Form2>(); ++i) click(talk->StoryNext);
    QVERIFY2(screens::find<Form2>(), "the boss's lines lead into no battle");
    QCOMPARE(int(GameState.EnemyID), enemyId);
    fightUntilOver(true);
}

void TestPlaythrough::fromTheTitleToTheEnding() {
    // The way, found on the maps by the game's own movement before the game starts.
    worldsearch::WorldSearch search;
    search.run();
    const int finalMeeting = search.meetingInTurn(45);
    QVERIFY2(finalMeeting >= 0, "no way to the Shadow Of Hel");
    const std::vector<int> way = search.pathTo(finalMeeting);
    testing::cleanWorld(testing::dataDir());

    // The title, BEGIN, a class, the rich name and its message, OK, the intro.
    MMenu& title = screens::get<MMenu>();
    title.show();
    click(title.BeginBut);
    click(title.SlayerBut);
    CharNFrm& entry = screens::get<CharNFrm>();
    entry.Text1->setText("Tra-Lalah!!");
    click(entry.Command1);
    QCOMPARE(testing::fakeDialogs().messages(), QStringList{"You're a rich man!"});
    QCOMPARE(GameState.HeroName, QString("Rich Man"));
    StoryForm* intro = screens::find<StoryForm>();
    QVERIFY(intro && intro->beginBut->isVisible());
    QTest::keyClick(intro, Qt::Key_Return);
    testing::settle();

    // The Old Man's whole conversation.
    QCOMPARE(GameState.MapPath, QString("Map01.wmp"));
    QCOMPARE(int(GameState.HeroX), 3);
    QCOMPARE(int(GameState.HeroY), 3);
    QTest::keyClick(&worldScreen(), Qt::Key_Space);
    TalkFrame* talk = worldScreen().Frame1;
    QVERIFY(talk->StoryNext->isVisible());
    for (int i = 0; i < 20 && talk->StoryNext->isVisible(); ++i) click(talk->StoryNext);
    QVERIFY(!talk->StoryNext->isVisible());
    QCOMPARE(int(GameState.StoryStep), 10);

    // The walk: each press, every battle it starts, and the hero where the way says.
    for (int place : way) {
        const worldsearch::Step& step = search.steps[place];
        if (step.victory) {
            const int level = search.places[place].level;
            meetBoss(12 + level);
            if (QTest::currentTestFailed()) return;
            QCOMPARE(int(GameState.BossesBeaten), level);
            continue;
        }
        QTest::keyClick(&worldScreen(), qtKey(step.key));
        fightUntilOver(false);
        if (QTest::currentTestFailed()) return;
        const worldsearch::Place& p = search.places[place];
        const QString expected = search.describe(place);
        QVERIFY2(GameState.MapPath == search.maps[p.map] && GameState.HeroX == p.x && GameState.HeroY == p.y,
                 qPrintable(QString("the hero is on %1 %2,%3, not on %4")
                                .arg(GameState.MapPath).arg(int(GameState.HeroX)).arg(int(GameState.HeroY)).arg(expected)));
    }

    // The last boss, and the ending picture.
    meetBoss(16);
    if (QTest::currentTestFailed()) return;
    StoryForm* ending = screens::find<StoryForm>();
    QVERIFY2(ending && ending->WinButton->isVisible(), "no ending screen");
    QVERIFY(!screens::exists<Form1>());
    const QImage win("Win.Jpg");
    QVERIFY(!win.isNull());
    QCOMPARE(ending->backgroundPicture(), win);
    qInfo("%d steps, %d battles on the way", int(way.size()), battles_);
}

QTEST_MAIN(TestPlaythrough)
#include "test_playthrough.moc"
