#pragma once
// The game shell's operations that other parts of the game call.

// A class hot spot on the title: the preset of class 1, 2 or 3, then the name entry.
void ChooseClass(int heroClass);
// The name entry's OK.
void ConfirmName();
// The story picture screens.
void ShowIntro();
void ShowEnding();
void LeaveIntro();
// The title's BACK TO GAME: shows the world screen, creating it when it does not exist.
void ReturnToWorld();
// BACK TO GAME is offered on the title while the world screen exists.
void offerBackToGame(bool offered);
// Back to the title, after a defeat or the world menu's Quit: its music, the title in front, the
// battle and world screens closed, no BACK TO GAME, and the keyboard on the title.
void ReturnToTitle();
