#pragma once

#include "core/Enums.h"

#include <cstdint>
#include <string>
#include <vector>

// How a store card or an offer shows one kind of goods of a product: its amount and its icon.
// Coins are minutes of the current stage's idle gold, so they always show in hours with the text
// of key 9548, wherever a card shows them.
class StoreGoods
{
public:
    struct Look
    {
        std::string amount;
        std::string icon;
        // The kind has an entry in the asset table, so a tap on it opens its tooltip.
        bool tooltip = false;
    };

    // `plunderBlank`: the plunder upgrades show no amount (the package cards).
    static Look Of(eAssetType type, const std::vector<std::int64_t>& values, bool plunderBlank);
    // "60h of gold" for 3600 minutes: whole hours with separators, then key 9548.
    static std::string CoinText(std::int64_t minutes);
    // "x1,500": the number with thousands separators and no decimals.
    static std::string Times(std::int64_t count);
};
