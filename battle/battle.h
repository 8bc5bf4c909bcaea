#pragma once
// The battle's operations that other parts of the game call.

// Opens the battle screen over the world screen for GameState.EnemyID.
void StartBattle();

// Closes the battle screen when it is open (the ending closes it behind the ending picture).
void closeBattleScreen();
