#pragma once
// The texts of the world screen's value labels: a prefix, the value, and "/" and the maximum
// where there is one. The status menu, the world forms of items and spells and the shop all
// write them through these, so each prefix exists once (the prefixes are also the labels'
// design captions).
#include <QString>

#include "shell/game_state.h"

namespace statusText {

inline constexpr const char* kHP = "HP: ";
inline constexpr const char* kMP = "MP: ";
inline constexpr const char* kST = "ST: ";
inline constexpr const char* kGP = "GP: ";
inline constexpr const char* kHPExp = "HP Exp: ";
inline constexpr const char* kMPExp = "MP Exp: ";
inline constexpr const char* kSTExp = "ST Exp: ";

inline QString value(const char* prefix, int v) { return QString::fromLatin1(prefix) + QString::number(v); }
inline QString ofMax(const char* prefix, int v, int max) { return value(prefix, v) + '/' + QString::number(max); }

// "HP: 60/60"; a Mega Potion passes its own prefix.
inline QString hp(const char* prefix = kHP) { return ofMax(prefix, GameState.HP, GameState.MaxHP); }
inline QString mp(const char* prefix = kMP) { return ofMax(prefix, GameState.MP, GameState.MaxMP); }
inline QString st() { return value(kST, GameState.ST); }
inline QString gp() { return value(kGP, GameState.GP); }
inline QString hpExp() { return value(kHPExp, GameState.HPExp); }
inline QString mpExp() { return value(kMPExp, GameState.MPExp); }
inline QString stExp() { return value(kSTExp, GameState.STExp); }

}  // namespace statusText
