/*
 * Drives one mastery node and its branch lines from the saved levels and the mastery table. The
 * constructor gathers the node's parts, hooks up the tap and gives the switch image its
 * conditions; Draw then refreshes branches, look, level text and selection frame. SavedLevel is
 * the common source of the looks, the texts and the branch colours. The element holds pointers to
 * objects it does not own, so those must outlive its use. Setting IsSelect shows nothing until the
 * next Draw.
 */
#include "ui/screens/character/MasteryTreeElement.h"

#include "data/LocalizingManager.h"
#include "data/MasteryData.h"
#include "data/MasteryTable.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "ui/framework/SwitchImage.h"
#include "ui/results/ResultAssets.h"

#include <cmath>
#include <fmt/format.h>
#include <numbers>
#include <stdexcept>

namespace
{
constexpr std::int32_t kMaxLevelKey = 247;
constexpr engine::Color kOpenBranch{1, 1, 1, 1};
constexpr engine::Color kClosedBranch{0.25f, 0.25f, 0.25f, 1};

// The cast is unchecked: nodes and branches have to be objects with a RectTransform.
engine::RectTransform& RectOf(engine::GameObject& object)
{
    return static_cast<engine::RectTransform&>(object.transform());
}

// Finds a required part below the node, or throws naming the node and the path, so that members
// built from it need no null check.
template <typename T>
T& Part(engine::GameObject& node, const char* path)
{
    engine::GameObject* child =
        node.transform().Find(path) ? &node.transform().Find(path)->gameObject() : nullptr;
    T* part = child ? child->GetComponent<T>() : nullptr;
    if (!part)
        throw std::runtime_error(fmt::format("mastery node '{}' lacks '{}'", node.name(), path));
    return *part;
}
} // namespace

MasteryTreeElement::MasteryTreeElement(std::int64_t index, std::int32_t lineLevel,
                                       std::function<void(std::int64_t)> onClick,
                                       engine::GameObject& treeElement,
                                       std::vector<engine::GameObject*> branches)
    : _index(index), _stringIndex(std::to_string(index)), _lineLevel(lineLevel),
      _data(DataManager::Get<MasteryTable>().Item(index)),
      _treeElement(treeElement.GetComponent<SwitchImage>()),
      _icon(&Part<engine::ui::Image>(treeElement, "Img_Icon")),
      _levelText(&Part<engine::ui::Label>(treeElement, "Text_Level")),
      _button(treeElement.GetComponent<engine::ui::Button>()),
      _selectFrame(&Part<engine::ui::Image>(treeElement, "Img_Select").gameObject()),
      _branchImageArr(std::move(branches))
{
    // These three come from lookups that may give null, unlike the parts, which have already
    // thrown by now. The check has to precede the first use of them below.
    if (!_data || !_treeElement || !_button)
        throw std::runtime_error(fmt::format("mastery node {}: no row, image or button", index));
    _button->onClick.Add([index, onClick = std::move(onClick)] { onClick(index); });
    _treeElement->Initialize();
    // The conditions capture this, so the element must stay at its address for as long as the
    // switch image may evaluate them; moving it, for example inside a growing vector, would leave
    // them pointing at the old place.
    _treeElement->SetSwitchCondition(kNotLearned, [this] { return IsNotExistLevel(); });
    _treeElement->SetSwitchCondition(kAtMaximum, [this] { return IsMaxLevel(); });
    // True for any level, so it is the fallback for a node that neither condition above describes.
    _treeElement->SetSwitchCondition(kLearning, [] { return true; });
    _icon->SetSprite(ResultAssets::Sprite(_data->IconPath));
}

engine::GameObject& MasteryTreeElement::Object() const
{
    return _treeElement->gameObject();
}

std::int64_t MasteryTreeElement::SavedLevel(std::int64_t index)
{
    const auto& levels = Player::Data().MasteryLevelDictionary();
    const auto found = levels.find(std::to_string(index));
    // -1 keeps a node without an entry apart from one saved at level 0.
    return found == levels.end() ? -1 : found->second;
}

bool MasteryTreeElement::IsNotExistLevel() const
{
    return SavedLevel(_index) < 0;
}

bool MasteryTreeElement::IsMaxLevel() const
{
    return SavedLevel(_index) == _data->MaxLevel;
}

std::string MasteryTreeElement::LevelText(const Data::MasteryData& data)
{
    const std::int64_t level = SavedLevel(data.Index);
    // A maximum of 0 means no limit and is tested first. The clamp turns the -1 of an unlearned
    // node into "0/∞".
    if (data.MaxLevel == 0)
        return fmt::format("{}/∞", std::max<std::int64_t>(level, 0));
    if (level < 0)
        return fmt::format("0/{}", data.MaxLevel);
    if (level == data.MaxLevel)
        return LocalizingManager::GetLocalizing(kMaxLevelKey);
    return fmt::format("{}/{}", level, data.MaxLevel);
}

void MasteryTreeElement::Draw()
{
    OnDrawBranch();
    // Has to run before the override below: for a learned node without a maximum, say at level 7,
    // IsMaxLevel is false and the conditions alone would give the kLearning look.
    _treeElement->Refresh();
    _levelText->SetText(LevelText(*_data));
    // A node without a maximum shows the finished look once it is learned.
    if (_data->MaxLevel == 0 && !IsNotExistLevel())
        _treeElement->SwitchSpriteWithoutCondition(kAtMaximum);
    _selectFrame->SetActive(IsSelect);
}

void MasteryTreeElement::SetOffset(engine::Vector3 position, std::span<const engine::Vector3> branchTargets)
{
    RectOf(Object()).SetAnchoredPosition({position.x, position.y});
    // Target i belongs to branch i; surplus targets or branches are left alone.
    for (std::size_t i = 0; i < branchTargets.size() && i < _branchImageArr.size(); ++i)
    {
        const engine::Vector3 t = branchTargets[i];
        engine::RectTransform& branch = RectOf(*_branchImageArr[i]);
        branch.SetAnchoredPosition({position.x, position.y});
        // An unrotated branch points down, hence the added 90 degrees: a target straight below
        // gives -90 + 90 = 0, one straight above 90 + 90 = 180.
        const float degrees =
            std::atan2(t.y - position.y, t.x - position.x) * 180.0f / std::numbers::pi_v<float> + 90.0f;
        branch.SetLocalEulerAngles({0, 0, degrees});
        const float distance = std::hypot(t.x - position.x, t.y - position.y);
        // Only the length changes, the width stays: a target 100 away gives 100 - 30 = 70.
        branch.SetSizeDelta({branch.sizeDelta().x, distance - kBranchShortening});
        branch.SetAsFirstSibling();
    }
}

void MasteryTreeElement::OnDrawBranch()
{
    const auto& table = DataManager::Get<MasteryTable>();
    // Branch i stands for RequireIndexes[i], so the branches must be passed to the constructor in
    // that order.
    for (std::size_t i = 0; i < _branchImageArr.size() && i < _data->RequireIndexes.size(); ++i)
    {
        const std::int64_t required = _data->RequireIndexes[i];
        const auto* row = table.Item(required);
        const std::int64_t level = SavedLevel(required);
        // A required node without a table row counts as unfinished, and its branch stays dark.
        const bool finished = row && level >= 0 && level == row->MaxLevel;
        if (auto* image = _branchImageArr[i]->GetComponent<engine::ui::Image>())
            image->SetColor(finished ? kOpenBranch : kClosedBranch);
    }
}
