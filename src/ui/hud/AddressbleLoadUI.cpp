/*
 * Shows start-up progress by turning loader states into tip texts and loader counts into a bar and
 * a percentage. Open builds the panel in a fixed order: Initialize finds the children, Enable
 * shows them and Attach subscribes to the loader. The same two handlers also serve the
 * LoadingPanelLink calls, so progress may arrive by either route. They use the bound children
 * without null checks, so Initialize must have run before any event arrives.
 */
#include "ui/hud/AddressbleLoadUI.h"

#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TemplateLibrary.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/framework/UIManager.h"

#include <fmt/format.h>
#include <stdexcept>

namespace
{
// The text shown in place of a percentage when the total is zero.
constexpr std::int32_t kLoadingKey = 9960;

// Finds a child by path and returns its component. A missing child and a missing component throw
// the same error, so a broken template fails at binding and not at the first progress event.
template <typename T>
T& Bound(const engine::GameObject& root, const char* path)
{
    engine::Transform* t = root.transform().Find(path);
    T* c = t ? t->gameObject().GetComponent<T>() : nullptr;
    if (!c)
        throw std::runtime_error(
            fmt::format("loading panel '{}': no '{}' with its component", root.name(), path));
    return *c;
}

engine::GameObject& Node(const engine::GameObject& root, const char* path)
{
    engine::Transform* t = root.transform().Find(path);
    if (!t)
        throw std::runtime_error(fmt::format("loading panel '{}': no '{}'", root.name(), path));
    return t->gameObject();
}
} // namespace

// Keys are listed per state because they do not follow the order of the states. A state without a
// case gives -1, which OnStateChange takes as "keep the current tip".
int AddressbleLoadUI::TipKey(AddressablesSystem::eState state)
{
    using S = AddressablesSystem::eState;
    switch (state)
    {
    case S::Initialize:
        return 9553;
    case S::FindPatch:
        return 386;
    case S::FoundSize:
        return 388;
    case S::Downloading:
        return 389;
    case S::LoadMemory:
        return 9549;
    case S::Complete:
        return 393;
    case S::IconMemory:
        return 9550;
    case S::SpriteMemory:
        return 9551;
    case S::SpineGUI:
        return 9552;
    case S::Effect:
        return 9554;
    case S::Quest:
        return 9555;
    case S::Background:
        return 9556;
    case S::Network:
        return 9557;
    case S::AdMob:
        return 9559;
    case S::Notifications:
        return 9560;
    case S::AppsFlyer:
        return 9561;
    default:
        return -1;
    }
}

// Null covers both a template that does not load and one without this component on its root. A
// missing child is different: it throws out of Initialize.
AddressbleLoadUI* AddressbleLoadUI::Open(AddressablesSystem& loader, engine::Transform* parent)
{
    engine::GameObject* root = engine::TemplateLibrary::Instantiate(kTemplatePath, parent);
    AddressbleLoadUI* panel = root ? root->GetComponent<AddressbleLoadUI>() : nullptr;
    if (!panel)
    {
        engine::Log::Error("the loading panel '{}' does not load", kTemplatePath);
        return nullptr;
    }
    // Scaled to the safe width as the game canvas is.
    UIManager::CanvasInit(*root);
    panel->Initialize();
    panel->Enable();
    // Attached last, since an event may reach the labels as soon as the connections exist.
    panel->Attach(loader);
    return panel;
}

void AddressbleLoadUI::Initialize()
{
    _titleImg = &Node(gameObject(), "TitleLogo");
    _loadStateText = &Bound<engine::ui::Label>(gameObject(), "TitleLogo/Text_Tip");
    _progressBarLayer = &Node(gameObject(), "ProgressLayer");
    _progressBarFillImage = &Bound<engine::ui::Image>(gameObject(), "ProgressLayer/ProgressFill");
    _progressText = &Bound<engine::ui::Label>(gameObject(), "ProgressLayer/Text_Progress");
    _progressImg = &Node(gameObject(), "ProgressLayer/ProgressFrame");
    _borderImg = &Node(gameObject(), "ProgressLayer/ProgressBorder");
}

void AddressbleLoadUI::Enable()
{
    gameObject().SetActive(true);
}

void AddressbleLoadUI::Hide()
{
    gameObject().SetActive(false);
}

void AddressbleLoadUI::Attach(AddressablesSystem& loader)
{
    // Drops the old connections first, so a second Attach leaves the panel following only the new
    // loader.
    Detach();
    // The delegates are bound to this object, so the connections must end before it does;
    // OnDestroy sees to that through Detach.
    _stateChanges = loader.OnStateChange.Connect(
        engine::Delegate<void(AddressablesSystem::eState)>::Bind<&AddressbleLoadUI::OnStateChange>(*this));
    _valueChanges = loader.OnStateValueChange.Connect(
        engine::Delegate<void(int, int)>::Bind<&AddressbleLoadUI::OnStateValueChange>(*this));
}

void AddressbleLoadUI::Detach()
{
    _stateChanges.Disconnect();
    _valueChanges.Disconnect();
}

void AddressbleLoadUI::OnStateChange(AddressablesSystem::eState state)
{
    // A state without a tip leaves the previous text standing, but is still recorded in _state
    // below.
    if (const int key = TipKey(state); key >= 0)
        _loadStateText->SetText(LocalizingManager::GetLocalizing(key));
    if (state == AddressablesSystem::eState::Complete)
    {
        // Only the bar's parts and the percentage go; the logo and tip stay. Nothing in this class
        // turns these parts on again, so a panel reused after Complete would show no progress.
        _progressImg->SetActive(false);
        _borderImg->SetActive(false);
        _progressBarFillImage->gameObject().SetActive(false);
        _progressText->gameObject().SetActive(false);
    }
    _state = state;
}

void AddressbleLoadUI::OnStateValueChange(int value, int num)
{
    // A zero total has no fraction: the bar is shown full with the loading text, and the division
    // below is avoided.
    if (num == 0)
    {
        _progressText->SetText(LocalizingManager::GetLocalizing(kLoadingKey));
        _progressBarFillImage->SetFillAmount(1.0f);
        return;
    }
    // Divided as floats, since whole numbers would give 0 until the end. For 3 of 8 the fraction
    // is 0.375: the bar fills to 0.375 and the text, cut down rather than rounded, reads 37%.
    const float fraction = static_cast<float>(value) / static_cast<float>(num);
    _progressText->SetText(fmt::format("{}%", static_cast<int>(fraction * 100.0f)));
    _progressBarFillImage->SetFillAmount(fraction);
}
