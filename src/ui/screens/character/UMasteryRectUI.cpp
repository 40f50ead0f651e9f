/*
 * Builds the mastery tree once from the data table, then lets the player select a node, read its
 * stats, spend points on it or reset the tree. CreateTree fills _masteryElementDic and _positions,
 * and from then on a click passes through OnClickElement, which moves the selection, to
 * OnDrawInfo, which fills the info panel. Upgrading and resetting act through PlayerMastery and
 * then redraw the nodes and the panel from the saved levels. The point label is separate: it
 * follows an event that is connected only between Enable and Disable.
 */
#include "ui/screens/character/UMasteryRectUI.h"

#include "data/LocalizingManager.h"
#include "data/MasteryData.h"
#include "data/MasteryTable.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/PlayerMastery.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/PanelExit.h"
#include "ui/framework/SwitchButton.h"
#include "ui/framework/SwitchImage.h"
#include "ui/framework/UISound.h"
#include "ui/results/ResultAssets.h"
#include "ui/screens/character/MasteryTreeElement.h"

#include <fmt/format.h>
#include <stdexcept>
#include <vector>

namespace
{
constexpr std::int32_t kTitleKey = 1005;
constexpr std::int32_t kUpgradeKey = 16;
constexpr std::int32_t kResetKey = 244;
constexpr std::int32_t kTipTitleKey = 245;
// One key for each tip label, in order; the loop in OnRefresh pairs them by index, so the count
// must stay at three with _tips.
constexpr std::int32_t kTipKeys[] = {241, 242, 243};
constexpr std::int32_t kCurrentKey = 9605;
constexpr std::int32_t kNextKey = 9606;
constexpr std::int32_t kSelectSound = 20008;
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kRed{1, 0, 0, 1};

PlayerMastery& Mastery()
{
    return Player::SnapshotDataProperty().Mastery();
}

// The node's description with its stat value for the given level filled in. The level need not be
// the saved one: the info panel also asks for the next level and, for a node not learned, for
// level 1.
std::string StatText(const Data::MasteryData& data, std::int64_t level)
{
    return LocalizingManager::GetLocalizing(data.InfoKey, data.GetStatusValue(level));
}

// Throws with the box name when there is no label, so a broken layout shows up while the tab is
// being set up and not later as a null pointer.
engine::ui::Label& FirstLabel(engine::GameObject& box)
{
    if (auto* label = box.GetComponentInChildren<engine::ui::Label>(true))
        return *label;
    throw std::runtime_error(fmt::format("mastery tab: '{}' has no label", box.name()));
}
} // namespace

// Constructor and destructor are defined here, where MasteryTreeElement is a complete type. The
// unique_ptr values in _masteryElementDic need that to delete their elements.
UMasteryRectUI::UMasteryRectUI() = default;
UMasteryRectUI::~UMasteryRectUI() = default;

void UMasteryRectUI::InitReference()
{
    // The cast is not checked at run time, so the content node must really have a RectTransform.
    _contentsPivot = static_cast<engine::RectTransform*>(&Child(kContent).transform());
    _titleText = &Require<engine::ui::Label>("Text_Title");
    _pointText = &Require<engine::ui::Label>("Img_PointLayer/Text_Point");
    _infoImage = &Require<SwitchImage>(kInfoNode);
    _infoIcon = &Require<engine::ui::Image>(fmt::format("{}/Img_Icon", kInfoNode));
    _infoLevelText = &Require<engine::ui::Label>(fmt::format("{}/Text_Level", kInfoNode));
    _currentBox = &Child(kCurrentBox);
    _nextBox = &Child(kNextBox);
    // The stat label is the first one the search finds in the box, while the caption is fetched by
    // its path below. A label added to a box can therefore change which one shows the stat.
    _currentLevelText = &FirstLabel(*_currentBox);
    _nextLevelText = &FirstLabel(*_nextBox);
    _currentText = &Require<engine::ui::Label>(fmt::format("{}/Text_Caption", kCurrentBox));
    _nextText = &Require<engine::ui::Label>(fmt::format("{}/Text_Caption", kNextBox));
    _singleText = &Require<engine::ui::Label>(kSingleText);
    _upgradeButton = &Require<SwitchButton>(kUpgrade);
    _upgradeText = &Require<engine::ui::Label>(fmt::format("{}/Text_Upgrade", kUpgrade));
    _upgradePriceText = &Require<engine::ui::Label>(fmt::format("{}/Img_PointFrame/Text_GemText", kUpgrade));
    _resetButton = &Require<SwitchButton>(kReset);
    _resetText = &Require<engine::ui::Label>(fmt::format("{}/Text_Reload", kReset));
    _tipLayer = &Child(kTip);
    _tipTitle = &Require<engine::ui::Label>("InfoTipLayer/BG/Text_Title");
    // The nodes are numbered from 1 and the array from 0: TipRect1 goes to _tips[0].
    for (int i = 0; i < 3; ++i)
        _tips[i] = &Require<engine::ui::Label>(fmt::format("InfoTipLayer/BG/TipRect{}/Text_Tip", i + 1));

    _upgradeButton->onClick.Add([this] { OnClickUpgrade(); });
    _resetButton->onClick.Add([this] { OnReset(); });
    Require<engine::ui::Button>("Btn_Exit").onClick.Add([] { PanelExit::Close(); });
    Require<engine::ui::Button>("Btn_Info").onClick.Add([this] { _tipLayer->SetActive(true); });
    Require<engine::ui::Button>("InfoTipLayer/BG/Btn_Exit")
        .onClick.Add([this] { _tipLayer->SetActive(false); });
    _infoImage->Initialize();
    // Has to come after _contentsPivot is set, since nodes and branches are created under it.
    CreateTree();
}

