// Placeholders until the field menu is built.
#include "field/field.h"

void attachFieldFrames(Form1&) {}
void ShowStatus() {}
void Interact() {}
void LoadGameFromTitle() {}
