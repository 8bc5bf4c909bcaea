/*
 * Applies an item's effect to the hero's points in GameState and holds HP and MP to their maxima.
 */
#include "battle/items.h"

void capHP() {
    if (GameState.HP > GameState.MaxHP) GameState.HP = GameState.MaxHP;
}

void capMP() {
    if (GameState.MP > GameState.MaxMP) GameState.MP = GameState.MaxMP;
}

void applyItemEffect(const ItemRow& item) {
    switch (item.effect) {
    case Effect::HealHP:
        GameState.HP += item.amount;
        // Added first, then cut: 90 of 110 plus 30 gives 120, then 110.
        capHP();
        break;
    case Effect::HealMP:
        GameState.MP += item.amount;
        capMP();
        break;
    case Effect::AddST:
        GameState.ST += item.amount;
        break;
    default:
        break;
    }
}