// Works in two passes. The first creates the nodes and counts how many share a line; the second
// places them, because a node's x depends on the final count of its line.
void UMasteryRectUI::CreateTree()
{
    const auto& table = DataManager::Get<MasteryTable>();
    // The row count serves as the highest index, so the table is expected to number its rows from
    // 1 upwards. A gap is skipped.
    const auto rows = static_cast<std::int64_t>(table.GetDataDic().size());
    std::map<std::int32_t, int> lineCounts;
    std::int32_t line = 0;
    for (std::int64_t index = 1; index <= rows; ++index)
    {
        const Data::MasteryData* row = table.Item(index);
        if (!row)
            continue;
        std::vector<engine::GameObject*> branches;
        // An empty list and a first entry of 0 both mean that the node requires nothing. Such a
        // node gets no branches and is not counted in its line.
        if (!row->RequireIndexes.empty() && row->RequireIndexes.front() != 0)
        {
            // Required nodes have lower indexes, so the first one is already placed.
            line = _masteryElementDic.at(row->RequireIndexes.front())->LineLevel() + 1;
            ++lineCounts[line];
            // One branch for each required node. Node 5 with two requirements gets branches ending
            // in _5_1 and _5_2.
            for (std::size_t i = 0; i < row->RequireIndexes.size(); ++i)
            {
                engine::GameObject* branch =
                    engine::TemplateLibrary::Instantiate(_branchTemplate, _contentsPivot);
                if (!branch)
                    throw std::runtime_error("mastery tab: the branch template is missing");
                branch->SetName(fmt::format("{}_{}_{}", kBranchName, index, i + 1));
                branches.push_back(branch);
            }
        }
        engine::GameObject* node = engine::TemplateLibrary::Instantiate(_nodeTemplate, _contentsPivot);
        if (!node)
            throw std::runtime_error("mastery tab: the node template is missing");
        node->SetName(fmt::format("{}_{}", kNodeName, index));
        // The element takes over the branch list, and its click callback leads back to
        // OnClickElement with the node's index. The callback holds this object, so the elements
        // must not outlive it.
        _masteryElementDic.emplace(index, std::make_unique<MasteryTreeElement>(
                                              index, line, [this](std::int64_t i) { OnClickElement(i); },
                                              *node, std::move(branches)));
    }
    // Only the height changes. It is worked out from the line of the last node created, which
    // relies on the table ending with its deepest line.
    _contentsPivot->SetSizeDelta(
        {_contentsPivot->sizeDelta().x, static_cast<float>(line) * kLineHeight + kFirstLine + kExtraHeight});

    std::map<std::int32_t, int> placed;
    for (auto& [index, element] : _masteryElementDic)
    {
        const std::int32_t nodeLine = element->LineLevel();
        engine::Vector3 position{0, 0, 0};
        std::vector<engine::Vector3> targets;
        if (nodeLine == 0)
            position = {0, kFirstLine, 0};
        else
        {
            const int n = lineCounts[nodeLine];
            const int k = placed[nodeLine];
            // A line with a count outside this range is not laid out: its nodes stay at the origin
            // and get no branch targets.
            if (n >= 1 && n <= MasteryTable::NodesPerLine)
            {
                // k was read before this step, so it is the node's own place in the line, counted
                // from 0. A single node needs no counter.
                if (n >= 2)
                    ++placed[nodeLine];
                // Two nodes stand at -kPairOffset and +kPairOffset. For three, k = 0, 1, 2 gives
                // -kTripleOffset, 0 and +kTripleOffset. A single node is centered.
                const float x = n == 2   ? (k == 0 ? -kPairOffset : kPairOffset)
                                : n == 3 ? (static_cast<float>(k) - 1.0f) * kTripleOffset
                                         : 0.0f;
                position = {x, static_cast<float>(nodeLine) * kLineHeight + kFirstLine, 0};
                // The targets are the positions of the required nodes, in the same order as the
                // branches made for them. Those positions must already be stored, or at() throws,
                // so the loop has to reach a node after the ones it requires.
                for (const std::int64_t required : element->Data().RequireIndexes)
                    targets.push_back(_positions.at(required));
            }
        }
        _positions[index] = position;
        element->SetOffset(position, targets);
    }
}

