/*
 * Passes script requests on to the guide, the dialogue box and the popups, looking each one up
 * through UIManager at the time of the call and keeping no pointer. When the element is missing,
 * requests that carry a callback run it at once so the script can go on, and the others do nothing
 * or log a warning.
 */
#include "ui/hud/ScriptOverlays.h"

#include "data/UIMaskData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "ui/framework/GameUI.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/UDialogueUI.h"
#include "ui/hud/UGuideUI.h"

void ScriptOverlays::SetMask(const Data::UIMaskData& mask, std::function<void()> onPressed)
{
    UGuideUI* guide = UIManager::HasInstance() ? UIManager::Instance().Guide() : nullptr;
    // The callback is passed without a move because the fallback below may still have to call it.
    if (!guide || !guide->SetMask(mask, onPressed))
    {
        // Nothing to tap: the step must not wait for a press that cannot come.
        engine::Log::Warning("tutorial highlight {}: no element at '{}'", mask.Index, mask.MaskPath);
        // Calling an empty std::function throws, so it is tested first.
        if (onPressed)
            onPressed();
        return;
    }
    // Comes after SetMask has succeeded, so the guide is not enabled here without an element to
    // highlight.
    guide->Enable();
}

void ScriptOverlays::CloseMask()
{
    if (UGuideUI* guide = UIManager::HasInstance() ? UIManager::Instance().Guide() : nullptr)
        guide->Disable();
}

bool ScriptOverlays::DialogSkip() const
{
    // The skip flag belongs to the box, so without a box it reads as false.
    const UDialogueUI* box = UIManager::HasInstance() ? UIManager::Instance().Dialogue() : nullptr;
    return box && box->DialogSkip();
}

void ScriptOverlays::ClearDialogSkip()
{
    if (UDialogueUI* box = UIManager::HasInstance() ? UIManager::Instance().Dialogue() : nullptr)
        box->SetDialogSkip(false);
}

// Without a box, onFinished runs before this call returns, so the caller's state must be ready for
// it beforehand.
void ScriptOverlays::ShowDialogue(std::int32_t dialogueRow, std::function<void()> onFinished)
{
    UDialogueUI* box = UIManager::HasInstance() ? UIManager::Instance().Dialogue() : nullptr;
    if (!box)
    {
        if (onFinished)
            onFinished();
        return;
    }
    box->Enable(dialogueRow, std::move(onFinished));
}

void ScriptOverlays::CloseDialogue()
{
    if (UDialogueUI* box = UIManager::HasInstance() ? UIManager::Instance().Dialogue() : nullptr)
        box->Disable();
}

void ScriptOverlays::SetPosition(const SetAnchorPositionStructure& target)
{
    GameUI* game = UIManager::HasInstance() ? UIManager::Instance().GameUIRoot() : nullptr;
    engine::Transform* found = game ? game->transform().Find(target.TargetPath) : nullptr;
    // A missing root, an unknown path and an element that is not a RectTransform all end as null
    // here and share the one warning.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(found))
        rect->SetAnchoredPosition(target.Position);
    else
        engine::Log::Warning("script step: no element at '{}' to move", target.TargetPath);
}

void ScriptOverlays::ClosePopup()
{
    if (UIManager::HasInstance())
        UIManager::Instance().ClosePopup();
}
