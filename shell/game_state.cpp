/*
 * Holds the one shared game-state record and clears it by assigning a freshly built one.
 */
#include "shell/game_state.h"

GameStateRecord GameState;

void resetGameState() { GameState = GameStateRecord{}; }
