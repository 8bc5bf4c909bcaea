// Placeholder until the battle screen is built.
#include "battle/battle.h"

void StartBattle() {}
void closeBattleScreen() {}
