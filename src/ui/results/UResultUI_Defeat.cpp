/*
 * Runs the defeat panel from a per-frame timer and leads out of it by two buttons. Enable stores
 * the callback, blanks the texts and restarts the timer; LateUpdate then holds for one second,
 * fades everything in during the next and updates the package bubble on those fading frames. The
 * exit runs the callback, closes the panel and may open the gift offer, while the bubble's button
 * opens the store and closes the panel without running the callback. The player's stage and
 * purchase counts decide which package is offered.
 */
#include "ui/results/UResultUI_Defeat.h"

#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/PlayerPurchasing.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/GameUI.h"
#include "ui/framework/StoreShortcut.h"
#include "ui/framework/SwitchButton.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISound.h"

#include <algorithm>
#include <string>

namespace
{
constexpr std::int32_t kDefeatSound = 20014;
constexpr std::int64_t kBubbleQuestOrder = 16;
constexpr std::int64_t kTakenLimit = 3;
// Kept as strings: the bubble looks them up in the purchase counts every frame of the panel.
const std::string kTier2 = "periodic_tier2_package_01";
const std::string kTier3 = "periodic_tier3_package_01";
constexpr const char* kFade = "_FadeAmount";
// Stored on the device under this exact text; changing it would make the offer appear again for
// players who have already had it.
constexpr const char* kGiftOfferKey = "첫구매로즈";

engine::ui::Label* FirstText(engine::GameObject& go)
{
    return go.GetComponentInChildren<engine::ui::Label>(true);
}

// The stage within its kind of stage (loop and boss stages carry a base).
std::int64_t StageWithinKind(std::int64_t stage)
{
    // The larger base is tested first, or 10050 would become 9050 instead of 50. Stage 1050 also
    // gives 50, while 1000 and below pass unchanged.
    if (stage > 10000)
        return stage - 10000;
    if (stage > 1000)
        return stage - 1000;
    return stage;
}
} // namespace

void UResultUI_Defeat::InitReference()
{
    titleText = &Require<engine::ui::Label>("DefeatResultBox/Text_Title");
    mainContentImage = &Require<engine::ui::Image>("DefeatResultBox/Img_Main");
    packagePopup = &Child("PackagePopup");
    _exitBtnText = FirstText(Child("DefeatResultBox/Btn_Exit"));
    _tipText1 = FirstText(Child("DefeatResultBox/TipLayout/Tip1"));
    _tipText2 = FirstText(Child("DefeatResultBox/TipLayout/Tip2"));
    _tipText3 = FirstText(Child("DefeatResultBox/TipLayout/Tip3"));
    _bubbleText = &Require<engine::ui::Label>("PackagePopup/Char/Bubble/Text");
    _storeText = &Require<engine::ui::Label>("PackagePopup/Char/Bubble/Btn_Store/Text");
    _storeButton = &Require<SwitchButton>("PackagePopup/Char/Bubble/Btn_Store");
    // Fails at setup, since Enable and the fade use these four labels without checking them.
    if (!_exitBtnText || !_tipText1 || !_tipText2 || !_tipText3)
        throw std::runtime_error("screen 'DefeatResult': a tip or the exit lacks its text");
    Require<engine::ui::Button>("DefeatResultBox/Btn_Exit")
        .onClick.Add(engine::Delegate<void()>::Bind<&UResultUI_Defeat::OnClickExit>(*this));
    _storeButton->onClick.Add(engine::Delegate<void()>::Bind<&UResultUI_Defeat::OnClickStore>(*this));
}

void UResultUI_Defeat::Enable(std::function<void()> successAction)
{
    Refresh();
    _successAction = std::move(successAction);
    // True starts the fade: LateUpdate does nothing while this is false, so the flag reads the
    // opposite way to its name.
    _isAnimationDone = true;
    _elapsedTime = 0.0f;
    mainContentImage->material().SetFloat(kFade, 1.0f);
    for (engine::ui::Label* label : {_tipText1, _tipText2, _tipText3, titleText, _exitBtnText})
        label->SetColor({0, 0, 0, 0});
    UISound::Play(kDefeatSound);
    gameObject().SetActive(true);
}

void UResultUI_Defeat::LateUpdate()
{
    if (!_isAnimationDone)
        return;
    _elapsedTime += engine::Time::deltaTime();
    if (_elapsedTime < 1.0f)
        return;
    // The fade amount falls from 1 to 0 between seconds one and two while t rises from 0 to 1. At
    // 1.25 seconds the amount is 0.75 and t is 0.25. The title and exit brighten towards opaque
    // white; the tips stay black and gain only alpha.
    mainContentImage->material().SetFloat(kFade, 2.0f - _elapsedTime);
    const float t = std::clamp(_elapsedTime - 1.0f, 0.0f, 1.0f);
    _exitBtnText->SetColor({t, t, t, t});
    for (engine::ui::Label* tip : {_tipText1, _tipText2, _tipText3})
        tip->SetColor({0, 0, 0, t});
    titleText->SetColor({t, t, t, t});
    if (_elapsedTime > 2.0f)
        _isAnimationDone = false;
    RedrawPackageBubble();
}

