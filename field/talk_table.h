#pragma once
// What the tile above the hero does when Space is pressed, in the order the codes are tested.
#include <array>
#include <cstdint>

enum class TalkAction {
    Healer,      // refills HP and MP: line when wounded, otherLine when HP is full
    LockedDoor,  // HeroName followed by line
    Line,        // says line
    Shop,        // opens the shop; no line
    OldMan,      // line and "NEXT" at a new game, otherLine once the story has begun
    Boss,        // says line, sets StoryStep to storyStep and shows "NEXT"
};

struct TalkRow {
    int16_t code;  // the tile code
    TalkAction action;
    const char* line;
    const char* otherLine;
    int16_t storyStep;
};

inline constexpr std::array<TalkRow, 16> TalkTable{{
    {35, TalkAction::Healer, "Pristess: Your wounds have been healed.",
     "Pristess: Good morning my child. Remeber to pray to the Creator.", 0},
    {22, TalkAction::LockedDoor, ": This door is locked.", nullptr, 0},
    {34, TalkAction::Line, "Pristess in Trainning: Hi! I'm here to learn how to be a pristess.", nullptr, 0},
    {33, TalkAction::Line, "Girl: The Undead are rising against the city of Jer. I hope my brother is safe...",
     nullptr, 0},
    {13, TalkAction::Shop, nullptr, nullptr, 0},
    {37, TalkAction::Line,
     "Celina: Sorry about my mother. She's always like this. If you are looking for the star child, he's in the "
     "orphantage cellar.",
     nullptr, 0},
    {38, TalkAction::Line,
     "Fat Man: The Undead and monsters are everywhere! Only the very brave and the very thick are out!", nullptr, 0},
    // The man with the staff.
    {8, TalkAction::Line,
     "Orwen: Many say that the key to the Fist of Hel's downfall is in the north mountains. Try the witches.",
     nullptr, 0},
    {10, TalkAction::Line, "Witch: Double, double, toil and trouble, not to mention Cold and forsaken.", nullptr, 0},
    {39, TalkAction::OldMan, "Old Man: So your awake now. You've been out for ten days. How are you feeling?",
     "Old Man: Must be nice being young.", 0},
    {40, TalkAction::Line, "Man: Wow. You must be really brave, fighting all those monsters. That's blood right?",
     nullptr, 0},
    {41, TalkAction::Line, "Man: Thank the Creator you found us! We've been couped up for days!", nullptr, 0},
    {42, TalkAction::Boss, "Black Hawk: What the blood do you want?", nullptr, 10},
    {43, TalkAction::Boss, "Undead Lord: Well, well, well. It's a soon to be Undead.", nullptr, 13},
    {44, TalkAction::Boss, "Hel's Fist: You have fought well, but your fight ends now.", nullptr, 16},
    {45, TalkAction::Boss, "Shadow Of Hel: Hmm. This child has come so far. It seems a shame to kill it.", nullptr,
     19},
}};
