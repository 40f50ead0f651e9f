/*
 * Counts what each product was bought and turns paid transactions into goods. Purchasing checks a
 * request, keeps it in _pending and asks the payment link; the answer reaches OnPaid, which hands
 * a paid one to GrantPaid, while RestorePurchases feeds open payments straight into GrantPaid.
 * There the session's _granted list, the save's stamp and the provider's ledger settle whether the
 * goods are still owed, and only then does Grant change the save, ask for a commit and acknowledge
 * the payment. RestoreEntitlements separately brings the one-time flags in line with the ledger,
 * and the day and week changes set counts back to 0.
 */
#include "player/PlayerPurchasing.h"

#include "data/PurchasingTable.h"
#include "data/loader/DataManager.h"
#include "engine/Log.h"
#include "player/NetworkLink.h"
#include "player/PaymentLink.h"
#include "player/Player.h"
#include "player/PlayerBless.h"
#include "player/PlayerPropertyLink.h"
#include "player/PlayerSeasonPass.h"
#include "player/ResultViewLink.h"
#include "player/SnapshotDataProperty.h"

#include <algorithm>

namespace
{
// The products bought once for good.
constexpr std::int64_t kOneTimeRows[] = {PurchasingTable::AutoBlessRow, PurchasingTable::AdPassRow,
                                         PurchasingTable::PlunderUpgradeRow,
                                         PurchasingTable::PremiumSeasonPassRow};

// Compares table indexes, not product IDs. A row added to the list also needs its case in
// HasEntitlement, ApplySpecialEffect and TakeBackEntitlement, whose default branches do nothing
// for it.
bool IsOneTimeRow(std::int64_t rowIndex)
{
    return std::ranges::find(kOneTimeRows, rowIndex) != std::end(kOneTimeRows);
}
} // namespace

PlayerPurchasing::PlayerPurchasing(SnapshotDataProperty& owner) : PlayerData(owner) {}

// ---- limits ---------------------------------------------------------------------------------------

bool PlayerPurchasing::IsPossiblePurchasing(std::string_view productID) const
{
    const PurchasingTable* table = DataManager::Find<PurchasingTable>();
    const Data::PurchasingData* row = table == nullptr ? nullptr : table->Item(productID);
    // A table that is not loaded ends here too, so nothing can be bought before the data is in.
    if (row == nullptr)
        return false;
    const auto& state = Data().PurchasingState();
    const auto found = state.find(std::string(productID));
    // A limit of 0 means no limit. With a limit of 3, counts 0 to 2 pass and 3 is refused; a
    // product without an entry passes whatever its limit.
    return row->PurchasingCount == 0 || found == state.end() || found->second < row->PurchasingCount;
}

bool PlayerPurchasing::IsFirstPurchasing(std::string_view productID) const
{
    // The entry decides, not its value: a daily product set back to 0 by ResetCounts is no longer
    // a first purchase.
    return !Data().PurchasingState().contains(std::string(productID));
}

std::int64_t PlayerPurchasing::AllCountOfPurchase() const
{
    // Daily and weekly counts return to 0 at their resets, so the sum is not a lifetime total.
    std::int64_t sum = 0;
    for (const auto& [id, count] : Data().PurchasingState())
        sum += count;
    return sum;
}

bool PlayerPurchasing::IsPurchasePending(std::string_view productID) const
{
    return std::ranges::find(_pending, productID, &Pending::product) != _pending.end();
}

// ---- buying ---------------------------------------------------------------------------------------

