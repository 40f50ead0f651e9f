/*
 * Runs the battle-content entry screen: the mode rows, the key counts, the tooltips and a store
 * promotion shown when the keys run out. InitReference collects the rows and wires the buttons;
 * Enable starts the slide, fills the counts and enables the rows. LateUpdate moves the opening
 * slide and checks the promotion, whose timing rests on _promoShownAt. The table of key holders
 * drives the labels, the key tooltips and the key total alike, so a mode added there needs
 * matching objects in the layout.
 */
#include "ui/screens/content/battle/UBattleContentsUI.h"

#include "core/ClientConst.h"
#include "data/LocalizingManager.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/StoreShortcut.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UMainUI.h"
#include "ui/hud/UTooltipUI.h"
#include "ui/hud/eTooltipType.h"
#include "ui/screens/content/ContentSupport.h"
#include "ui/screens/content/battle/UBattleContentsElement.h"
#include "ui/screens/store/StoreSupport.h"

#include <array>
#include <fmt/format.h>

namespace
{
constexpr std::int32_t kStoreKey = 535;
constexpr std::int32_t kBubbleKey = 9509;
constexpr std::int32_t kTitleKey = 32;
constexpr std::int32_t kResetInfoKey = 25006;
// Seconds after the promotion appears: the image comes at 0.5 and the bubble with its store button
// at 1.0.
constexpr double kImageDelay = 0.5;
constexpr double kButtonDelay = 1.0;

// The key holders under "Layout_Key", with their tooltips: layout, title, description.
struct KeyHolder
{
    // Mode whose key count is shown; holder names the child under "Layout_Key", and key is the
    // asset that supplies the tooltip's icon.
    eContentsType type;
    const char* holder;
    eAssetType key;
    eTooltipType layout;
    int title;
    int description;
};
constexpr std::array<KeyHolder, 4> kKeys{{
    {eContentsType::BossRush, "BossRush", eAssetType::BossRushKey, eTooltipType::ImageDescriptionLeftTop,
     25010, 25011},
    {eContentsType::GoldDungeon, "GoldDungeon", eAssetType::GoldDungeonKey,
     eTooltipType::ImageDescriptionLeftTop, 364, 365},
    {eContentsType::TownOffense, "TownOffense", eAssetType::TownOffenseKey,
     eTooltipType::ImageDescriptionRightTop, 366, 367},
    {eContentsType::SBD, "3SBD", eAssetType::SBDKey, eTooltipType::ImageDescriptionRightTop, 25012, 25013},
}};
// The keys' own tooltip (Keys_info) beside their refill line: title, description.
constexpr std::array<int, 2> kKeysInfo{25021, 25022};
// The rows' info tooltips, by row: title, description.
constexpr std::array<std::array<int, 2>, 4> kInfo{{{18, 25002}, {19, 503}, {20, 502}, {21, 25004}}};
// The order matters: OnClickPromoStore addresses these by index and offers the first one still
// under its limit.
constexpr std::array<const char*, 3> kPacks{"periodic_tier1_package_01", "dailydungeonpack_01",
                                            "dailydungeonpack_02"};

SnapshotDataProperty& Owner()
{
    return Player::SnapshotDataProperty();
}
} // namespace

