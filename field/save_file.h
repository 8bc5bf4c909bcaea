#pragma once
// Save files: the hero's record as 16 lines of print zones, in the order of SaveFile.
#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

#include "shell/game_state.h"

struct SaveField {
    const char* what;  // how a message names the value
    Int16 GameStateRecord::*number;  // nullptr for a text
    QString GameStateRecord::*text;  // nullptr for a number
    bool endsLine;
};

inline constexpr std::array<SaveField, 27> SaveFile{{
    {"the hero's name", nullptr, &GameStateRecord::HeroName, true},
    {"the class", &GameStateRecord::HeroClass, nullptr, false},
    {"the story step", &GameStateRecord::StoryStep, nullptr, false},
    {"the bosses beaten", &GameStateRecord::BossesBeaten, nullptr, true},
    {"the hero's column", &GameStateRecord::HeroX, nullptr, false},
    {"the hero's row", &GameStateRecord::HeroY, nullptr, false},
    {"the map's file name", nullptr, &GameStateRecord::MapPath, true},
    {"HP", &GameStateRecord::HP, nullptr, false},
    {"the maximum HP", &GameStateRecord::MaxHP, nullptr, false},
    {"the HP experience", &GameStateRecord::HPExp, nullptr, true},
    {"MP", &GameStateRecord::MP, nullptr, false},
    {"the maximum MP", &GameStateRecord::MaxMP, nullptr, false},
    {"the MP experience", &GameStateRecord::MPExp, nullptr, false},
    {"the magic level", &GameStateRecord::MagicLevel, nullptr, true},
    {"ST", &GameStateRecord::ST, nullptr, false},
    {"the ST experience", &GameStateRecord::STExp, nullptr, true},
    {"the gold", &GameStateRecord::GP, nullptr, false},
    {"the weapon", &GameStateRecord::Weapon, nullptr, true},
    {"the potions", &GameStateRecord::Potions, nullptr, true},
    {"the holy relics", &GameStateRecord::HolyRelics, nullptr, true},
    {"the terra roots", &GameStateRecord::TerraRoots, nullptr, true},
    {"the mega potions", &GameStateRecord::MegaPotions, nullptr, true},
    {"the large relics", &GameStateRecord::LargeRelics, nullptr, true},
    {"the hands of justice", &GameStateRecord::JusticeHands, nullptr, true},
    {"the books of Dershan", &GameStateRecord::DershanBooks, nullptr, true},
    {"the keys", &GameStateRecord::Keys, nullptr, true},
    {"the resurects", &GameStateRecord::Resurects, nullptr, true},
}};

// The filters the save and open dialogs offer: the game's own first, then every file, since a
// save is named freely and gets no extension of its own.
inline const QString kSaveFilter = QStringLiteral("VELK Save (*.VKS) | *.VKS|All files (*)|*");

// The file for the current GameState. A text that the plain form would cut or change is put in
// double quotes; one that no form carries back gives nothing, and why.
std::optional<QByteArray> saveFileBytes(QString* why = nullptr);

// The 27 values of a save file on a copy of the current GameState, all checked before any is
// used; nothing, and why, when the file cannot be opened or does not hold a sound record.
// (Loading also refuses a save whose map cannot be read.)
std::optional<GameStateRecord> readSaveFile(const QString& path, QString* why = nullptr);

// Copies the 27 values of a save file from one record into GameState.
void applySavedValues(const GameStateRecord& saved);

// The world menu's "&Save Game" and "&Load Game".
void SaveGame();
void LoadGame();