void PlayerPurchasing::Purchasing(const std::string& productID, std::function<void()> onGranted)
{
    const PurchasingTable* table = DataManager::Find<PurchasingTable>();
    // IsPossiblePurchasing would refuse an unknown product as well; testing it here first lets the
    // log tell that apart from a reached limit.
    if (table == nullptr || table->Item(productID) == nullptr)
    {
        engine::Log::Warning("purchase of \"{}\" refused: the store has no such product", productID);
        return;
    }
    if (!IsPossiblePurchasing(productID))
    {
        engine::Log::Info("purchase of \"{}\" refused: its limit is reached", productID);
        return;
    }
    // OnPaid finds its entry by product ID alone, so there may be at most one entry for a product
    // at a time.
    if (IsPurchasePending(productID))
    {
        engine::Log::Info("purchase of \"{}\" refused: its payment is already under way", productID);
        return;
    }
    PaymentLink* payment = Context().Payment;
    if (payment == nullptr)
    {
        engine::Log::Warning("purchase of \"{}\" refused: no payment provider is connected", productID);
        return;
    }
    // Stored before the request goes out, so that an answer given from inside RequestPurchase
    // already finds its entry; otherwise OnPaid would ignore it as unknown.
    _pending.push_back({productID, std::move(onGranted)});
    // The callback holds only a weak pointer, which expires with this module. It must be tested
    // before `this` is touched, because the answer may come after the module is gone.
    std::weak_ptr<const bool> alive = _alive;
    payment->RequestPurchase(productID,
                             [this, alive, productID](bool paid, const std::string& transactionID)
                             {
                                 if (!alive.expired())
                                 {
                                     OnPaid(productID, paid, transactionID);
                                     return;
                                 }
                                 // The payment stays open with the provider; the player now in
                                 // place takes it, so nothing paid for is lost.
                                 engine::Log::Info("payment answer for \"{}\" came after its player was "
                                                   "replaced: handed to the current player",
                                                   productID);
                                 // An unpaid answer needs nothing more. A paid one takes the
                                 // restore path of the current player; the onGranted callback went
                                 // with the replaced module and does not run.
                                 if (paid && Player::SnapshotDataProperty().HasModules())
                                     Player::SnapshotDataProperty().Purchasing().RestorePurchases();
                             });
}

// Closes the pending entry whatever the outcome, so a cancelled or failed payment can be tried
// again at once.
void PlayerPurchasing::OnPaid(const std::string& productID, bool paid, const std::string& transactionID)
{
    const auto pending = std::ranges::find(_pending, productID, &Pending::product);
    if (pending == _pending.end())
    {
        engine::Log::Warning("payment answer for \"{}\" ignored: no payment of it is under way", productID);
        return;
    }
    // The callback is moved out and the entry erased before the grant: handlers run during it may
    // call Purchasing, which can grow _pending and invalidate the iterator, and would find this
    // product still pending.
    const std::function<void()> onGranted = std::move(pending->onGranted);
    _pending.erase(pending);
    if (!paid)
    {
        engine::Log::Info("purchase of \"{}\" not completed: the payment was cancelled, failed or is pending",
                          productID);
        return;
    }
    // A fresh answer brings no earlier mark, so GrantPaid skips its comparison with the save's
    // stamp. onGranted runs only when the goods went in now, not for a repeated or refused
    // transaction.
    if (GrantPaid(productID, transactionID, std::nullopt) && onGranted)
        onGranted();
}

void PlayerPurchasing::RestorePurchases()
{
    PaymentLink* payment = Context().Payment;
    if (payment == nullptr)
        return;
    // The mark, when there is one, was noted by RecordGrant at an earlier grant, and GrantPaid
    // weighs it against the save. No onGranted callback is involved on this path.
    payment->RestorePurchases([this](const std::string& productID, const std::string& transactionID,
                                     std::optional<std::int64_t> grantedMark)
                              { GrantPaid(productID, transactionID, grantedMark); });
}