void UResultUI_Defeat::RedrawPackageBubble()
{
    const SnapshotData& data = Player::Data();
    // Below the quest order the popup keeps whatever active state it already had.
    if (data.QuestOrder() < kBubbleQuestOrder)
        return;
    // Position 100 within the kind is the last for the tier 2 package: stage 1100 gives 100 and
    // tier 2, stage 1101 gives 101 and tier 3. OnClickStore splits at the same 100, so the two
    // have to change together.
    const std::string& product = StageWithinKind(data.CurrentStageIndex()) <= 100 ? kTier2 : kTier3;
    const auto& state = data.PurchasingState();
    const auto it = state.find(product);
    // A product without an entry counts as never taken; the bubble goes away once the count
    // reaches 3.
    packagePopup->SetActive(it == state.end() || it->second < kTakenLimit);
}

void UResultUI_Defeat::OnClickExit()
{
    // The callback runs while the panel is still open, and the gift offer comes after Disable so
    // that it opens once this overlay has closed.
    if (_successAction)
        _successAction();
    Disable();
    OfferGiftHero();
}

void UResultUI_Defeat::OfferGiftHero()
{
    const SnapshotDataProperty& owner = Player::SnapshotDataProperty();
    // HasModules comes first because the later conditions read the player's data and purchases
    // through the same owner.
    if (!owner.HasModules() || owner.Data().QuestOrder() < kBubbleQuestOrder ||
        owner.Data().IsGiveFiestPurchaseGift() || engine::PlayerPrefs::HasKey(kGiftOfferKey) ||
        owner.Purchasing().HasPaidPurchase() || !UIManager::HasInstance() ||
        !UIManager::Instance().GameUIRoot())
        return;
    if (UBaseSubUI* offer = UIManager::Instance().GameUIRoot()->Screen(GameUI::Row::RosePopupUI))
    {
        // Written only once the offer's screen has been found, so a missing screen does not use up
        // the single offer.
        engine::PlayerPrefs::SetFlag(kGiftOfferKey);
        offer->Enable();
    }
}

void UResultUI_Defeat::Disable()
{
    // Stops the timer, so LateUpdate no longer touches the fade or the bubble until the next
    // Enable.
    _isAnimationDone = false;
    HideOverlay();
    gameObject().SetActive(false);
}

void UResultUI_Defeat::OnClickStore()
{
    StoreShortcut::Open(StoreTab::Package);
    Disable();
    SnapshotData& data = Player::Data();
    auto& state = data.PurchasingState();
    // Adds a zero count only for products that have none; existing counts stay as they are.
    for (const std::string& product : {kTier2, kTier3})
        if (!state.contains(product))
            state.insert_or_assign(product, 0);
    const std::int64_t stage = data.CurrentStageIndex();
    engine::Log::Info("store from the defeat panel at stage {}", stage);
    // Boss stages have no package of their own: the store opens and the battle goes on.
    if (stage <= 10000 && stage > 1000)
        return;
    // Only stages up to 1000 or above 10000 get here. Stage 10080 gives 80 and highlights the
    // first card, stage 250 the second.
    if (StageWithinKind(stage) <= 100)
        PackageContents(81, "LegendaryPackageLayer");
    else
        PackageContents(82, "EpicPackageLayer");
}

bool UResultUI_Defeat::PackageContents(int MaskIndex, const std::string& PackageName)
{
    return StoreShortcut::OpenWithHighlight(StoreTab::Package, PackageName, MaskIndex);
}

void UResultUI_Defeat::OnDestroy()
{
    // Leaves the material at 0, the value a completed fade-in arrives at. The check covers a panel
    // destroyed before InitReference found the image.
    if (mainContentImage)
        mainContentImage->material().SetFloat(kFade, 0.0f);
}

// Sets strings only; the colours belong to Enable and LateUpdate.
void UResultUI_Defeat::OnRefresh()
{
    _bubbleText->SetText(LocalizingManager::GetLocalizing(9510));
    _tipText1->SetText(LocalizingManager::GetLocalizing(1142));
    _tipText2->SetText(LocalizingManager::GetLocalizing(1143));
    _tipText3->SetText(LocalizingManager::GetLocalizing(1144));
    titleText->SetText(LocalizingManager::GetLocalizing(1145));
    _exitBtnText->SetText(LocalizingManager::GetLocalizing(110));
    _storeText->SetText(LocalizingManager::GetLocalizing(9545));
}
