#pragma once
// The one game-state record: every subsystem reads and writes its fields directly.
#include <QString>

#include "platform/int16.h"

struct GameStateRecord {
    Int16 OldX, OldY;
    Int16 HeroX, HeroY;
    Int16 MapGrid[25][17];  // [column 0..24][row 0..16]
    Int16 Facing;           // 1 up, 2 right, 3 down, 4 left
    QString HeroName;
    Int16 BossesBeaten;
    Int16 HP, MaxHP;
    Int16 ST, STExp, HPExp, MPExp;
    Int16 MagicLevel;
    Int16 GP;
    Int16 StoryStep;
    Int16 Weapon;
    Int16 MP;
    QString MapPath;
    Int16 MaxMP;
    Int16 HeroClass;
    Int16 EncX[22], EncY[22];  // slots 1..21
    Int16 EnemyID;
    Int16 AreaType;
    QString NorthMap, SouthMap, EastMap, WestMap, WarpMap;
    QString MapSpare;
    QString MapMusic;
    QString EnemyName;
    Int16 EnemyHP;
    Int16 Potions, MegaPotions, HolyRelics, LargeRelics, DershanBooks, JusticeHands, TerraRoots, Keys, Resurects;
    QString CurMusic;
};

extern GameStateRecord GameState;

// Back to the state of program start: every number 0, every text empty (tests only; the game
// never resets the record as a whole).
void resetGameState();
