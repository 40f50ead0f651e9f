/*
 * Runs the relic tab: seven relic slots, the found count, the school credit, the draw button, and
 * the detail and guide panels. InitReference binds the parts and wires them together: a slot tap
 * opens the detail panel for its kind, and the detail panel calls back into RelicRectRedrawAction.
 * Redraw updates numbers, slots and captions from player data and does nothing until that data is
 * available. A draw checks the price, picks a relic, shows it in the result overlay and then
 * updates the button and the attention mark.
 */
#include "ui/screens/character/URelicRectUI.h"

#include "core/DigitExtension.h"
#include "data/LocalizingManager.h"
#include "data/RelicTable.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "player/NetworkLink.h"
#include "player/Player.h"
#include "player/PlayerRelic.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/PanelExit.h"
#include "ui/framework/SwitchButton.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISound.h"
#include "ui/hud/HudLink.h"
#include "ui/hud/USlideNotificationViewer.h"
#include "ui/results/ResultOverlayLink.h"
#include "ui/results/UResultUI.h"
#include "ui/screens/character/SlotInventoryModel.h"
#include "ui/screens/character/URelicItemUI.h"
#include "ui/screens/character/URelicUI_Guide.h"
#include "ui/screens/character/URelicUI_ItemDetail.h"

#include <fmt/format.h>
#include <stdexcept>

namespace
{
constexpr std::int32_t kSubjectKey = 1004;
constexpr std::int32_t kFoundKey = 368;
constexpr std::int32_t kGuideKey = 369;
constexpr std::int32_t kDrawKey = 370;
constexpr std::int32_t kDrawSound = 20021;
constexpr std::int32_t kRefusedSound = 20008;
constexpr float kCommitDelay = 1.5f;
constexpr engine::Color kRed{1, 0, 0, 1};
constexpr int kKinds = 7;
} // namespace

void URelicRectUI::InitReference()
{
    _subjectText = &Require<engine::ui::Label>("Text_Subject");
    _creditText = &Require<engine::ui::Label>("RelicInfoRect/Img_PointFrame/Text_GemText");
    _foundLabel = &Require<engine::ui::Label>("RelicInfoRect/Txt_Subject");
    _foundValue = &Require<engine::ui::Label>("RelicInfoRect/Txt_Subject/Txt_FoundRelicValue");
    _drawButton = &Require<SwitchButton>(kDraw);
    _priceText = &Require<engine::ui::Label>("ButtonsRect/Btn_FindRelics/Img_PointFrame/Text_GemText");
    _drawText = &Require<engine::ui::Label>("ButtonsRect/Btn_FindRelics/_drawRelicButton");
    _guideText = &Require<engine::ui::Label>("ButtonsRect/Btn_Guide/text");
    _detailUI = &Require<URelicUI_ItemDetail>(kDetail);
    // The panel gets a callback, not a pointer to the tab, through which it can have the tab
    // redrawn, saved and the combat power updated.
    _detailUI->Initialize([this] { RelicRectRedrawAction(); });
    _relicItems = Child(kSlots).GetComponentsInChildren<URelicItemUI>(true);
    // The loop below indexes seven slots without a check, so another count is refused here.
    if (_relicItems.size() != kKinds)
        throw std::runtime_error(fmt::format("relic tab: '{}' needs {} relic slots", kSlots, kKinds));
    // A slot's kind comes from its position among the children: the first is kind 1 and the last
    // kind 7. Reordering the slots in the layout changes which kind they show.
    for (int i = 0; i < kKinds; ++i)
        _relicItems[static_cast<std::size_t>(i)]->Initialize(static_cast<eRelicType>(i + 1),
                                                             [this](eRelicType type) { _detailUI->Enable(type); });
    _guideUI = &Require<URelicUI_Guide>(kGuide);
    _guideUI->Initialize();
    _drawButton->onClick.Add([this] { OnClickDraw(); });
    Require<engine::ui::Button>(kGuideButton).onClick.Add([this] { _guideUI->Enable(); });
    Require<engine::ui::Button>("Btn_Exit").onClick.Add([] { PanelExit::Close(); });
}