void UBattleContentsUI::InitReference()
{
    _slide.Bind(static_cast<engine::RectTransform&>(transform()));
    _titleText = &Require<engine::ui::Label>("Img_NameTag/Text_Title");
    _keysResetInfoTxt = &Require<engine::ui::Label>("Image_KeyInfo/Text");
    engine::Transform& rows = Child("Scroll View/Viewport/Content").transform();
    for (int i = 0; i < rows.childCount(); ++i)
        if (auto* row = rows.GetChild(i).gameObject().GetComponent<UBattleContentsElement>())
        {
            row->Initialize();
            // The row's index is taken before the push and captured by value, so the guide button
            // keeps pointing at its own row. The same index selects the entry of kInfo, which
            // means the order of the rows in the layout must match that table.
            const std::size_t at = _contentsElementArr.size();
            if (engine::Transform* guide = rows.GetChild(i).Find("guideIcon"))
                if (auto* button = guide->gameObject().GetComponent<engine::ui::Button>())
                    button->onClick.Add([this, at] { ShowInfoTooltip(at); });
            _contentsElementArr.push_back(row);
        }
    for (const KeyHolder& key : kKeys)
    {
        const std::string holder = std::string("Layout_Key/") + key.holder;
        _contentsKeyTextDictionary[key.type] = &Require<engine::ui::Label>(holder + "/Text");
        // The type is copied into the handler; the loop's reference would not outlive this call.
        Require<engine::ui::Button>(holder + "/Image")
            .onClick.Add([this, type = key.type] { ShowKeyTooltip(type); });
    }
    _storeText = &Require<engine::ui::Label>("BattlePopup/Bubble/Btn_Store/Text");
    _shopText = &Require<engine::ui::Label>("Btn_Shop/Text");
    _bubbleText = &Require<engine::ui::Label>("BattlePopup/Bubble/Text");
    battlePopup = &Child("BattlePopup");
    battleImg = &Child("BattlePopup/Img_Character");
    battleBtn = &Child("BattlePopup/Bubble");
    Require<engine::ui::Button>("Btn_Shop")
        .onClick.Add(engine::Delegate<void()>::Bind<&UBattleContentsUI::OnClickStore>(*this));
    Require<engine::ui::Button>("Btn_Exit").onClick.Add([] { ContentSupport::CloseMainPanel(); });
    Require<engine::ui::Button>(kKeysInfoPath)
        .onClick.Add(engine::Delegate<void()>::Bind<&UBattleContentsUI::ShowKeysInfoTooltip>(*this));
    Require<engine::ui::Button>("BattlePopup/Bubble/Btn_Store")
        .onClick.Add(engine::Delegate<void()>::Bind<&UBattleContentsUI::OnClickPromoStore>(*this));
    // Hidden until CheckPromo finds the player without keys.
    battlePopup->SetActive(false);
    gameObject().SetActive(false);
}

void UBattleContentsUI::OnRefresh()
{
    _storeText->SetText(LocalizingManager::GetLocalizing(kStoreKey));
    _shopText->SetText(LocalizingManager::GetLocalizing(kStoreKey));
    _bubbleText->SetText(LocalizingManager::GetLocalizing(kBubbleKey));
    _titleText->SetText(LocalizingManager::GetLocalizing(kTitleKey));
    _keysResetInfoTxt->SetText(LocalizingManager::GetLocalizing(kResetInfoKey));
}

void UBattleContentsUI::OnRedraw()
{
    const auto& refill = ClientConst::ContentsKeyRefillCount();
    for (const KeyHolder& key : kKeys)
    {
        const auto found = refill.find(key.type);
        // The labels were stored from the same table in InitReference, so this lookup finds an
        // entry and does not insert a null one. Only entry keys are counted, not bonus keys; a
        // mode without a refill entry shows "/0".
        _contentsKeyTextDictionary[key.type]->SetText(fmt::format(
            "{}/{}", Owner().GetContentsKeyCount(key.type), found == refill.end() ? 0 : found->second));
    }
}

void UBattleContentsUI::Enable()
{
    _isOpen = true;
    _slide.Start(true);
    OnRedraw();
    Refresh();
    // Rows whose type has a number from 3 to 6 are enabled; others keep the state they had.
    for (UBattleContentsElement* row : _contentsElementArr)
        if (const auto type = static_cast<int>(row->ContentsType()); type >= 3 && type <= 6)
            row->Enable();
    // A negative time means the promotion has not started, so its delays run afresh on each
    // opening.
    _promoShownAt = -1.0;
    gameObject().SetActive(true);
}

void UBattleContentsUI::Disable()
{
    // Closing twice has no effect, and a screen that is already closed does not hide a tooltip
    // opened by another one.
    if (!_isOpen)
        return;
    _isOpen = false;
    DisableWithoutAnimation();
}

void UBattleContentsUI::DisableWithoutAnimation()
{
    _isOpen = false;
    _slide.Start(false);
    // LateUpdate advances only an opening slide, so the closing one is taken to its end here in a
    // single step.
    _slide.Step(1.0f);
    gameObject().SetActive(false);
    // Image and bubble are switched off as well, so neither is already visible when the promotion
    // next starts its delays.
    battleImg->SetActive(false);
    battleBtn->SetActive(false);
    _promoShownAt = -1.0;
    // The tooltip is shared and lies outside this screen, so it has to be closed separately.
    if (UTooltipUI* tooltip = StoreSupport::Tooltip())
        tooltip->Disable();
}

void UBattleContentsUI::LateUpdate()
{
    if (_slide.IsOpening() && _slide.Running())
        _slide.Step(engine::Time::deltaTime());
    CheckPromo();
}

