// What a gift is worth. It travels as one number: its amount, counted on from where its kind of goods begins.
#pragma once

namespace rules {

enum class GiftGoods { Cubes, Tickets, Gems, Gold };

struct Gift {
    GiftGoods goods = GiftGoods::Cubes;
    int amount = 0;

    bool operator==(const Gift&) const = default;
};

/// A code below 1 is worth nothing.
[[nodiscard]] constexpr Gift readGiftAmountCode(int code) {
    if (code > 1200) return {GiftGoods::Gold, code - 1200};
    if (code > 200) return {GiftGoods::Gems, code - 200};
    if (code > 100) return {GiftGoods::Tickets, code - 100};
    return {GiftGoods::Cubes, code > 0 ? code : 0};
}

}  // namespace rules
