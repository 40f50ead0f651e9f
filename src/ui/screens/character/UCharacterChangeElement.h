#pragma once

#include "engine/Behaviour.h"
#include "engine/Delegate.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui
{
class Button;
class Image;
class Label;
} // namespace engine::ui

// One character of the select list: icon, name, grade sign, level and plunder bonus type, a lock
// while not owned, and a frame that tells the previewed, the main and the plunder-busy character
// apart. Holds no game state; a tap hands the character to the screen.
class UCharacterChangeElement : public engine::Behaviour
{
public:
    static constexpr std::string_view kTemplate = "UI/ContentsElement/UCharacterChangeElement";
    // Paths below the entry.
    static constexpr std::string_view kContentsPath = "BG/EnableContents";
    static constexpr std::string_view kLockPath = "BG/EnableContents/Img_Lock";
    static constexpr std::string_view kLevelPath = "BG/EnableContents/Text_Level";
    // The frames by state, in the order of the template's list.
    enum class eFrame
    {
        Normal,
        Main,
        Plunder,
        Previewed,
        Count
    };

    void Initialize(engine::Delegate<void(std::int64_t)> onSelectCharacter, std::int64_t characterIndex);
    // Redraws the entry from the save and shows it.
    void Enable();
    void Disable();
    // The frame for the previewed character's index.
    void SetElementState(std::int64_t previewedIndex);
    // The character stands in one of the plunder slots.
    bool CheckPlunder() const;

    std::int64_t CharacterIndex() const { return _characterIndex; }
    eFrame Frame() const { return _frame; }

private:
    friend class CharacterScreenComponents;
    void OnSelectButton();

    std::int64_t _characterIndex = 0;
    engine::ui::Button* _button = nullptr;
    engine::GameObject* _enableContentsObject = nullptr;
    engine::ui::Image* _characterIcon = nullptr;
    engine::ui::Image* _typeIcon = nullptr;
    engine::ui::Label* _levelText = nullptr;
    engine::ui::Label* _nameText = nullptr;
    engine::ui::Label* _gradeText = nullptr;
    engine::ui::Label* _lockText = nullptr;
    engine::GameObject* _lockImage = nullptr;
    engine::Delegate<void(std::int64_t)> OnSelectCharacter;
    engine::ui::Image* _borderImg = nullptr;
    std::vector<std::string> _borderSpr;
    eFrame _frame = eFrame::Normal;
};
