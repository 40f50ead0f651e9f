/*
 * Shows one dialogue row at a time and carries it from typing to its after-action. Enable with an
 * index stores the callback, fills the widgets and starts the typing; LateUpdate reveals the text
 * and then counts the auto wait. A tap on the finished line, the skip button and the auto timer
 * all end in RunAfterAction, which is where the next line may be opened. The auto and skip flags
 * carry over from line to line. InitReference must have bound the widgets before a line is opened.
 */
#include "ui/hud/UDialogueUI.h"

#include "core/AddressablesSystem.h"
#include "data/DialogueData.h"
#include "data/DialogueTable.h"
#include "data/LocalizingManager.h"
#include "data/loader/DataManager.h"
#include "engine/Delegate.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Utf16.h"
#include "ui/framework/SwitchButton.h"
#include "ui/framework/UISound.h"

void UDialogueUI::InitReference()
{
    _nameText = &Require<engine::ui::Label>("Img_TextBG/NameTextBG/Text_Name");
    _descriptionText = &Require<engine::ui::Label>("Img_TextBG/Text_Description");
    _portraitImage = &Require<engine::ui::Image>("Img_Portrait");
    _backgroundImage = &Require<engine::ui::Image>("");
    _autoButton = &Require<SwitchButton>("Btn_Auto");
    _skipButton = &Require<SwitchButton>("Btn_Skip");
    _autoButton->onClick.Add(engine::Delegate<void()>::Bind<&UDialogueUI::OnClickAuto>(*this));
    _skipButton->onClick.Add(engine::Delegate<void()>::Bind<&UDialogueUI::OnClickSkip>(*this));
    // The setters accept calls before the buttons are bound, so flags set that early reach the
    // pictures here.
    _autoButton->SetImage(_isAuto);
    _skipButton->SetImage(_isSkip);
}

void UDialogueUI::Enable(std::int32_t index, std::function<void()> afterAction)
{
    // Stored before the row is looked up, because the path for a missing row runs it too.
    OnAfterAction = std::move(afterAction);
    // Clears the previous line, which would otherwise stay visible until the first typed character
    // replaces it.
    _descriptionText->SetText({});
    _activeDesciptionIndex = index;
    const auto* table = DataManager::Find<DialogueTable>();
    if (!table || !table->Contains(index))
    {
        // The script checks its rows before it gets here; a line that is not there ends at once.
        RunAfterAction();
        return;
    }
    const Data::DialogueData& row = table->Item(index);
    const std::string* portrait =
        row.PortraitPath.empty() ? nullptr : AddressablesSystem::GetSprite(row.PortraitPath);
    _portraitImage->SetSprite(portrait ? *portrait : std::string());
    _portraitImage->gameObject().SetActive(portrait != nullptr);
    if (portrait)
    {
        _portraitImage->SetNativeSize();
        static_cast<engine::RectTransform&>(_portraitImage->transform()).SetAnchoredPosition(row.Coord);
    }
    _nameText->SetText(LocalizingManager::GetLocalizing(row.NameKey));
    _tempText = LocalizingManager::GetLocalizing(row.TextKey);
    _typedUnits = 0;
    const std::string* background =
        row.BackgroundPath.empty() ? nullptr : AddressablesSystem::GetSprite(row.BackgroundPath);
    _backgroundImage->SetSprite(background ? *background : std::string());
    _backgroundImage->SetColor(row.BackgroundColor);
    _isWriting = true;
    _elastedTIme = 0.0f;
    gameObject().SetActive(true);
}

void UDialogueUI::Disable()
{
    gameObject().SetActive(false);
}

void UDialogueUI::SetDialogSkip(bool on)
{
    _isSkip = on;
    if (_skipButton)
        _skipButton->SetImage(on);
}

void UDialogueUI::SetDialogAuto(bool on)
{
    _isAuto = on;
    if (_autoButton)
        _autoButton->SetImage(on);
    // Switching auto on or off restarts the wait, so time counted earlier does not shorten it.
    _elastedTIme = 0.0f;
}

void UDialogueUI::RunAfterAction()
{
    // A copy: the action may open the next line, which replaces it.
    if (const std::function<void()> action = OnAfterAction)
        action();
}

void UDialogueUI::LateUpdate()
{
    if (_isWriting)
    {
        // Typing is counted in UTF-16 units, one on every even frame: a line of 10 units takes
        // about 20 frames. The writing flag falls on a later pass than the last unit, and an empty
        // text ends on the first pass.
        const std::size_t total = engine::ui::Utf16::Length(_tempText);
        if (_typedUnits >= total)
            _isWriting = false;
        else if (engine::Time::frameCount() % 2 == 0)
        {
            ++_typedUnits;
            _descriptionText->SetText(std::string(engine::ui::Utf16::Prefix(_tempText, _typedUnits)));
        }
        // The auto wait does not run during typing, so a long line gets the same reading time as a
        // short one.
        return;
    }
    if (!_isAuto)
        return;
    _elastedTIme += engine::Time::deltaTime();
    if (_elastedTIme >= _autoWaitTartgetTime)
    {
        // Reset before the action, so the next wait is a full one even if the action leaves this
        // line open.
        _elastedTIme = 0.0f;
        RunAfterAction();
    }
}

unsigned UDialogueUI::HandledPointerEvents() const
{
    return static_cast<unsigned>(engine::ui::PointerEventType::Click);
}

void UDialogueUI::HandlePointerEvent(engine::ui::PointerEventType type, engine::ui::PointerEventData&)
{
    if (type == engine::ui::PointerEventType::Click)
        OnClickBox();
}

void UDialogueUI::OnClickBox()
{
    UISound::Play(kTapSound);
    // Tapping to complete the text also gives auto mode a full wait from that moment.
    _elastedTIme = 0.0f;
    if (_isWriting)
    {
        // Brings the counter level with the text now shown in full.
        _typedUnits = engine::ui::Utf16::Length(_tempText);
        _descriptionText->SetText(_tempText);
        _isWriting = false;
        return;
    }
    RunAfterAction();
}

void UDialogueUI::OnClickAuto()
{
    SetDialogAuto(!_isAuto);
}

void UDialogueUI::OnClickSkip()
{
    // Set before the action runs, so that the action already sees DialogSkip as true. Unlike auto,
    // this button only turns its flag on.
    SetDialogSkip(true);
    RunAfterAction();
}