const MasteryTreeElement* UMasteryRectUI::Element(std::int64_t index) const
{
    // Returns null for an unknown index, unlike PositionOf, which throws.
    const auto found = _masteryElementDic.find(index);
    return found == _masteryElementDic.end() ? nullptr : found->second.get();
}

engine::Vector3 UMasteryRectUI::PositionOf(std::int64_t index) const
{
    return _positions.at(index);
}

void UMasteryRectUI::Enable()
{
    Refresh();
    DrawAll();
    // Each opening starts on node 1. If it was already selected there is no sound, but the info
    // panel is still redrawn.
    OnClickElement(1);
    // The label is set once by hand because the event reports only later changes.
    SetPointText(Player::Data().MasteryPoint());
    _pointChanges = Mastery().OnChangedMasteryPoint.Connect(
        engine::Delegate<void(std::int64_t)>::Bind<&UMasteryRectUI::SetPointText>(*this));
    gameObject().SetActive(true);
}

void UMasteryRectUI::Disable()
{
    // Ends the connection made in Enable, so a hidden tab no longer reacts to point changes.
    _pointChanges.Disconnect();
    // Closes the tip as well, or it would still be open the next time the tab is shown.
    _tipLayer->SetActive(false);
    gameObject().SetActive(false);
}

void UMasteryRectUI::OnRefresh()
{
    _titleText->SetText(LocalizingManager::GetLocalizing(kTitleKey));
    _upgradeText->SetText(LocalizingManager::GetLocalizing(kUpgradeKey));
    _resetText->SetText(LocalizingManager::GetLocalizing(kResetKey));
    _tipTitle->SetText(LocalizingManager::GetLocalizing(kTipTitleKey));
    for (int i = 0; i < 3; ++i)
        _tips[i]->SetText(LocalizingManager::GetLocalizing(kTipKeys[i]));
}

void UMasteryRectUI::SetPointText(std::int64_t point)
{
    _pointText->SetText(std::to_string(point));
}

void UMasteryRectUI::DrawAll()
{
    for (auto& [index, element] : _masteryElementDic)
        element->Draw();
}

void UMasteryRectUI::OnClickElement(std::int64_t index)
{
    // Moving the selection redraws just the two nodes involved. Either lookup may fail, as when
    // nothing was selected before, and that half is then skipped; the sound plays only if the new
    // node exists.
    if (index != _currentSelectIndex)
    {
        if (auto found = _masteryElementDic.find(_currentSelectIndex); found != _masteryElementDic.end())
        {
            found->second->IsSelect = false;
            found->second->Draw();
        }
        if (auto found = _masteryElementDic.find(index); found != _masteryElementDic.end())
        {
            found->second->IsSelect = true;
            found->second->Draw();
            UISound::Play(kSelectSound);
        }
        _currentSelectIndex = index;
    }
    // Runs for a repeated click too, so clicking the selected node refreshes its panel.
    OnDrawInfo(index);
}

