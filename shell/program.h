#pragma once
#include <functional>

// The program's start: the title screen, loaded (its music starts) and shown maximised.
void StartProgram();
// Ending the program: the music stops and the program ends at once, whatever is open; no other
// screen's unload handler runs. Tests install their own ending.
void EndProgram();
void setProgramEnding(std::function<void()> ending);  // empty: the real ending
