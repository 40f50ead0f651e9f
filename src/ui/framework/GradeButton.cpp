/*
 * Binds the named children of an inventory cell once and then redraws single parts of it on
 * request. Initialize looks the parts up, destroys the switch button or the experience parts when
 * their flag is off, and leaves the cell unequipped. The setters work on whatever was bound and
 * skip a part that is null, so one cell class serves templates with fewer children.
 */
#include "ui/framework/GradeButton.h"

#include "core/ClientConst.h"
#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/framework/SwitchButton.h"

#include <fmt/format.h>

namespace
{
constexpr std::int64_t kMaxLevel = 100;
constexpr std::int32_t kMaxLevelKey = 2045;
constexpr std::int32_t kEquippedKey = 1023;

template <typename T>
T* On(engine::GameObject* go)
{
    return go ? go->GetComponent<T>() : nullptr;
}
} // namespace

engine::GameObject* GradeButton::Find(const char* path) const
{
    engine::Transform* t = transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}

void GradeButton::Initialize(bool useSwitchButton, bool useVisualizeExp)
{
    // The flags are stored first because the binding pass reads them to decide which children to
    // keep.
    _usingSwitchButton = useSwitchButton;
    _usingVisualizeExp = useVisualizeExp;
    Initialize();
}

void GradeButton::Initialize()
{
    _button = gameObject().GetComponent<engine::ui::Button>();
    _frame = gameObject().GetComponent<engine::ui::Image>();
    _bg = On<engine::ui::Image>(Find("Img_BG"));
    _iconImage = On<engine::ui::Image>(Find("Img_Icon"));
    _lockImage = On<engine::ui::Image>(Find("Img_Lock"));
    _raycastBlock = On<engine::ui::Image>(Find("RaycastBlock"));
    _levelText = On<engine::ui::Label>(Find("Text_Level"));
    _expText = On<engine::ui::Label>(Find("Text_Exp"));
    _progressBG = Find("Img_ProgressBG");
    _progressImage = On<engine::ui::Image>(Find("Img_ProgressFill"));
    _equipRect = Find("EquipRect");
    _equipText = _equipRect ? _equipRect->GetComponentInChildren<engine::ui::Label>(true) : nullptr;
    // A switch button that is already set is kept; otherwise the first one found on another object
    // is taken. The cell's own object is skipped because the switch's object may be destroyed just
    // below, which would take the cell with it.
    if (!_switchButton)
        for (::SwitchButton* b : gameObject().GetComponentsInChildren<::SwitchButton>(true))
            if (&b->gameObject() != &gameObject())
            {
                _switchButton = b;
                break;
            }
    if (!_usingSwitchButton && _switchButton)
    {
        engine::GameObject::DestroyImmediate(&_switchButton->gameObject());
        _switchButton = nullptr;
    }
    if (!_usingVisualizeExp)
    {
        for (engine::GameObject* go : {_expText ? &_expText->gameObject() : nullptr, _progressBG,
                                       _progressImage ? &_progressImage->gameObject() : nullptr})
            if (go)
                engine::GameObject::DestroyImmediate(go);
        // The pointers to the destroyed parts are cleared so that later calls do not reach them.
        _expText = nullptr;
        _progressBG = nullptr;
        _progressImage = nullptr;
    }
    // Runs after the binding, as it needs the equip label to write its first text.
    SetEquip(false);
}

void GradeButton::SetProperties(std::int64_t level, std::int64_t exp)
{
    if (_levelText)
    {
        _levelText->gameObject().SetActive(level != 0);
        if (level != 0)
            _levelText->SetText(fmt::format("Lv.{}", level));
    }
    if (!_usingVisualizeExp)
        return;
    float fill = 1.0f;
    std::string text;
    // At the top level the bar stays full and a localized text replaces the numbers.
    if (level == kMaxLevel)
        text = LocalizingManager::GetLocalizing(kMaxLevelKey);
    else
    {
        // The requirement is the table entry at the level itself: with 120 there and exp 30, the
        // text is "30/120" and the fill 0.25. A level outside the table gives a need of 0.
        const auto& required = ClientConst::RequireSummonItemLevelEXP();
        const std::int64_t need = level >= 0 && level < static_cast<std::int64_t>(required.size())
                                      ? required[static_cast<std::size_t>(level)]
                                      : 0;
        text = fmt::format("{}/{}", exp, need);
        // A level past the table reads as full rather than dividing by nothing.
        fill = need > 0 ? static_cast<float>(exp) / static_cast<float>(need) : 1.0f;
    }
    if (_expText)
        _expText->SetText(text);
    if (_progressImage)
        _progressImage->SetFillAmount(fill);
}

void GradeButton::SetLock(bool isLock)
{
    if (_raycastBlock)
        _raycastBlock->SetEnabled(isLock);
    if (_lockImage)
        _lockImage->SetEnabled(isLock);
    if (_switchButton)
        _switchButton->gameObject().SetActive(!isLock);
}

void GradeButton::SetIcon(const std::string& sprite)
{
    if (!_iconImage)
        return;
    if (!sprite.empty())
    {
        _iconImage->SetSprite(sprite);
        // Turned on again because an earlier empty path may have turned it off.
        _iconImage->SetEnabled(true);
    }
    else if (!_blankImage.empty())
        _iconImage->SetSprite(_blankImage);
    else
        _iconImage->SetEnabled(false);
}

void GradeButton::SetGrade(eGradeType grade)
{
    const int i = static_cast<int>(grade);
    // A grade with no entry in the list leaves the frame as it is.
    if (!_frame || i < 0 || i >= static_cast<int>(_gradeImageArray.size()))
        return;
    if (const std::string& sprite = _gradeImageArray[static_cast<std::size_t>(i)]; _frame->sprite() != sprite)
        _frame->SetSprite(sprite);
}

void GradeButton::SetEquip(bool isEquip)
{
    if (_equipRect)
        _equipRect->SetActive(isEquip);
    // The text is fetched only when the language differs from the last one seen, so toggling the
    // mark repeatedly costs no lookup.
    if (const eLanguage language = LocalizingManager::GetCurrentLanguage(); language != _currentLanguage)
    {
        _currentLanguage = language;
        if (_equipText)
            _equipText->SetText(LocalizingManager::GetLocalizing(kEquippedKey));
    }
}

void GradeButton::SetOnOffImage(bool isOn)
{
    if (_switchButton)
        _switchButton->SetImage(isOn);
}

void GradeButton::SetSelect()
{
    // Entry 1 is the selected background, so a list with fewer than two entries changes nothing.
    if (_bg && _bgImageArray.size() > 1)
        _bg->SetSprite(_bgImageArray[1]);
}