void UBattleContentsUI::CheckPromo()
{
    if (!ContentSupport::HasPlayer())
        return;
    const SnapshotData& data = Owner().Data();
    // Below this quest order the promotion stays as it is, which is hidden after InitReference.
    if (data.QuestOrder() < kPromoQuestOrder)
        return;
    // The promotion needs the sum over the modes to be zero: a single entry key for any of them
    // hides it. Bonus keys do not count, so it can show while ad entries are still left.
    std::int64_t keys = 0;
    for (const KeyHolder& key : kKeys)
        keys += Owner().GetContentsKeyCount(key.type);
    if (keys > 0)
    {
        battlePopup->SetActive(false);
        // Forgetting the start time makes the delays begin again the next time the keys run out.
        _promoShownAt = -1.0;
        return;
    }
    battlePopup->SetActive(true);
    const double now = engine::Time::time();
    // Set once, on the first frame without keys. Starting at 10.0, the image appears at 10.5 and
    // the bubble at 11.0; setting it on every frame would keep both hidden.
    if (_promoShownAt < 0.0)
        _promoShownAt = now;
    battleImg->SetActive(now - _promoShownAt >= kImageDelay);
    battleBtn->SetActive(now - _promoShownAt >= kButtonDelay);
}

void UBattleContentsUI::OnClickStore()
{
    Disable();
    // Without a main UI the press just closes this screen.
    if (UMainUI* main = UIManager::HasInstance() ? UIManager::Instance().Main() : nullptr)
        main->SetSubUI(UMainUI::eSubUI::Store);
}

void UBattleContentsUI::OnClickPromoStore()
{
    DisableWithoutAnimation();
    // Packs with no record are entered as 0, because the at() calls below throw on a missing key.
    // Recorded counts are kept. With counts of 10, 1 and 0 the first pack is used up and the
    // second is highlighted; with 10, 2 and 2 the store opens without a highlight.
    auto& purchases = Owner().Data().PurchasingState();
    for (const char* pack : kPacks)
        if (!purchases.contains(pack))
            purchases.insert_or_assign(pack, 0);
    // Game time stops only once the highlight is armed (the shortcut holds it and lets it go).
    if (purchases.at(kPacks[0]) < 10)
        StoreShortcut::OpenWithHighlight(StoreTab::Package, "DungeonPackageLayer", 78);
    else if (purchases.at(kPacks[1]) < 2)
        StoreShortcut::OpenWithHighlight(StoreTab::Daily, {}, 79);
    else if (purchases.at(kPacks[2]) <= 1)
        StoreShortcut::OpenWithHighlight(StoreTab::Daily, {}, 80);
    else if (UMainUI* main = UIManager::HasInstance() ? UIManager::Instance().Main() : nullptr)
        main->SetSubUI(UMainUI::eSubUI::Store);
}

void UBattleContentsUI::ShowKeyTooltip(eContentsType type)
{
    UTooltipUI* tooltip = StoreSupport::Tooltip();
    if (tooltip == nullptr)
        return;
    for (const KeyHolder& key : kKeys)
    {
        if (key.type != type)
            continue;
        // An asset without an entry gives an empty icon path; the tooltip still opens with its
        // title and description.
        const auto found = ClientConst::AssetData().find(key.key);
        tooltip->EnableTooltipWithTitleAndImage(
            key.layout, found != ClientConst::AssetData().end() ? found->second.IconPath : std::string(),
            key.title, key.description, false, false,
            static_cast<engine::RectTransform&>(
                Child(std::string("Layout_Key/") + key.holder + "/Image").transform()));
    }
}

void UBattleContentsUI::ShowKeysInfoTooltip()
{
    // Anchored to the same object whose button opens it, so both use one path.
    if (UTooltipUI* tooltip = StoreSupport::Tooltip())
        tooltip->EnableTooltipWithTitle(
            eTooltipType::DescriptionDownward, kKeysInfo[0], kKeysInfo[1], false, true,
            static_cast<engine::RectTransform&>(Child(kKeysInfoPath).transform()));
}

void UBattleContentsUI::ShowInfoTooltip(std::size_t row)
{
    UTooltipUI* tooltip = StoreSupport::Tooltip();
    // The index is tested against both lists, as the layout may hold more rows than there are
    // texts, or fewer.
    if (tooltip == nullptr || row >= kInfo.size() || row >= _contentsElementArr.size())
        return;
    // Searched with Find and not with Child so that a row lacking this object simply shows no
    // tooltip.
    engine::Transform* anchor =
        _contentsElementArr[row]->transform().Find("Image_Reward/Image_ReardText/Text_Reward");
    if (anchor == nullptr)
        return;
    tooltip->EnableTooltipWithTitle(eTooltipType::DescriptionUpward, kInfo[row][0], kInfo[row][1], false,
                                    true, static_cast<engine::RectTransform&>(*anchor));
}
