// Space on the world screen: the tile above the hero speaks, heals, sells or opens a conversation.
#include "field/field.h"
#include "field/shop.h"
#include "field/status_texts.h"
#include "field/talk_frame.h"
#include "field/talk_table.h"
#include "shell/game_state.h"
#include "shell/screens.h"
#include "world/form1.h"

namespace {
void say(TalkFrame& talk, const QString& line) {
    talk.show();
    talk.TalkBox->setText(line);
}

void act(Form1& world, const TalkRow& row) {
    TalkFrame& talk = *world.Frame1;
    switch (row.action) {
    case TalkAction::Healer:
        // Equality is the test: an HP above MaxHP counts as wounded and falls to MaxHP.
        if (GameState.HP == GameState.MaxHP) {
            say(talk, QString::fromLatin1(row.otherLine));
        } else {
            say(talk, QString::fromLatin1(row.line));
            GameState.HP = GameState.MaxHP;
        }
        if (GameState.MP != GameState.MaxMP) GameState.MP = GameState.MaxMP;
        break;
    case TalkAction::LockedDoor:
        say(talk, GameState.HeroName + QString::fromLatin1(row.line));
        break;
    case TalkAction::Line:
        say(talk, QString::fromLatin1(row.line));
        break;
    case TalkAction::Shop:
        world.BuyMen->show();
        world.BuyMen->BiGPL->setText(statusText::gp());
        break;
    case TalkAction::OldMan:
        if (GameState.StoryStep == 1) {
            say(talk, QString::fromLatin1(row.line));
            talk.StoryNext->show();
        } else {
            say(talk, QString::fromLatin1(row.otherLine));
            talk.StoryNext->hide();
        }
        break;
    case TalkAction::Boss:
        say(talk, QString::fromLatin1(row.line));
        GameState.StoryStep = row.storyStep;
        talk.StoryNext->show();
        break;
    }
}
}  // namespace

void Interact() {
    if (GameState.Facing != 1) return;
    Form1& world = screens::get<Form1>();
    const int x = GameState.HeroX;
    const int y = GameState.HeroY - 1;
    // A cell outside the grid holds no code, like the unfilled row 0.
    const int code = x >= 0 && x <= 24 && y >= 0 && y <= 16 ? int(GameState.MapGrid[x][y]) : 0;
    world.Frame1->StoryNext->hide();
    // Each code is compared on its own; the cell holds one code, so at most one row acts.
    for (const TalkRow& row : TalkTable)
        if (row.code == code) act(world, row);
}