void URelicRectUI::Enable()
{
    gameObject().SetActive(true);
    Redraw();
    // Redraw returns early without player data, so this call makes sure the captions are filled
    // even then.
    Refresh();
    if (SlotInventoryModel::Available())
        _drawButton->SetImage(Player::SnapshotDataProperty().Relic().IsAffordableToDrawRelic());
}

void URelicRectUI::Disable()
{
    // Both panels are closed through their own Disable; hiding just the tab would leave them
    // marked active, and they would show again with it.
    if (_detailUI->IsActive())
        _detailUI->Disable();
    if (_guideUI->IsActive())
        _guideUI->Disable();
    gameObject().SetActive(false);
}

void URelicRectUI::Redraw()
{
    if (!SlotInventoryModel::Available())
        return;
    RedrawTexts();
    RedrawButtons();
    Refresh();
}

void URelicRectUI::RedrawTexts()
{
    const SnapshotData& data = Player::Data();
    // The level dictionary has one entry for each relic found, so its size is the found count,
    // shown for example as 12/40.
    const std::size_t found = data.RelicLevelDictionary().size();
    _foundValue->SetText(fmt::format("{}/{}", found, DataManager::Get<RelicTable>().RelicDataCounts()));
    _creditText->SetText(DigitExtension::ToCurrencyStringZeroPoint(data.SchoolCredit()));
    const double price = Player::SnapshotDataProperty().Relic().GetRequiredSchoolCreditsToDrawRelic();
    _priceText->SetText(DigitExtension::ToCurrencyStringZeroPoint(price));
    // Exactly enough credit counts as enough: at a price of 500, a credit of 500 is white and 499
    // is red.
    _priceText->SetColor(data.SchoolCredit() >= price ? engine::Color::white() : kRed);
}

void URelicRectUI::RedrawButtons()
{
    const std::size_t found = Player::Data().RelicLevelDictionary().size();
    // The draw button goes away once the found count equals the number of relics in the table, as
    // nothing is left to draw.
    _drawButton->gameObject().SetActive(found != DataManager::Get<RelicTable>().RelicDataCounts());
    for (URelicItemUI* item : _relicItems)
        item->Redraw();
}

void URelicRectUI::OnClickDraw()
{
    PlayerRelic& relics = Player::SnapshotDataProperty().Relic();
    double price = 0.0;
    if (relics.IsAffordableToDrawRelic(price))
    {
        UISound::Play(kDrawSound);
        // The draw picks from the processor's own list, so the list is brought up to date before
        // each draw.
        _drawProcessor.RefreshDrawableDatasState();
        const std::int64_t index = _drawProcessor.DrawRandomRelic(price);
        // An index of 0 means no relic was drawn, so there is no result to show. The tab's redraw
        // is handed to the overlay as a callback instead of being run here.
        if (UResultUI* overlay = ResultOverlayLink::Overlay(); overlay && index != 0)
            overlay->ViewRelicResult(index, [this] { Redraw(); });
    }
    else
    {
        if (USlideNotificationViewer* notices = HudLink::SlideNotificationViewer())
            notices->NotifyLackOfAsset(eAssetType::SchoolCredit);
        UISound::Play(kRefusedSound);
    }
    // Asked again because a draw may have used up the credit. This runs after a refusal as well,
    // so the attention mark and button image agree with the present credit either way.
    const bool affordable = relics.IsAffordableToDrawRelic();
    if (UIManager::HasInstance())
        UIManager::Instance().RaiseAttention(eAttentionType::Relic, affordable);
    _drawButton->SetImage(affordable);
}

void URelicRectUI::RelicRectRedrawAction()
{
    Redraw();
    // Without a network link the commit is skipped, but the redraw and the combat power update
    // still happen.
    if (NetworkLink* network = Player::SnapshotDataProperty().Context().Network)
        network->CommitPlayerData(kCommitDelay);
    Player::UpdateCombatPower();
}

void URelicRectUI::OnRefresh()
{
    _subjectText->SetText(LocalizingManager::GetLocalizing(kSubjectKey));
    _foundLabel->SetText(LocalizingManager::GetLocalizing(kFoundKey));
    _guideText->SetText(LocalizingManager::GetLocalizing(kGuideKey));
    _drawText->SetText(LocalizingManager::GetLocalizing(kDrawKey));
}
