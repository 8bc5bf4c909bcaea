#pragma once
// The field menu's operations that other parts of the game call.
class Form1;

// Creates the status menu, the shop and the talk frame on a new world screen.
void attachFieldFrames(Form1& world);

// Esc or Enter on the world screen: fills the status panel and shows the menu.
void ShowStatus();
// Space on the world screen: acts on the tile above the hero.
void Interact();
// The title's LOAD SAVED.
void LoadGameFromTitle();
