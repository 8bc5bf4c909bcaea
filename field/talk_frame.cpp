/*
 * Builds the talk frame and moves its conversation through the story table. GameState.StoryStep
 * keeps the place between clicks, so what "NEXT" does depends on that number and not on the text
 * on show. A click either writes a line into TalkBox or starts a battle, and both functions reach
 * the frame through the world form's Frame1.
 */
#include "field/talk_frame.h"

#include "battle/battle.h"
#include "field/story_script.h"
#include "shell/game_state.h"
#include "shell/screens.h"
#include "shell/ui.h"
#include "world/form1.h"

TalkFrame::TalkFrame(QWidget* parent) : QFrame(parent) {
    setObjectName("Frame1");
    setGeometry(32, 488, 737, 81);
    setFrameShape(QFrame::NoFrame);
    paintBlack(this);
    TalkBox = label(this, "TalkBox", {}, {8, 16, 673, 57});
    TalkBox->setFont(msSansSerif(9.75, true));
    StoryNext = button(this, "StoryNext", "NEXT", {688, 40, 41, 25});
    StoryNext->hide();
    CloseTalk = button(this, "CloseTalk", "X", {712, 16, 17, 17});
    connect(StoryNext, &QPushButton::clicked, this, [] { AdvanceStory(); });
    connect(CloseTalk, &QPushButton::clicked, this, [] { CloseTalkFrame(); });
    hide();
}

void AdvanceStory() {
    // The step moves before the lookup: a stored 10 shows row 11. A step without a row leaves the
    // frame as it is.
    GameState.StoryStep += 1;
    const StoryRow* row = findStoryRow(GameState.StoryStep);
    if (!row) return;
    TalkFrame& talk = *screens::get<Form1>().Frame1;
    switch (row->kind) {
    case StoryKind::Hero:
        talk.show();
        talk.TalkBox->setText(GameState.HeroName + QString::fromLatin1(row->text));
        if (row->lastLine) talk.StoryNext->hide();
        break;
    case StoryKind::Speaker:
        talk.show();
        talk.TalkBox->setText(QString::fromLatin1(row->text));
        break;
    case StoryKind::Battle:
        // The speaker's last line stays in the frame beneath the battle screen.
        talk.StoryNext->hide();
        GameState.EnemyID = row->enemyId;
        StartBattle();
        break;
    }
}

void CloseTalkFrame() {
    TalkFrame& talk = *screens::get<Form1>().Frame1;
    talk.hide();
    talk.TalkBox->clear();
}
