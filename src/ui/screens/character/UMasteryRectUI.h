#pragma once

#include "engine/Connection.h"
#include "engine/Vector3.h"
#include "ui/framework/UBaseSubUI.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace engine
{
class GameObject;
class RectTransform;
namespace ui
{
class Image;
class Label;
} // namespace ui
} // namespace engine
class MasteryTreeElement;
class SwitchButton;
class SwitchImage;

// The character menu's mastery tab: the whole mastery tree laid out from the table, in lines of at
// most three nodes joined by branches to the nodes they require, the unspent points, and the info
// panel of the selected node with its level, its stat now and next, and an upgrade priced in points.
// A reset for gems hands back the points spent after the last finished gate node.
class UMasteryRectUI : public UBaseSubUI
{
public:
    static constexpr float kLineHeight = 233.0f;
    static constexpr float kFirstLine = 120.0f;
    static constexpr float kPairOffset = 125.0f;
    static constexpr float kTripleOffset = 250.0f;
    static constexpr float kExtraHeight = 150.0f;

    static constexpr const char* kContent = "TreeLayer/Viewport/Content";
    // The content's node of index i is "Node_i"; its branch to its j-th requirement "Branch_i_j".
    static constexpr const char* kNodeName = "Node";
    static constexpr const char* kBranchName = "Branch";
    static constexpr const char* kInfoNode = "InfoLayer/UMasteryBtnElement";
    static constexpr const char* kCurrentBox = "InfoLayer/CurrentLevelRect";
    static constexpr const char* kNextBox = "InfoLayer/NextLevelRect";
    static constexpr const char* kSingleText = "InfoLayer/Text_MasterLevel";
    static constexpr const char* kUpgrade = "ButtonsRect/Btn_Upgrade";
    static constexpr const char* kReset = "ButtonsRect/Btn_Reload";
    static constexpr const char* kTip = "InfoTipLayer";

    UMasteryRectUI();
    ~UMasteryRectUI() override;

    void InitReference() override;
    void Enable() override;
    void Disable() override;

    // A tap on a node (or the same node again): selects it and draws the info panel.
    void OnClickElement(std::int64_t index);
    std::int64_t SelectedIndex() const { return _currentSelectIndex; }
    const MasteryTreeElement* Element(std::int64_t index) const;
    engine::Vector3 PositionOf(std::int64_t index) const;

protected:
    void OnRefresh() override;

private:
    friend class CharacterScreenComponents;
    void CreateTree();
    void DrawAll();
    void OnDrawInfo(std::int64_t index);
    void SetUpgradeButtonState(std::int64_t index);
    void OnClickUpgrade();
    void OnReset();
    void SetPointText(std::int64_t point);
    void ShowLevelBoxes(bool boxes);

    std::string _nodeTemplate = "UI/Screens/Character/MasteryNode";
    std::string _branchTemplate = "UI/Screens/Character/MasteryBranch";
    std::map<std::int64_t, std::unique_ptr<MasteryTreeElement>> _masteryElementDic;
    std::map<std::int64_t, engine::Vector3> _positions;
    engine::RectTransform* _contentsPivot = nullptr;
    engine::ui::Label* _titleText = nullptr;
    engine::ui::Label* _pointText = nullptr;
    SwitchImage* _infoImage = nullptr;
    engine::ui::Image* _infoIcon = nullptr;
    engine::ui::Label* _infoLevelText = nullptr;
    engine::GameObject* _currentBox = nullptr;
    engine::GameObject* _nextBox = nullptr;
    engine::ui::Label* _currentLevelText = nullptr;
    engine::ui::Label* _nextLevelText = nullptr;
    engine::ui::Label* _currentText = nullptr;
    engine::ui::Label* _nextText = nullptr;
    engine::ui::Label* _singleText = nullptr;
    SwitchButton* _upgradeButton = nullptr;
    engine::ui::Label* _upgradeText = nullptr;
    engine::ui::Label* _upgradePriceText = nullptr;
    SwitchButton* _resetButton = nullptr;
    engine::ui::Label* _resetText = nullptr;
    engine::GameObject* _tipLayer = nullptr;
    engine::ui::Label* _tipTitle = nullptr;
    engine::ui::Label* _tips[3] = {};
    std::int64_t _currentSelectIndex = 0;
    engine::Connection _pointChanges;
};