// The checks run in a fixed order: this session's list, the save's stamp, the catalogue, the
// ledger. Counts, goods and stamp stay untouched until the ledger has accepted the mark.
bool PlayerPurchasing::GrantPaid(const std::string& productID, const std::string& transactionID,
                                 std::optional<std::int64_t> grantedMark)
{
    // This list lives only as long as the module; after a restart the ledger's mark does the same
    // work.
    if (std::ranges::find(_granted, transactionID) != _granted.end())
    {
        engine::Log::Warning("payment {} for \"{}\" came again: granted once already", transactionID,
                             productID);
        return false;
    }
    SnapshotData& data = Data();
    PaymentLink* payment = Context().Payment;
    // The record's stamp only rises and every write carries it, so a save stamped at or past the
    // grant's mark was written after the goods went in: the kill came before the acknowledgment.
    // The stamp as saved, not as the day's rollover at the load moved it.
    const DateTime saved = Owner().SavedCommitDate().value_or(data.CommitDate());
    // With a mark of 501, a save stamped 501 or later already holds the goods, while one stamped
    // 500 was written before them and goes on to be granted again.
    if (grantedMark && TicksOf(saved) >= *grantedMark)
    {
        engine::Log::Info("payment {} for \"{}\" is already in the save: acknowledged, not granted again",
                          transactionID, productID);
        // Remembered here as well, so a further answer for it in this session stops at the first
        // check.
        _granted.push_back(transactionID);
        if (payment != nullptr)
            payment->Acknowledge(transactionID);
        return false;
    }
    // Paid means granted, even should the catalogue have changed its limit meanwhile.
    const Data::PurchasingData* row = DataManager::Get<PurchasingTable>().Item(productID);
    // Leaves before RecordGrant and Acknowledge, so the payment is neither noted as granted nor
    // closed by this call.
    if (row == nullptr)
    {
        engine::Log::Error("payment for \"{}\" done but the store has no such product: nothing granted",
                           productID);
        return false;
    }
    // A stamp no earlier write carried, noted in the ledger before any write can carry the goods.
    const DateTime mark = data.CommitDate() + TimeSpan{1};
    // The ledger takes the mark only over the grant this answer came with, so an answer that comes
    // twice (or a second start that finds it granted) grants nothing.
    if (payment != nullptr && !payment->RecordGrant(transactionID, TicksOf(mark), grantedMark))
    {
        engine::Log::Error("payment {} for \"{}\" could not be noted as granted (refused, or granted "
                           "already): nothing granted now",
                           transactionID, productID);
        // The transaction is not added to _granted, so a later restore in this session may still
        // try it.
        return false;
    }
    // Must come before Grant, whose commit has to carry the mark: a stamp of 500 becomes 501
    // together with the goods. Were the goods written under 500, the next start would take them as
    // missing and grant them twice.
    data.SetCommitDate(mark);
    _granted.push_back(transactionID);
    Grant(*row, transactionID);
    return true;
}

// Changes the whole save in memory first and asks for the commit afterwards, so that one write
// holds the count, the goods and the special effect together.
void PlayerPurchasing::Grant(const Data::PurchasingData& row, const std::string& transactionID)
{
    SnapshotData& data = Data();
    // Read before the next line, because operator[] inserts a missing entry and every purchase
    // would then look like a repeated one.
    const bool first = !data.PurchasingState().contains(row.ProductID);
    std::int64_t& count = data.PurchasingState()[row.ProductID];
    // A product bought once for good that the save holds already (restored from the ledger, or
    // paid for on an account linked since) stays sold once; its effect is not run a second time.
    const bool held = IsOneTimeRow(row.Index) && HasEntitlement(row.Index);
    // For a held product a lost count of 0 becomes 1 and a 1 stays 1; any other purchase adds one,
    // as from 4 to 5.
    count = held ? std::max<std::int64_t>(count, 1) : count + 1;

    // A first purchase of a currency pack listing {100} hands out {200}; the next one hands out
    // {100}.
    for (const auto& [type, amounts] : row.AssetTypeList)
    {
        // Currency packs give double on their first purchase.
        if (first && row.Type == ePurchasingType::Currency && !amounts.empty())
            AddAssetReward(type, {amounts[0] * 2});
        else
            AddAssetReward(type, amounts);
        // For a character the first amount is its index, not a quantity, as in
        // TakeFirstPurchasingGift.
        if (type == eAssetType::Character && !amounts.empty() && Context().ResultView != nullptr)
            Context().ResultView->ViewCharacterResult(amounts[0]);
    }
    if (!held)
        ApplySpecialEffect(row);
    // With a network the acknowledgment waits for a successful write. The callback captures the
    // payment link and the ID but not `this`, so it does not depend on this module still being
    // there. Without a network there is no write to wait for, and the payment is acknowledged at
    // once.
    if (Context().Network != nullptr)
        Context().Network->ForceCommitData(
            [payment = Context().Payment, transactionID](bool written)
            {
                // Unwritten, the payment stays open; the next start grants it again unless a later
                // upload carried the goods (its stamp then reaches the grant's mark).
                if (written && payment != nullptr)
                    payment->Acknowledge(transactionID);
            });
    else if (Context().Payment != nullptr)
        Context().Payment->Acknowledge(transactionID);
    // Raised when the save in memory holds the goods, whether or not the write has succeeded.
    OnChangedPurchasing.Raise(row.Index);
}

