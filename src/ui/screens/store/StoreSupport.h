#pragma once

#include <cstdint>
#include <string>

namespace Data
{
struct PurchasingData;
}
class UResultUI;
class UTooltipUI;

// What the store's tabs reach outside themselves: the result overlay, the tooltip and the save.
class StoreSupport
{
public:
    // Seconds after a grant of the store before its save upload starts.
    static constexpr float kCommitDelay = 1.5f;

    // The product row a card or an offer shows; a row the store lacks fails loudly (`where` names
    // the screen).
    static const Data::PurchasingData& Product(std::int64_t index, const std::string& where);
    // How many of the product the save has bought.
    static std::int64_t Bought(const Data::PurchasingData& row);
    // The product's name as the store shows it: the name of a product sold more than once takes what
    // is left of its limit and the limit ("Level-Up Pack (3/5)").
    static std::string ProductName(const Data::PurchasingData& row);
    // Null when the game's interface is not there.
    static UResultUI* Result();
    static UTooltipUI* Tooltip();
    // Schedules the upload of the save after kCommitDelay, so a grant survives a crash.
    static void Commit();
};
