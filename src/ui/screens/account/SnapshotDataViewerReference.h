#pragma once

#include "flow/FlowEnums.h"

#include <string>

namespace engine
{
class GameObject;
class Transform;
} // namespace engine
namespace engine::ui
{
class Label;
}
class SnapshotData;

// One save card of the account choice: which account it is, its stage, combat power and date.
class SnapshotDataViewerReference
{
public:
    static constexpr const char* kSelectMask = "SelectMask";
    static constexpr const char* kSelectIcon = "SelectIcon";
    static constexpr const char* kSignType = "Image_SignType/Text";
    static constexpr const char* kStage = "Text_Stage";
    static constexpr const char* kCombatPower = "Text_CombatPower";
    static constexpr const char* kCommitDate = "Text_CommitDate";

    explicit SnapshotDataViewerReference(engine::Transform& card);

    void ViewData(eSignProvider providerType, const SnapshotData& data);
    void Select(bool isSelect);
    // The stage as the card shows it.
    static std::string StageText(const SnapshotData& data);

private:
    engine::GameObject* _selectMask = nullptr;
    engine::GameObject* _selectIcon = nullptr;
    engine::ui::Label* _typeText = nullptr;
    engine::ui::Label* _stageText = nullptr;
    engine::ui::Label* _powerText = nullptr;
    engine::ui::Label* _dateText = nullptr;
};