// The pair of level boxes and the single text replace each other; exactly one of the two forms is
// active after the call.
void UMasteryRectUI::ShowLevelBoxes(bool boxes)
{
    _currentBox->SetActive(boxes);
    _nextBox->SetActive(boxes);
    _singleText->gameObject().SetActive(!boxes);
}

void UMasteryRectUI::OnDrawInfo(std::int64_t index)
{
    const Data::MasteryData* data = DataManager::Get<MasteryTable>().Item(index);
    if (!data)
        return;
    _infoIcon->SetSprite(ResultAssets::Sprite(data->IconPath));
    _infoLevelText->SetText(MasteryTreeElement::LevelText(*data));
    const std::int64_t level = MasteryTreeElement::SavedLevel(index);
    // A negative saved level marks a node that is not learned. It previews the stat of level 1 and
    // offers no upgrade.
    if (level < 0)
    {
        _upgradeButton->gameObject().SetActive(false);
        ShowLevelBoxes(false);
        _singleText->SetText(StatText(*data, 1));
        _infoImage->SwitchSpriteWithoutCondition(MasteryTreeElement::kNotLearned);
        return;
    }
    // A MaxLevel of 0 stands for no limit, and such a node lands here only at level 0, where its
    // button stays visible. With MaxLevel 5 and level 5 the button is hidden. An unlimited node at
    // level 3 goes on to the code below.
    if (level == data->MaxLevel)
    {
        const bool unlimited = data->MaxLevel == 0;
        _upgradeButton->gameObject().SetActive(unlimited);
        if (unlimited)
        {
            _upgradePriceText->SetText(std::to_string(data->RequiredPoint));
            SetUpgradeButtonState(index);
        }
        _infoImage->SwitchSpriteWithoutCondition(MasteryTreeElement::kAtMaximum);
        ShowLevelBoxes(false);
        _singleText->SetText(StatText(*data, level));
        return;
    }
    // Unlimited nodes keep the at-maximum image at any learned level, although they can still be
    // raised and show both boxes.
    _infoImage->SwitchSpriteWithoutCondition(data->MaxLevel != 0 ? MasteryTreeElement::kLearning
                                                                 : MasteryTreeElement::kAtMaximum);
    _currentLevelText->SetText(StatText(*data, level));
    _currentText->SetText(LocalizingManager::GetLocalizing(kCurrentKey));
    _nextLevelText->SetText(StatText(*data, level + 1));
    _nextText->SetText(LocalizingManager::GetLocalizing(kNextKey));
    _upgradePriceText->SetText(std::to_string(data->RequiredPoint));
    ShowLevelBoxes(true);
    _upgradeButton->gameObject().SetActive(true);
    SetUpgradeButtonState(index);
}

void UMasteryRectUI::SetUpgradeButtonState(std::int64_t index)
{
    // Sets only the look and the price color. Whether a click counts is decided again in
    // OnClickUpgrade.
    const bool affordable = Mastery().IsValidMasteryPoint(index);
    _upgradePriceText->SetColor(affordable ? kWhite : kRed);
    _upgradeButton->SetImage(affordable);
}

void UMasteryRectUI::OnClickUpgrade()
{
    PlayerMastery& mastery = Mastery();
    if (!mastery.IsPossibleMasteryLevelup(_currentSelectIndex))
        return;
    mastery.MasteryLevelup(_currentSelectIndex);
    // Asked after the level-up, so it sees the new level. Below the maximum only this node is
    // redrawn; at the maximum the whole tree is, since other nodes may list this one as required.
    if (mastery.MasteryMaxLevelCheck(_currentSelectIndex))
        DrawAll();
    else if (auto found = _masteryElementDic.find(_currentSelectIndex); found != _masteryElementDic.end())
        found->second->Draw();
    // The panel still shows the old level at this point. The point label is not touched here; it
    // follows OnChangedMasteryPoint.
    OnDrawInfo(_currentSelectIndex);
}

void UMasteryRectUI::OnReset()
{
    PlayerMastery& mastery = Mastery();
    if (!mastery.IsPossibleReset())
        return;
    mastery.Reset();
    // A reset affects more than the selected node, so the whole tree is redrawn. The selection
    // stays where it was, and its panel is filled again from the new saved level.
    DrawAll();
    OnDrawInfo(_currentSelectIndex);
}
