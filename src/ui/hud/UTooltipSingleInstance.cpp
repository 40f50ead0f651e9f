/*
 * Runs a single tooltip that Initialize binds and its owner then shows, changes and hides. Each
 * configuration change and each opening goes through Refresh, which writes the text and then calls
 * the virtual Redraw, so that a subclass can resize to the new text. Initialize must come first,
 * since the other steps use the label and button it binds.
 */
#include "ui/hud/UTooltipSingleInstance.h"

#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/framework/UISound.h"

#include <fmt/format.h>
#include <stdexcept>

namespace
{
constexpr std::int32_t kTooltipSound = 10009;

template <typename T>
T& Bound(const engine::GameObject& root, const char* path)
{
    engine::Transform* t = root.transform().Find(path);
    T* c = t ? t->gameObject().GetComponent<T>() : nullptr;
    if (!c)
        throw std::runtime_error(fmt::format("tooltip '{}': no '{}' with its component", root.name(), path));
    return *c;
}
} // namespace

void UTooltipSingleInstance::Initialize(const TooltipConfiguration& config)
{
    _configuration = config;
    _descriptionText = &Bound<engine::ui::Label>(gameObject(), "DescriptionTxt");
    _okButton = &Bound<engine::ui::Button>(gameObject(), "Btn_OK");
    _okButton->onClick.Add(engine::Delegate<void()>::Bind<&UTooltipSingleInstance::DisabeTooltip>(*this));
    // Has to follow the binding, because it writes to the label at once.
    ChangeConfiguration(config);
}

void UTooltipSingleInstance::ChangeConfiguration(const TooltipConfiguration& config)
{
    _configuration = config;
    _type = config.type;
    _descriptionIdx = config.descriptionIdx;
    _useButton = config.UseButton;
    Refresh();
}

void UTooltipSingleInstance::EnableTooltip()
{
    UISound::Play(kTooltipSound);
    _okButton->gameObject().SetActive(_useButton);
    gameObject().SetActive(true);
    Refresh();
}

void UTooltipSingleInstance::Refresh()
{
    // A key of -1 leaves the text already in the label.
    if (_descriptionIdx != -1)
        _descriptionText->SetText(LocalizingManager::GetLocalizing(_descriptionIdx));
    Redraw();
}

void UTooltipSingleInstance::DisabeTooltip()
{
    // Closing a hidden tooltip does nothing, so the closing sound is not repeated.
    if (!gameObject().activeSelf())
        return;
    UISound::Play(UISound::Close);
    gameObject().SetActive(false);
}