// Shared by Grant and RestoreEntitlements, which both run it for a one-time product only while
// HasEntitlement is false. Products outside the four cases have no effect beyond their assets.
void PlayerPurchasing::ApplySpecialEffect(const Data::PurchasingData& row)
{
    SnapshotData& data = Data();
    switch (row.Index)
    {
    case PurchasingTable::AutoBlessRow:
        // The flag goes in first, so the blessing module already reads it as set when it is
        // called.
        data.SetAutoBless(true);
        Owner().Bless().OnPurChaseAutoBless();
        break;
    case PurchasingTable::AdPassRow:
        data.SetIsAdvertisementPass(true);
        // Calling an empty std::function throws, and the top bar may not have set one.
        if (OnPurchasingAccelMode)
            OnPurchasingAccelMode();
        if (Context().PlayerProperty != nullptr)
        {
            Context().PlayerProperty->OnUpdateAcceleratorInfo();
            Context().PlayerProperty->RefreshRouletteButton();
        }
        break;
    case PurchasingTable::PlunderUpgradeRow:
        data.SetIsPlunderMaxStoragePurchased(true);
        data.SetIsPlunderRewardPurchased(true);
        break;
    case PurchasingTable::PremiumSeasonPassRow:
        data.SetIsPremiumPass(true);
        Owner().SeasonPass().StartSeasonPass();
        break;
    default:
        break;
    }
}

void PlayerPurchasing::RestoreEntitlements()
{
    PaymentLink* payment = Context().Payment;
    const PurchasingTable* table = DataManager::Find<PurchasingTable>();
    if (payment == nullptr || table == nullptr)
        return;
    const auto owned = payment->OwnedProducts();
    // No value means the ledger is unknown and everything stays as saved. An empty list is a real
    // answer: nothing was bought, and held products are taken back below.
    if (!owned)
    {
        engine::Log::Warning("store entitlements kept as saved: the store cannot tell what was bought");
        return;
    }
    for (const std::int64_t index : kOneTimeRows)
    {
        const Data::PurchasingData* row = table->Item(index);
        // Without its row there is no product ID to look up in the ledger, so the flag keeps its
        // saved value.
        if (row == nullptr)
            continue;
        const bool bought = std::ranges::find(*owned, row->ProductID) != owned->end();
        const bool saved = HasEntitlement(index);
        if (bought)
        {
            // Sold once: the card stays sold out even when the save lost its count.
            std::int64_t& count = Data().PurchasingState()[row->ProductID];
            // Raises a missing count or a 0 to 1 and leaves a higher one alone.
            count = std::max<std::int64_t>(count, 1);
            if (!saved)
            {
                engine::Log::Info("store entitlement \"{}\" restored from the store's ledger",
                                  row->ProductID);
                ApplySpecialEffect(*row);
            }
        }
        else if (saved)
        {
            engine::Log::Warning(
                "store entitlement \"{}\" taken back: the save holds it, the store never sold it",
                row->ProductID);
            TakeBackEntitlement(*row);
        }
    }
}

