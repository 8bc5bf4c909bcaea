#pragma once
// Ending the program: the music stops and the program ends at once, whatever is open; no other
// screen's unload handler runs. Tests install their own ending.
#include <functional>

void EndProgram();
void setProgramEnding(std::function<void()> ending);  // empty: the real ending
