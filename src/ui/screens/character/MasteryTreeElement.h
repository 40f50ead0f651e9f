#pragma once

#include "engine/Vector3.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace Data
{
class MasteryData;
}
namespace engine
{
class GameObject;
class RectTransform;
namespace ui
{
class Button;
class Image;
class Label;
} // namespace ui
} // namespace engine
class SwitchImage;

// One node of the mastery tree over the objects the mastery tab made for it: its button with icon
// and level, and one branch line to each node it requires. It picks its look (not learned, at its
// maximum, learned below it), greys the branches whose required node is not at its maximum yet, and
// reports a tap by its index. It reads the saved mastery levels and changes nothing.
class MasteryTreeElement
{
public:
    static constexpr int kNotLearned = 0;
    static constexpr int kAtMaximum = 1;
    static constexpr int kLearning = 2;
    // A branch stops this far short of the node it reaches.
    static constexpr float kBranchShortening = 30.0f;

    MasteryTreeElement(std::int64_t index, std::int32_t lineLevel, std::function<void(std::int64_t)> onClick,
                       engine::GameObject& treeElement, std::vector<engine::GameObject*> branches);

    const Data::MasteryData& Data() const { return *_data; }
    std::int64_t Index() const { return _index; }
    std::int32_t LineLevel() const { return _lineLevel; }
    std::span<engine::GameObject* const> Branches() const { return _branchImageArr; }
    engine::GameObject& Object() const;

    void Draw();
    // Places the node and aims each branch at the position of the node it requires.
    void SetOffset(engine::Vector3 position, std::span<const engine::Vector3> branchTargets = {});
    bool IsNotExistLevel() const;
    bool IsMaxLevel() const;
    bool IsSelect = false;

    // The level label's text for a node: "0/5", "3/5", the maximum's text, "7/∞".
    static std::string LevelText(const Data::MasteryData& data);
    // The saved level of a node; -1 when it is not learned.
    static std::int64_t SavedLevel(std::int64_t index);

private:
    void OnDrawBranch();

    std::int64_t _index;
    std::string _stringIndex;
    std::int32_t _lineLevel;
    const Data::MasteryData* _data;
    SwitchImage* _treeElement;
    engine::ui::Image* _icon;
    engine::ui::Label* _levelText;
    engine::ui::Button* _button;
    engine::GameObject* _selectFrame;
    std::vector<engine::GameObject*> _branchImageArr;
};
