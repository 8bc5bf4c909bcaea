#pragma once
// Shared steps of the field menu's tests.
#include <QString>

#include "field/field.h"
#include "field/shop.h"
#include "field/status_menu.h"
#include "field/talk_frame.h"
#include "world/form1.h"

namespace fieldtest {

// A clean world with a new world screen, in which music files are never missing (so message
// boxes are the game's own).
void cleanWorld();

Form1& world();
StatusMenu& menu();
ShopFrame& shop();
TalkFrame& talk();

// A hero made as the player makes one: a class on the title, then a name at the name entry
// (a hidden name gives its own hero).
void makeHero(int heroClass, const QString& name);

// The hero on column 5, row 5, facing up towards a tile of that code.
void faceTile(int code);

}  // namespace fieldtest
