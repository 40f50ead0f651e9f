/*
 * Handles offers, the double-speed ad and the store gift, at most one tap a step. Step tries the
 * three jobs in a fixed order, and the first that returns true keeps the turn, so a popup is
 * closed before the ad or the store is looked at. A tap that lands sets wait_, which holds back
 * the jobs until the screen has had its frames. What a tap achieved is judged on a later step,
 * from the screens or the save.
 */
#include "app/headless/OffersMove.h"

#include "app/headless/HeadlessTapper.h"
#include "engine/Time.h"
#include "flow/AdMobManager.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/GameUI.h"
#include "ui/framework/UBaseSubUI.h"
#include "ui/framework/UIManager.h"
#include "ui/screens/store/UAdvertisementUI.h"
#include "ui/screens/store/UStoreFirstPuchasingLayer.h"
#include "ui/screens/store/UStoreUI.h"

#include <array>
#include <utility>

namespace app
{

namespace
{
const std::string kSafe = "UIManager/GameUI/USafeArea/";
const std::string kAccelerator = kSafe + "UPlayerPropertyUI/Btn_Accelerator";
const std::string kAdPlay = kSafe + "UAdvertisementUI/" + UAdvertisementUI::kPlay;
const std::string kAdCancel = kSafe + "UAdvertisementUI/" + UAdvertisementUI::kCancel;
const std::string kStoreButton = kSafe + "UMenuButtonUI/Layout/Btn_Store";
const std::string kStore = kSafe + "UMainUI/StoreRect/";
const std::string kGift = kStore + UStoreUI::kGift;
const std::string kGiftLayer = kStore + UStoreUI::kGiftLayer + "/";
const std::string kStoreExit = kStore + UStoreUI::kExit;
const std::string kCharacterResultExit = kSafe + "UResultUI/CharacterResult/Btn_Exit";
constexpr std::array<GameUI::Row, 8> kOffers{GameUI::Row::DellaPopupUI,   GameUI::Row::MerryPopupUI,
                                             GameUI::Row::RosePopupUI,    GameUI::Row::SkillPackagePopupUI,
                                             GameUI::Row::U3typesPopupUI, GameUI::Row::AdventurePopupUI,
                                             GameUI::Row::LevelPopupU,    GameUI::Row::AdPopupUI};
constexpr int kTapFrames = 4;
// An ad that has not paid by then is not coming (no ad ready, or ads are off).
constexpr int kAdFrames = 600;
// Seconds between two asks for double speed.
constexpr double kAskAgainSeconds = 60.0;
constexpr int kGiftGiveUpFrames = 600;
// The store's ledger is a database read: while it holds no paid purchase it is looked at again
// once a second of play, not every frame.
constexpr int kLedgerLookFrames = 60;

bool Shown(GameUI::Row row)
{
    if (!UIManager::HasInstance() || !UIManager::Instance().GameUIRoot())
        return false;
    const UBaseSubUI* screen = UIManager::Instance().GameUIRoot()->Screen(row);
    return screen && screen->IsActive();
}
} // namespace

bool OffersMove::Tap(HeadlessTapper& tapper, const std::string& path)
{
    if (!tapper.TapNow(path))
        return false;
    wait_ = kTapFrames;
    return true;
}

bool OffersMove::Step(HeadlessTapper& tapper)
{
    if (wait_ > 0)
    {
        --wait_;
        return true;
    }
    if (!Player::SnapshotDataProperty().HasData())
        return false;
    return DealWithOffers(tapper) || WatchForDoubleSpeed(tapper) || TakeGift(tapper);
}

bool OffersMove::DealWithOffers(HeadlessTapper& tapper)
{
    // The offer last declined is counted once it has closed.
    if (declining_ && !Shown(*std::exchange(declining_, std::nullopt)))
        ++declined_;
    // An offer still open after its close was tapped has lost its declining_ mark without being
    // counted; it is found and tapped again here.
    for (const GameUI::Row row : kOffers)
        if (Shown(row) && Tap(tapper, kSafe + GameUI::ChildName(row) + "/Btn_Exit"))
        {
            declining_ = row;
            return true;
        }
    return false;
}

bool OffersMove::WatchForDoubleSpeed(HeadlessTapper& tapper)
{
    if (Shown(GameUI::Row::AdvertisementUI))
    {
        // Zero means this showing of the panel has not been answered yet. The frames are set even
        // if the play tap misses, so the next step goes on to the check below.
        if (adWait_ == 0)
        {
            adWait_ = kAdFrames;
            Tap(tapper, kAdPlay);
            return true;
        }
        // An ad under way is waited for; with none showing (none was ready) the offer is declined
        // for a while.
        const bool showing = AdMobManager::HasInstance() && AdMobManager::Instance().IsFlowRunning();
        if (showing && --adWait_ > 0)
            return true;
        // Reached when no ad is running or when the countdown hits 0, which is 600 steps after the
        // play tap with an ad running throughout. Clearing adWait_ here keeps the closing panel
        // from being taken for a watched ad below.
        Tap(tapper, kAdCancel);
        adWait_ = 0;
        nextAsk_ = engine::Time::time() + kAskAgainSeconds;
        return true;
    }
    const SnapshotData& data = Player::Data();
    if (adWait_ > 0)
    {
        // The offer closed by itself: the ad ran; it paid when double speed is on.
        adWait_ = 0;
        speedAds_ += data.AccelMode() || data.AccelModeTime() > 0.0f ? 1 : 0;
    }
    // Nothing is asked while double speed is on or has time left, or with an advertisement pass.
    if (engine::Time::time() < nextAsk_ || data.IsAdvertisementPass() || data.AccelMode() ||
        data.AccelModeTime() > 0.0f)
        return false;
    if (!Tap(tapper, kAccelerator))
        return false;
    // Set only once the tap landed, so a blocked button is tried again on the next step. An ask at
    // 130 seconds puts the next at 190, and a cancel at 135 moves it to 195.
    nextAsk_ = engine::Time::time() + kAskAgainSeconds;
    return true;
}

bool OffersMove::TakeGift(HeadlessTapper& tapper)
{
    const bool storeOpen = HeadlessTapper::CanTap(kStoreExit);
    // The order of the tests matters: with the gift taken or the store open, GiftTakeable and its
    // ledger read are skipped.
    if (giftTaken_ || (!storeOpen && !GiftTakeable()) || giftFrames_ > kGiftGiveUpFrames)
    {
        // The store is closed only if frames were spent on the gift. The count is reset before the
        // tap, so the exit is tapped for once per attempt.
        if (storeOpen && giftFrames_ > 0)
        {
            giftFrames_ = 0;
            Tap(tapper, kStoreExit);
            return true;
        }
        return false;
    }
    ++giftFrames_;
    if (Tap(tapper, kCharacterResultExit))
        return true;
    // Once the gift can no longer be taken, the save tells whether it was given; if so, the next
    // step goes to the closing branch above.
    if (!UStoreFirstPuchasingLayer::CanTake())
    {
        giftTaken_ = Player::Data().IsGiveFiestPurchaseGift();
        return true;
    }
    // Tried from the innermost button outwards, so the same line serves the whole way in: the
    // store button lands first, then the gift, then the take button. When none lands the turn is
    // still kept, with giftFrames_ as the limit.
    if (Tap(tapper, kGiftLayer + UStoreFirstPuchasingLayer::kTake) || Tap(tapper, kGift) ||
        Tap(tapper, kStoreButton))
        return true;
    return true;
}

bool OffersMove::GiftTakeable()
{
    // Counts calls, not time: after a read that found nothing, the next 60 calls answer false and
    // the one after reads again. A positive answer sets no pause.
    if (ledgerLook_ > 0)
    {
        --ledgerLook_;
        return false;
    }
    const bool takeable = UStoreFirstPuchasingLayer::CanTake();
    if (!takeable)
        ledgerLook_ = kLedgerLookFrames;
    return takeable;
}

MoveTally OffersMove::Tally() const
{
    return {{"offers declined", declined_},
            {"double-speed ads", speedAds_},
            {"first-purchase gifts taken", giftTaken_ ? 1 : 0}};
}

} // namespace app