// Reads the effect flags rather than the purchase counts, so it still holds when a count was lost.
bool PlayerPurchasing::HasEntitlement(std::int64_t rowIndex) const
{
    const SnapshotData& data = Data();
    switch (rowIndex)
    {
    case PurchasingTable::AutoBlessRow:
        return data.AutoBless();
    case PurchasingTable::AdPassRow:
        return data.IsAdvertisementPass();
    case PurchasingTable::PlunderUpgradeRow:
        // Either flag is enough, which is why taking the product back has to clear both.
        return data.IsPlunderMaxStoragePurchased() || data.IsPlunderRewardPurchased();
    case PurchasingTable::PremiumSeasonPassRow:
        return data.IsPremiumPass();
    default:
        return false;
    }
}

void PlayerPurchasing::TakeBackEntitlement(const Data::PurchasingData& row)
{
    SnapshotData& data = Data();
    // Erased rather than set to 0, so the product counts as never bought and IsFirstPurchasing is
    // true for it again.
    data.PurchasingState().erase(row.ProductID);
    switch (row.Index)
    {
    case PurchasingTable::AutoBlessRow:
        data.SetAutoBless(false);
        break;
    case PurchasingTable::AdPassRow:
        data.SetIsAdvertisementPass(false);
        break;
    case PurchasingTable::PlunderUpgradeRow:
        data.SetIsPlunderMaxStoragePurchased(false);
        data.SetIsPlunderRewardPurchased(false);
        break;
    case PurchasingTable::PremiumSeasonPassRow:
        data.SetIsPremiumPass(false);
        break;
    default:
        break;
    }
}

bool PlayerPurchasing::HasPaidPurchase() const
{
    PaymentLink* payment = Context().Payment;
    if (payment == nullptr)
        return false;
    const auto owned = payment->OwnedProducts();
    // A ledger that cannot tell gives false, the same as one without purchases.
    return owned && !owned->empty();
}

bool PlayerPurchasing::TakeFirstPurchasingGift(std::int64_t characterIndex)
{
    SnapshotData& data = Data();
    if (data.IsGiveFiestPurchaseGift())
        return false;
    if (!HasPaidPurchase())
    {
        engine::Log::Info("first-purchase gift refused: the store's ledger holds no paid purchase");
        return false;
    }
    // Set before the reward is added, so whatever reacts to the reward already sees the gift as
    // taken.
    data.SetIsGiveFiestPurchaseGift(true);
    AddAssetReward(eAssetType::Character, {characterIndex});
    if (Context().ResultView != nullptr)
        Context().ResultView->ViewCharacterResult(characterIndex);
    return true;
}

// ---- resets ---------------------------------------------------------------------------------------

void PlayerPurchasing::DailyChanged()
{
    ResetCounts(ePurchasingType::Daily);
}

void PlayerPurchasing::WeeklyChanged()
{
    ResetCounts(ePurchasingType::Weekly);
}

// Zeroes only entries that exist and inserts none, so a product never taken keeps its first
// purchase. A daily product at 3 of 3 goes to 0 and can be bought again.
void PlayerPurchasing::ResetCounts(ePurchasingType type)
{
    const PurchasingTable* table = DataManager::Find<PurchasingTable>();
    if (table == nullptr)
        return;
    auto& state = Data().PurchasingState();
    for (const auto& [index, row] : table->GetDictionary())
    {
        if (row.Type != type)
            continue;
        if (const auto found = state.find(row.ProductID); found != state.end())
            found->second = 0;
    }
}
