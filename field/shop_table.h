#pragma once
// The shop's goods: the five usable items and the weapons 1 to 7, in the order BuyItem tests
// them. A good keeps the name of its own table once bought (row 5 fills "Large Relic").
#include <array>
#include <cstdint>

#include "battle/items.h"

enum class Need { None, MagicLevel, ST };

struct ShopRow {
    int row;              // 1..12, the option Option<row>
    const char* caption;  // name, blanks, "$" and the price, as the option shows it
    int16_t price;
    Need need;            // a requirement that the hero's value reaches figure
    int16_t figure;
    const ItemRow* item;      // rows 1..5: the count raised by one
    const WeaponRow* weapon;  // rows 6..12: the weapon taken in place of the one held
};

inline constexpr std::array<ShopRow, 12> ShopTable{{
    {1, "Potion                                    $50", 50, Need::None, 0, &ItemTable[0], nullptr},
    {2, "Holy Relic                               $80", 80, Need::None, 0, &ItemTable[1], nullptr},
    {3, "Terra Root                            $500", 500, Need::None, 0, &ItemTable[2], nullptr},
    {4, "Mega Potion                         $100", 100, Need::None, 0, &ItemTable[3], nullptr},
    {5, "Very Holy Relic                     $160", 160, Need::None, 0, &ItemTable[4], nullptr},
    {6, "Dagger                                 $10", 10, Need::None, 0, nullptr, &WeaponTable[0]},
    {7, "Prayer Book                          $50", 50, Need::MagicLevel, 3, nullptr, &WeaponTable[1]},
    {8, "Sword                                   $90", 90, Need::ST, 30, nullptr, &WeaponTable[2]},
    {9, "Drake Tooth Knife                $140", 140, Need::ST, 60, nullptr, &WeaponTable[3]},
    {10, "Saw Sword                           $170", 170, Need::ST, 150, nullptr, &WeaponTable[4]},
    {11, "Chant Book                           $200", 200, Need::MagicLevel, 20, nullptr, &WeaponTable[5]},
    {12, "Dark Gauntlets                      $900", 900, Need::ST, 250, nullptr, &WeaponTable[6]},
}};

namespace shop_detail {
// True when caption ends with "$" and the price in plain decimal.
constexpr bool endsWithPrice(const char* caption, int price) {
    int length = 0;
    while (caption[length]) ++length;
    int i = length;
    do {
        if (--i < 0 || caption[i] != '0' + price % 10) return false;
        price /= 10;
    } while (price > 0);
    return i > 0 && caption[i - 1] == '$';
}
constexpr bool captionsShowPrices() {
    for (const ShopRow& r : ShopTable)
        if (!endsWithPrice(r.caption, r.price)) return false;
    return true;
}
}  // namespace shop_detail
static_assert(shop_detail::captionsShowPrices(), "a shop caption shows another price than its row");
