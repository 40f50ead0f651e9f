/*
 * Declares a cell whose part pointers start null and are filled by Initialize, which has to run
 * before the setters have something to draw on. The two-argument form chooses the optional parts
 * and then runs the plain one, which uses the flags as they stand. The sprite lists are read by
 * the setters and not filled by the cell itself.
 */
#pragma once

#include "core/Enums.h"
#include "engine/Behaviour.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Button;
class Image;
class Label;
} // namespace engine::ui
class SwitchButton;

// A grade-framed inventory cell: icon, level, experience bar, lock and equipped mark, drawn from
// the values a screen passes.
class GradeButton : public engine::Behaviour
{
public:
    void Initialize(bool useSwitchButton, bool useVisualizeExp);
    void Initialize();
    void SetProperties(std::int64_t level, std::int64_t exp);
    void SetLock(bool isLock);
    // An empty path: the blank picture when there is one, else no icon.
    void SetIcon(const std::string& sprite);
    void SetGrade(eGradeType grade);
    void SetEquip(bool isEquip);
    void SetOnOffImage(bool isOn);
    void SetSelect();
    engine::ui::Button* Button() const { return _button; }
    ::SwitchButton* SwitchButton() const { return _switchButton; }

private:
    friend class FrameworkComponents;
    engine::GameObject* Find(const char* path) const;

    // While a flag is false, binding destroys the matching children instead of hiding them, so
    // turning it on later does not bring them back.
    bool _usingSwitchButton = false;
    bool _usingVisualizeExp = false;
    // Indexed by the numeric value of eGradeType.
    std::vector<std::string> _gradeImageArray;
    std::string _blankImage;
    std::vector<std::string> _bgImageArray;
    engine::ui::Button* _button = nullptr;
    ::SwitchButton* _switchButton = nullptr;
    engine::ui::Image* _frame = nullptr;
    engine::ui::Image* _bg = nullptr;
    engine::ui::Image* _iconImage = nullptr;
    engine::ui::Image* _lockImage = nullptr;
    engine::ui::Image* _raycastBlock = nullptr;
    engine::ui::Label* _levelText = nullptr;
    engine::ui::Label* _expText = nullptr;
    engine::GameObject* _progressBG = nullptr;
    engine::ui::Image* _progressImage = nullptr;
    engine::GameObject* _equipRect = nullptr;
    engine::ui::Label* _equipText = nullptr;
    // Language the equip text was last fetched for. SetEquip records it even with no label bound,
    // so a call before Initialize would leave the text unwritten until the language changes.
    eLanguage _currentLanguage = eLanguage::None;
};
