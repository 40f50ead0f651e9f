#pragma once

#include "engine/Event.h"
#include "player/PlayerData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Data
{
struct PurchasingData;
}

// The game side of the store: how often each product was taken, the limits with their daily and
// weekly resets, the goods and the special products (auto-blessing, ad pass, plunder upgrades,
// premium season pass). A purchase goes through the payment provider, and the goods are granted
// only once it reports the payment done; the whole save is then written at once.
class PlayerPurchasing : public PlayerData
{
public:
    explicit PlayerPurchasing(SnapshotDataProperty& owner);

    // ---- limits ----
    // False when the product has a limit and its count reached it, and for a product the store
    // does not sell; true otherwise.
    bool IsPossiblePurchasing(std::string_view productID) const;
    // The product has no count yet.
    bool IsFirstPurchasing(std::string_view productID) const;
    // The counts of all products together.
    std::int64_t AllCountOfPurchase() const;
    // A payment for the product is waiting for the provider's answer.
    bool IsPurchasePending(std::string_view productID) const;

    // ---- buying ----
    // Asks the payment provider for the product. Refused (with a log line) for an unknown product,
    // one whose limit is reached, one already waiting for its payment, or without a provider.
    // When the payment goes through, the purchase is counted, the goods granted (twice the first
    // amount on the first purchase of a currency product), the special effect applied, the whole
    // save written and OnChangedPurchasing raised; then `onGranted` runs. A cancelled, failed or
    // pending payment grants nothing and runs nothing.
    void Purchasing(const std::string& productID, std::function<void()> onGranted = {});
    // Grants the payments that went through but were never acknowledged: the game quit before their
    // goods were saved, or the answer came after the player it was made for was replaced.
    void RestorePurchases();
    // The products bought once for good (automatic blessing, ad pass, plunder upgrade, premium
    // pass) as the store's ledger has them: a save that lost one gets it back, and one the ledger
    // never sold is taken back. Left as saved when the ledger cannot tell.
    void RestoreEntitlements();
    // The save holds the effect of a product bought once for good.
    bool HasEntitlement(std::int64_t rowIndex) const;
    // The payment provider's ledger holds a paid purchase of the player whose save plays. Counts in the
    // save are no proof: other screens insert products at 0 and the resets set them back to 0.
    bool HasPaidPurchase() const;
    // The once-per-account gift of the first purchase: a character, only after a paid purchase.
    // True when it was granted now.
    bool TakeFirstPurchasingGift(std::int64_t characterIndex);

    // ---- resets ----
    // Daily products may be taken again; called by the day change.
    void DailyChanged();
    // Weekly products may be taken again; called by the week change.
    void WeeklyChanged();

    // A product's goods were granted; its purchasing-table index.
    engine::Event<std::int64_t> OnChangedPurchasing;
    // The top bar's one callback after the ad pass was granted; setting it replaces the earlier one.
    std::function<void()> OnPurchasingAccelMode;

private:
    struct Pending
    {
        std::string product;
        std::function<void()> onGranted;
    };

    void OnPaid(const std::string& productID, bool paid, const std::string& transactionID);
    // Grants a paid transaction once (true when its goods went in now); the payment is acknowledged
    // when the save holding it is written. A payment granted before (`grantedMark`) whose goods the
    // record already holds is only acknowledged.
    bool GrantPaid(const std::string& productID, const std::string& transactionID,
                   std::optional<std::int64_t> grantedMark);
    void Grant(const Data::PurchasingData& row, const std::string& transactionID);
    void ApplySpecialEffect(const Data::PurchasingData& row);
    void ResetCounts(ePurchasingType type);
    void TakeBackEntitlement(const Data::PurchasingData& row);

    // Products whose payment is under way.
    std::vector<Pending> _pending;
    // Transactions this module has granted, so a restore and a late answer never grant one twice.
    std::vector<std::string> _granted;
    // A payment answer that arrives after this module was replaced goes to the current player.
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};
