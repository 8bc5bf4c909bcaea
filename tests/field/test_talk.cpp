// Acting on the tile above the hero, and the story conversation with "NEXT" and "X".
#include <QTest>

#include "field_suites.h"
#include "field_testing.h"
#include "shell/game_state.h"
#include "support/test_support.h"

using namespace fieldtest;

namespace {
// isHidden() reads the flag set on the button itself, not whether it can be seen on screen. The
// button can therefore count as shown while the frame around it is hidden, and the tests that
// close the frame and still expect "NEXT" rely on that. isVisible() would be false there.
bool nextShown() { return !talk().StoryNext->isHidden(); }
// The same kind of flag for the frame, so the answer does not depend on the window above it being
// on screen.
bool talkShown() { return !talk().isHidden(); }

// The Old Man's opening at a new game, with "NEXT" shown.
void meetTheOldMan() {
    // Step 1 has to be set before Interact(): at steps 0, 4 and 10 the tests below get the Old
    // Man's short line instead, without "NEXT".
    GameState.StoryStep = 1;
    faceTile(39);
    Interact();
}
}  // namespace

// Each test writes GameState, puts a tile code above the hero with faceTile(), calls Interact()
// and then reads the talk, shop and menu frames. Interact() chooses the first line and sets
// whether "NEXT" is shown. A click on "NEXT" raises StoryStep by one and shows the line of the new
// step, or sets EnemyID where an exchange ends in battle. The order matters: the step and the tile
// must be in place before Interact(), and Interact() must come before the clicks.
class TestTalk : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each data row, so no row
    // starts with the step, tile or frames of the one before.
    void init() {
        cleanWorld();
        // The hero's own lines are built from this name, as in "Ayla: This door is locked.", so
        // the expected texts depend on it.
        GameState.HeroName = "Ayla";
    }

    void talkFrameLayout() {
        TalkFrame& t = talk();
        // The numbers are x, y, width and height. The text ends at 8 + 673 = 681, before "NEXT"
        // starts at 688. "X" and "NEXT" share a right edge, 712 + 17 = 688 + 41 = 729, and "X"
        // ends at 16 + 17 = 33, above the top of "NEXT" at 40.
        QCOMPARE(t.TalkBox->geometry(), QRect(8, 16, 673, 57));
        QVERIFY(t.TalkBox->font().bold());
        // pointSizeF() gives -1 for a font sized in pixels, so this also requires a size set in
        // points.
        QCOMPARE(t.TalkBox->font().pointSizeF(), 9.75);
        QCOMPARE(t.StoryNext->text(), QString("NEXT"));
        QCOMPARE(t.StoryNext->geometry(), QRect(688, 40, 41, 25));
        // The parts carry their own flags: in a fresh frame "NEXT" is hidden until a conversation
        // shows it, while "X" and the text are ready as soon as the frame appears.
        QVERIFY(t.StoryNext->isHidden());
        QCOMPARE(t.CloseTalk->text(), QString("X"));
        QCOMPARE(t.CloseTalk->geometry(), QRect(712, 16, 17, 17));
        QVERIFY(!t.CloseTalk->isHidden());
        QVERIFY(!t.TalkBox->isHidden());
    }

    // One row for each tile code and story step. The values of a row must follow the order and
    // types of the columns declared here, since interact() fetches them by name and type.
    void interact_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("storyStep");
        QTest::addColumn<QString>("line");  // null: the talk frame stays hidden
        QTest::addColumn<bool>("next");
        // Equal to storyStep except for the bosses, who write a step of their own.
        QTest::addColumn<int>("stepAfter");
        QTest::addColumn<bool>("shopOpen");
        QTest::newRow("locked door") << 22 << 1 << "Ayla: This door is locked." << false << 1 << false;
        QTest::newRow("pristess in training") << 34 << 1 << "Pristess in Trainning: Hi! I'm here to learn how to be a pristess." << false << 1 << false;
        QTest::newRow("girl") << 33 << 1 << "Girl: The Undead are rising against the city of Jer. I hope my brother is safe..." << false << 1 << false;
        // QString() is null, which is different from an empty text; interact() uses isNull() to
        // tell that no talk is expected. This code opens the shop instead.
        QTest::newRow("shop counter") << 13 << 1 << QString() << false << 1 << true;
        QTest::newRow("Celina") << 37 << 1 << "Celina: Sorry about my mother. She's always like this. If you are looking for the star child, he's in the orphantage cellar." << false << 1 << false;
        QTest::newRow("fat man") << 38 << 1 << "Fat Man: The Undead and monsters are everywhere! Only the very brave and the very thick are out!" << false << 1 << false;
        QTest::newRow("man with the staff") << 8 << 1 << "Orwen: Many say that the key to the Fist of Hel's downfall is in the north mountains. Try the witches." << false << 1 << false;
        QTest::newRow("witch") << 10 << 1 << "Witch: Double, double, toil and trouble, not to mention Cold and forsaken." << false << 1 << false;
        QTest::newRow("Old Man, new game") << 39 << 1 << "Old Man: So your awake now. You've been out for ten days. How are you feeling?" << true << 1 << false;
        // The opening belongs to step 1 alone among the steps tried: a later step (10) and an
        // earlier one (0) both give this line and leave the step as it was.
        QTest::newRow("Old Man, later") << 39 << 10 << "Old Man: Must be nice being young." << false << 10 << false;
        QTest::newRow("Old Man, step 0") << 39 << 0 << "Old Man: Must be nice being young." << false << 0 << false;
        QTest::newRow("man 1") << 40 << 1 << "Man: Wow. You must be really brave, fighting all those monsters. That's blood right?" << false << 1 << false;
        QTest::newRow("man 2") << 41 << 1 << "Man: Thank the Creator you found us! We've been couped up for days!" << false << 1 << false;
        // The four boss rows start below the step they end on: Black Hawk takes the story from 1
        // to 10, the Undead Lord from 10 to 13, and so on in threes. The step after is thus set by
        // the boss, not counted up from the step before.
        QTest::newRow("Black Hawk") << 42 << 1 << "Black Hawk: What the blood do you want?" << true << 10 << false;
        QTest::newRow("Undead Lord") << 43 << 10 << "Undead Lord: Well, well, well. It's a soon to be Undead." << true << 13 << false;
        QTest::newRow("Hel's Fist") << 44 << 13 << "Hel's Fist: You have fought well, but your fight ends now." << true << 16 << false;
        QTest::newRow("Shadow Of Hel") << 45 << 16 << "Shadow Of Hel: Hmm. This child has come so far. It seems a shame to kill it." << true << 19 << false;
        // From here on the codes have nothing to say: the frame stays hidden and no shop opens,
        // but "NEXT" must still end up hidden.
        QTest::newRow("grass") << 1 << 1 << QString() << false << 1 << false;
        QTest::newRow("nothing, row 0") << 0 << 1 << QString() << false << 1 << false;
        QTest::newRow("counter end 11") << 11 << 1 << QString() << false << 1 << false;
        QTest::newRow("counter end 12") << 12 << 1 << QString() << false << 1 << false;
        QTest::newRow("floor of a beaten boss") << 20 << 1 << QString() << false << 1 << false;
        QTest::newRow("code 36") << 36 << 1 << QString() << false << 1 << false;
        QTest::newRow("warp") << 9 << 1 << QString() << false << 1 << false;
    }
    void interact() {
        QFETCH(int, code);
        QFETCH(int, storyStep);
        QFETCH(QString, line);
        QFETCH(bool, next);
        QFETCH(int, stepAfter);
        QFETCH(bool, shopOpen);
        GameState.StoryStep = storyStep;
        // HP and MP are below their maxima and the values differ from one another, so a stray
        // heal, a used key or a payment would show in the comparison at the end.
        GameState.HP = 7;
        GameState.MaxHP = 60;
        GameState.MP = 3;
        GameState.MaxMP = 40;
        GameState.Keys = 2;
        GameState.GP = 321;
        // Without this the rows that expect no "NEXT" would pass even if Interact() never hid it.
        talk().StoryNext->show();  // a conversation in progress
        faceTile(code);
        Interact();
        QCOMPARE(talkShown(), !line.isNull());
        // The text is compared only when a line is expected; for a silent tile the hidden frame is
        // the whole result.
        if (!line.isNull()) QCOMPARE(talk().TalkBox->text(), line);
        QCOMPARE(nextShown(), next);
        // The cast gives both sides of QCOMPARE the type int.
        QCOMPARE(int(GameState.StoryStep), stepAfter);
        QCOMPARE(!shop().isHidden(), shopOpen);
        if (shopOpen) QCOMPARE(shop().BiGPL->text(), QString("GP: 321"));
        // Only the healer heals, and the door keeps its keys.
        QCOMPARE((QList<int>{GameState.HP, GameState.MP, GameState.Keys, GameState.GP}), (QList<int>{7, 3, 2, 321}));
        // The grid is indexed by column, then row: the hero is at [5][5] and the tile above at
        // [5][4]. Acting leaves the code in place, the locked door's included, so the same tile
        // can be acted on again.
        QCOMPARE(int(GameState.MapGrid[5][4]), code);
        QVERIFY(menu().isHidden());
    }

    void spaceActs() {
        GameState.StoryStep = 1;
        faceTile(39);
        // The key is sent straight to the world widget, so the test needs no keyboard focus. It
        // must lead to the same opening as a direct call of Interact().
        QTest::keyClick(&world(), Qt::Key_Space);
        QVERIFY(talkShown());
        QVERIFY(nextShown());
        QCOMPARE(talk().TalkBox->text(), QString("Old Man: So your awake now. You've been out for ten days. How are you feeling?"));
    }

    // HP alone picks the line, while HP and MP are both set to their maxima whichever line is
    // spoken. With HP 60 of 60 and MP 1 of 80, MP becomes 80 but the Pristess only says good
    // morning.
    void healer_data() {
        QTest::addColumn<QList<int>>("before");  // HP MaxHP MP MaxMP
        QTest::addColumn<QList<int>>("after");
        QTest::addColumn<QString>("line");
        const QString morning = "Pristess: Good morning my child. Remeber to pray to the Creator.";
        const QString healed = "Pristess: Your wounds have been healed.";
        QTest::newRow("wounded") << QList<int>{10, 60, 80, 80} << QList<int>{60, 60, 80, 80} << healed;
        QTest::newRow("wounded, MP low") << QList<int>{10, 60, 1, 80} << QList<int>{60, 60, 80, 80} << healed;
        QTest::newRow("full HP, MP low") << QList<int>{60, 60, 1, 80} << QList<int>{60, 60, 80, 80} << morning;
        QTest::newRow("all full") << QList<int>{60, 60, 80, 80} << QList<int>{60, 60, 80, 80} << morning;
        // The test is for a difference from MaxHP, not for less: 90 of 50 counts as wounded and
        // comes down to 50.
        QTest::newRow("HP above MaxHP") << QList<int>{90, 50, 20, 20} << QList<int>{50, 50, 20, 20} << healed;
        // Too much MP is brought down as well, 30 to 20, but does not change the line.
        QTest::newRow("MP above MaxMP") << QList<int>{50, 50, 30, 20} << QList<int>{50, 50, 20, 20} << morning;
    }
    void healer() {
        QFETCH(QList<int>, before);
        QFETCH(QList<int>, after);
        QFETCH(QString, line);
        GameState.HP = before[0];
        GameState.MaxHP = before[1];
        GameState.MP = before[2];
        GameState.MaxMP = before[3];
        // Fills the menu's labels with the values from before the visit, so that the copy taken
        // next can show whether healing redraws them.
        ShowStatus();
        const QString hpl = menu().HPL->text();
        faceTile(35);
        Interact();
        QVERIFY(talkShown());
        QCOMPARE(talk().TalkBox->text(), line);
        // The extra parentheses keep the commas of the list from being read as separate macro
        // arguments.
        QCOMPARE((QList<int>{GameState.HP, GameState.MaxHP, GameState.MP, GameState.MaxMP}), after);
        QCOMPARE(menu().HPL->text(), hpl);  // shown at the next ShowStatus
    }

    // Facing 1, up, is the one left out, because it is the one that acts.
    void facingOtherThanUp_data() {
        QTest::addColumn<int>("facing");
        QTest::newRow("right") << 2;
        QTest::newRow("down") << 3;
        QTest::newRow("left") << 4;
        QTest::newRow("none yet") << 0;
    }
    void facingOtherThanUp() {
        QFETCH(int, facing);
        // Leaves "NEXT" shown inside a hidden frame. Interact() hides "NEXT" for a tile without a
        // conversation, so finding it still shown afterwards proves that a wrong facing stops the
        // call before it gets that far.
        meetTheOldMan();
        CloseTalkFrame();
        // People on every side of the hero.
        GameState.MapGrid[5][4] = 35;
        // Each neighbour would leave its own trace if it were used: 35 would raise HP from 1 to
        // 60, 38 would show a line, 42 would set the step to 10 and 13 would open the shop.
        GameState.MapGrid[6][5] = 38;
        GameState.MapGrid[5][6] = 42;
        GameState.MapGrid[4][5] = 13;
        GameState.HP = 1;
        GameState.MaxHP = 60;
        // Must come after meetTheOldMan(), which needs the hero to face up.
        GameState.Facing = facing;
        Interact();
        QVERIFY(!talkShown());
        QVERIFY(nextShown());  // "NEXT" keeps its state
        QVERIFY(shop().isHidden());
        QCOMPARE(int(GameState.HP), 1);
        QCOMPARE(int(GameState.StoryStep), 1);
    }

    // The gold label is written at each opening. A label filled once would still read "GP: 5" on
    // the second visit.
    void theShopShowsTheGoldOfTheMoment() {
        GameState.GP = 5;
        faceTile(13);
        Interact();
        QCOMPARE(shop().BiGPL->text(), QString("GP: 5"));
        shop().Command8->click();
        GameState.GP = 1234;
        // No new faceTile() is needed, since code 13 is still above the hero.
        Interact();
        QCOMPARE(shop().BiGPL->text(), QString("GP: 1234"));
        QVERIFY(!talkShown());
    }

    void theOldMansConversation_data() {
        QTest::addColumn<QString>("name");
        // Entry i belongs to step i + 2, because step 1 is the opening. The hero speaks at the
        // even steps and the Old Man at the odd ones, up to the goodbye at step 10.
        QTest::addColumn<QStringList>("lines");  // steps 2..10
        const QStringList old{
            "Old Man: Aye. Thats what the prists and pristessess said. You appear to be the only survior of an attack on your village, made by Hel's Fist's army.",
            "Old Man: Hel's fist is a monster, from another world. He just walked into the kingdom and took over. He's taken to attacking villages, to create Undead form the bodies of the villagers.",
            "Old Man: I know it's hard to belive, but it's true. Our only hope is to pray for salvation form the Star-Child!",
            "Old Man: No one knows who or where he is. All that is known is that he alone can save the kingdom from this evil."};
        // Without a name the hero's lines start with a bare ": "; no other name takes its place.
        for (const QString& name : {QString("Ayla"), QString()}) {
            QTest::newRow(name.isEmpty() ? "no name" : "Ayla")
                << name
                << QStringList{name + ": I'm fine, but I can't remember anything.", old[0],
                               name + ": Who's Hel's Fist? Why did it attack my village?", old[1], name + ": .....",
                               old[2], name + ": ..... Star Child?", old[3], name + ": ..... Goodbye."};
        }
    }
    void theOldMansConversation() {
        QFETCH(QString, name);
        QFETCH(QStringList, lines);
        GameState.HeroName = name;
        // Zero here and zero at the end show that this conversation, unlike a boss's, does not
        // lead to a battle.
        GameState.EnemyID = 0;
        meetTheOldMan();
        QVERIFY(nextShown());
        // "NEXT" must be there before each click, the one to the goodbye included: i = 0 goes from
        // step 1 to 2, and i = 8 from step 9 to 10.
        for (int i = 0; i < lines.size(); ++i) {
            QVERIFY(nextShown());
            talk().StoryNext->click();
            QCOMPARE(int(GameState.StoryStep), i + 2);
            QVERIFY(talkShown());
            QCOMPARE(talk().TalkBox->text(), lines[i]);
        }
        // The goodbye leaves only "X".
        QVERIFY(!nextShown());
        QVERIFY(!talk().CloseTalk->isHidden());
        QCOMPARE(int(GameState.EnemyID), 0);
        // From now on the Old Man has his other line.
        Interact();
        QCOMPARE(talk().TalkBox->text(), QString("Old Man: Must be nice being young."));
        QVERIFY(!nextShown());
        QCOMPARE(int(GameState.StoryStep), 10);
    }

    // A boss takes four steps: the opening, two lines and the battle. Black Hawk opens at 10,
    // speaks at 11 and 12 and fights at 13, which is also the step the Undead Lord opens with.
    void aBossExchange_data() {
        QTest::addColumn<int>("tile");
        QTest::addColumn<int>("storyStep");  // before meeting the boss
        QTest::addColumn<QStringList>("lines");  // the opening and the two lines after it
        QTest::addColumn<int>("battleStep");
        QTest::addColumn<int>("enemy");
        QTest::newRow("Black Hawk") << 42 << 10
            << QStringList{"Black Hawk: What the blood do you want?",
                           "Ayla: I want to get by. Now move it before you make me kill you like I killed your brothers.",
                           "Black Hawk: WHAT!?!?!?! I'll KILL YOU!!!!"}
            << 13 << 13;
        QTest::newRow("Undead Lord") << 43 << 13
            << QStringList{"Undead Lord: Well, well, well. It's a soon to be Undead.",
                           "Ayla: Your going to pay for the deaths of all these people.",
                           "Undead Lord: Why? You destroyed their bodies!"}
            << 16 << 14;
        QTest::newRow("Hel's Fist") << 44 << 16
            << QStringList{"Hel's Fist: You have fought well, but your fight ends now.",
                           "Ayla: You killed my village, lead the Undead to Jer. I am the judge, and I condem you to decapitation!",
                           "Hel's Fist: WHAT!?!?!?! I'll KILL YOU!!!!"}
            << 19 << 15;
        QTest::newRow("Shadow Of Hel") << 45 << 19
            << QStringList{"Shadow Of Hel: Hmm. This child has come so far. It seems a shame to kill it.",
                           "Ayla: What in Hel are you?", "Shadow Of Hel: I'm Hel's assasin."}
            << 22 << 16;
        // A boss sets the step of its own exchange, whatever the story's step was.
        QTest::newRow("Shadow Of Hel met early") << 45 << 1
            << QStringList{"Shadow Of Hel: Hmm. This child has come so far. It seems a shame to kill it.",
                           "Ayla: What in Hel are you?", "Shadow Of Hel: I'm Hel's assasin."}
            << 22 << 16;
    }
    void aBossExchange() {
        QFETCH(int, tile);
        QFETCH(int, storyStep);
        QFETCH(QStringList, lines);
        QFETCH(int, battleStep);
        QFETCH(int, enemy);
        GameState.StoryStep = storyStep;
        // Cleared so that the moment the enemy is set can be seen: it must stay 0 through both
        // lines and change only with the third click.
        GameState.EnemyID = 0;
        faceTile(tile);
        Interact();
        QCOMPARE(talk().TalkBox->text(), lines[0]);
        // The opening is three clicks before the battle: 13 - 3 = 10 for Black Hawk, and 22 - 3 =
        // 19 for the Shadow Of Hel, even when met at step 1.
        QCOMPARE(int(GameState.StoryStep), battleStep - 3);
        for (int i = 1; i < 3; ++i) {
            QVERIFY(nextShown());
            talk().StoryNext->click();
            QCOMPARE(talk().TalkBox->text(), lines[i]);
            QCOMPARE(int(GameState.EnemyID), 0);
        }
        // The third click brings no new line. It moves to the battle's step, sets the enemy and
        // hides "NEXT", so the exchange cannot be clicked any further.
        talk().StoryNext->click();
        QCOMPARE(int(GameState.StoryStep), battleStep);
        QCOMPARE(int(GameState.EnemyID), enemy);
        QVERIFY(!nextShown());
        // The speaker's last line stays beneath the battle.
        QVERIFY(talkShown());
        QCOMPARE(talk().TalkBox->text(), lines[2]);
    }

    // A boss writes the opening step at each Interact(), so breaking off costs nothing: the step
    // goes 13, 14, back to 13, and the lines come again from the first. The Old Man does not
    // restart this way.
    void aBossTileAgainStartsItsExchangeAgain() {
        GameState.StoryStep = 13;
        faceTile(43);
        Interact();
        talk().StoryNext->click();
        QCOMPARE(int(GameState.StoryStep), 14);
        Interact();
        QCOMPARE(int(GameState.StoryStep), 13);
        QCOMPARE(talk().TalkBox->text(), QString("Undead Lord: Well, well, well. It's a soon to be Undead."));
        QVERIFY(nextShown());
        talk().StoryNext->click();
        QCOMPARE(talk().TalkBox->text(), QString("Ayla: Your going to pay for the deaths of all these people."));
    }

    void closeTalkInTheMiddle() {
        meetTheOldMan();
        for (int i = 0; i < 3; ++i) talk().StoryNext->click();
        QCOMPARE(int(GameState.StoryStep), 4);
        // "X" hides the frame and empties the text but keeps the step, here 1 + 3 clicks = 4.
        // Since 4 is not 1, the next Interact() gives the short line and steps 5 to 10 are not
        // taken up again.
        talk().CloseTalk->click();
        QVERIFY(!talkShown());
        QCOMPARE(talk().TalkBox->text(), QString());
        QCOMPARE(int(GameState.StoryStep), 4);
        // "NEXT" is not touched; it went with its frame, and the Old Man does not pick the talk up.
        QVERIFY(nextShown());
        Interact();
        QCOMPARE(talk().TalkBox->text(), QString("Old Man: Must be nice being young."));
        QVERIFY(!nextShown());
        QCOMPARE(int(GameState.StoryStep), 4);
    }

    void anotherTileInTheMiddleStopsTheTalk() {
        meetTheOldMan();
        talk().StoryNext->click();
        // Only the code changes; the hero still faces up, so Interact() acts on a tile that has
        // nothing to say.
        GameState.MapGrid[5][4] = 1;
        Interact();
        QVERIFY(!nextShown());
        // Interact() hides "NEXT" here but neither closes an open frame nor clears its text. The
        // hero's last line stays, and the step stays at 2.
        QVERIFY(talkShown());
        QCOMPARE(talk().TalkBox->text(), QString("Ayla: I'm fine, but I can't remember anything."));
        QCOMPARE(int(GameState.StoryStep), 2);
    }

    // The click still counts the step up when there is nothing to show for it: 22 becomes 23, 500
    // becomes 501 and -5 becomes -4.
    void aStepWithoutARow_data() {
        QTest::addColumn<int>("storyStep");
        QTest::newRow("past the last") << 22;
        QTest::newRow("far past") << 500;
        QTest::newRow("before the first") << -5;
        // 32767 is the largest 16-bit signed number. The step has to stay there rather than wrap
        // round to -32768.
        QTest::newRow("at the top of the range") << 32767;
    }
    void aStepWithoutARow() {
        QFETCH(int, storyStep);
        meetTheOldMan();
        // Set after meetTheOldMan(), which would otherwise put the step back to 1.
        GameState.StoryStep = storyStep;
        // Not zero, so that clearing the enemy would be noticed as well as setting one.
        GameState.EnemyID = 3;
        talk().StoryNext->click();
        // The sum is made in int, so 32767 + 1 is 32768 and min() brings it back to 32767.
        QCOMPARE(int(GameState.StoryStep), std::min(storyStep + 1, 32767));
        QCOMPARE(talk().TalkBox->text(), QString("Old Man: So your awake now. You've been out for ten days. How are you feeling?"));
        QVERIFY(nextShown());
        QVERIFY(talkShown());
        QCOMPARE(int(GameState.EnemyID), 3);
    }
};

// The caller owns the suite; it is created without a parent, so nothing else deletes it.
std::unique_ptr<QObject> makeTalkTests() { return std::make_unique<TestTalk>(); }
#include "test_talk.moc"
