#pragma once
// The story conversation, one row per step that "NEXT" can reach. The Old Man's talk runs from
// step 1 (his opening line, said by Interact) to 10; each boss's tile sets the step before its
// own rows, which end in its battle.
#include <array>
#include <cstdint>

enum class StoryKind {
    Hero,     // HeroName followed by text
    Speaker,  // text, which names its speaker
    Battle,   // the battle against enemyId
};

struct StoryRow {
    int16_t step;
    StoryKind kind;
    const char* text;
    int16_t enemyId;
    bool lastLine;  // "NEXT" goes after this line: the conversation is over
};

inline constexpr std::array<StoryRow, 21> StoryScript{{
    {2, StoryKind::Hero, ": I'm fine, but I can't remember anything.", 0, false},
    {3, StoryKind::Speaker,
     "Old Man: Aye. Thats what the prists and pristessess said. You appear to be the only survior of an attack on "
     "your village, made by Hel's Fist's army.",
     0, false},
    {4, StoryKind::Hero, ": Who's Hel's Fist? Why did it attack my village?", 0, false},
    {5, StoryKind::Speaker,
     "Old Man: Hel's fist is a monster, from another world. He just walked into the kingdom and took over. He's "
     "taken to attacking villages, to create Undead form the bodies of the villagers.",
     0, false},
    {6, StoryKind::Hero, ": .....", 0, false},
    {7, StoryKind::Speaker,
     "Old Man: I know it's hard to belive, but it's true. Our only hope is to pray for salvation form the "
     "Star-Child!",
     0, false},
    {8, StoryKind::Hero, ": ..... Star Child?", 0, false},
    {9, StoryKind::Speaker,
     "Old Man: No one knows who or where he is. All that is known is that he alone can save the kingdom from this "
     "evil.",
     0, false},
    {10, StoryKind::Hero, ": ..... Goodbye.", 0, true},
    {11, StoryKind::Hero,
     ": I want to get by. Now move it before you make me kill you like I killed your brothers.", 0, false},
    {12, StoryKind::Speaker, "Black Hawk: WHAT!?!?!?! I'll KILL YOU!!!!", 0, false},
    {13, StoryKind::Battle, nullptr, 13, false},
    {14, StoryKind::Hero, ": Your going to pay for the deaths of all these people.", 0, false},
    {15, StoryKind::Speaker, "Undead Lord: Why? You destroyed their bodies!", 0, false},
    {16, StoryKind::Battle, nullptr, 14, false},
    {17, StoryKind::Hero,
     ": You killed my village, lead the Undead to Jer. I am the judge, and I condem you to decapitation!", 0, false},
    {18, StoryKind::Speaker, "Hel's Fist: WHAT!?!?!?! I'll KILL YOU!!!!", 0, false},
    {19, StoryKind::Battle, nullptr, 15, false},
    {20, StoryKind::Hero, ": What in Hel are you?", 0, false},
    {21, StoryKind::Speaker, "Shadow Of Hel: I'm Hel's assasin.", 0, false},
    {22, StoryKind::Battle, nullptr, 16, false},
}};

// The row of a step, or nullptr.
constexpr const StoryRow* findStoryRow(int step) {
    for (const StoryRow& row : StoryScript)
        if (row.step == step) return &row;
    return nullptr;
}
