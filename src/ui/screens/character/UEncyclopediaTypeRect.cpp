/*
 * Runs one scrolling list of cards, each fed by the table row at the same position. Redraw is the
 * centre: it updates the cards, finds the first upgradable one, stores its index and reports the
 * result to the owner's callback. Scrolling then works from that stored index, so it is only as
 * fresh as the last Redraw. One coroutine handle is shared by opening and scrolling, so that at
 * most one scroll moves the content.
 */
#include "ui/screens/character/UEncyclopediaTypeRect.h"

#include "data/CollectionTable.h"
#include "data/LocalizingManager.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/framework/PanelExit.h"
#include "ui/screens/character/UEncyclopediaElementUI.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

void UEncyclopediaTypeRect::Initialize(eSubUI tab, AttentionRedraw redraw)
{
    // The tab has to be known before InitReference runs, since it selects the table rows by it.
    _rectType = tab;
    _attentionButtonRedrawCallback = std::move(redraw);
    UBaseSubUI::Initialize();
}

void UEncyclopediaTypeRect::InitReference()
{
    _titleText = &Require<engine::ui::Label>("Text_Subject");
    // Every exit goes through the main panel, which the menu bar's highlight follows.
    Require<engine::ui::Button>("Btn_Exit").onClick.Add([] { PanelExit::Close(); });
    _contentRect = static_cast<engine::RectTransform*>(&Child(kContent).transform());
    const auto* rows = DataManager::Get<CollectionTable>().Item(GetEncyclopediaType(_rectType));
    _encyclopediaElements = Child(kContent).GetComponentsInChildren<UEncyclopediaElementUI>(true);
    // Cards and rows pair up by position. Surplus rows are ignored, but a card without a row would
    // read past the end, so loading stops with an error.
    if (!rows || rows->size() < _encyclopediaElements.size())
        throw std::runtime_error(
            fmt::format("collection list '{}': more cards than rows", gameObject().name()));
    // The callback handed to each card redraws the whole list, then scrolls on to the first card
    // still upgradable, if there is one.
    for (std::size_t i = 0; i < _encyclopediaElements.size(); ++i)
        _encyclopediaElements[i]->Initialize(*(*rows)[i],
                                             [this]
                                             {
                                                 Redraw();
                                                 if (_upgradable)
                                                     MoveRectToTargetElement();
                                             });
}

eEncyclopedia_CollectionType UEncyclopediaTypeRect::GetEncyclopediaType(eSubUI tab)
{
    const int t = static_cast<int>(tab);
    // Collection types are numbered one above the tabs: Skill, 1, gives type 2. Values outside 0
    // to 2 give End.
    return t >= 0 && t <= 2 ? static_cast<eEncyclopedia_CollectionType>(t + 1)
                            : eEncyclopedia_CollectionType::End;
}

eAttentionType UEncyclopediaTypeRect::AttentionOf(eSubUI tab)
{
    switch (tab)
    {
    case eSubUI::Skill:
        return eAttentionType::Skill;
    case eSubUI::Partner:
        return eAttentionType::Partner;
    default:
        return eAttentionType::Weapon;
    }
}

eAttentionType UEncyclopediaTypeRect::GetAttentionType() const
{
    return AttentionOf(_rectType);
}

void UEncyclopediaTypeRect::Enable()
{
    // A scroll left from the last showing would pull the content away from the top again.
    StopCoroutine(_scroll);
    _scroll = {};
    _contentRect->SetAnchoredPosition({0, 0});
    for (UEncyclopediaElementUI* card : _encyclopediaElements)
        card->ClearFade();
    gameObject().SetActive(true);
    Redraw();
}

void UEncyclopediaTypeRect::Disable()
{
    gameObject().SetActive(false);
}

void UEncyclopediaTypeRect::OnRefresh()
{
    _titleText->SetText(LocalizingManager::GetLocalizing(kTitleKey));
    for (UEncyclopediaElementUI* card : _encyclopediaElements)
        card->Refresh();
}

void UEncyclopediaTypeRect::Redraw()
{
    for (UEncyclopediaElementUI* card : _encyclopediaElements)
        card->Redraw();
    const auto first = std::ranges::find_if(_encyclopediaElements, &UEncyclopediaElementUI::IsUpgradable);
    // The index is -1 when no card qualifies, and the flag is derived from it so the two cannot
    // disagree.
    _upgradableIndex =
        first == _encyclopediaElements.end() ? -1 : static_cast<int>(first - _encyclopediaElements.begin());
    _upgradable = _upgradableIndex >= 0;
    // Reported on every redraw, changed or not.
    if (_attentionButtonRedrawCallback)
        _attentionButtonRedrawCallback(GetAttentionType(), _upgradable);
}

float UEncyclopediaTypeRect::ScrollTarget(int position) const
{
    // The first two cards need no scrolling.
    if (position <= 1)
        return 0.0f;
    const float cap = _rectType == eSubUI::Skill ? 1100.0f : 2400.0f;
    // Position 2 gives 320 and position 4 gives 960. Position 5 would give 1280, which the skill
    // list cuts to 1100; the other lists go up to 2400.
    return std::clamp(static_cast<float>(position - 1) * kCardStep, kCardStep, cap);
}

void UEncyclopediaTypeRect::MoveRectToTargetElement()
{
    if (_upgradableIndex < 0 || !gameObject().activeInHierarchy())
        return;
    // Replaces a running scroll, as two would both write the position.
    StopCoroutine(_scroll);
    _scroll = StartCoroutine(Scroll(ScrollTarget(_upgradableIndex)));
}

engine::Routine UEncyclopediaTypeRect::Scroll(float target)
{
    const engine::Vector2 to{0, target};
    float elapsed = 0.0f;
    while (true)
    {
        const engine::Vector2 at = _contentRect->anchoredPosition();
        // Ends when time is up or the content is within about 0.45 units, then sets the exact
        // target.
        if (elapsed >= TransitionTime || (to - at).sqrMagnitude() <= 0.2f)
        {
            _contentRect->SetAnchoredPosition(to);
            _scroll = {};
            co_return;
        }
        elapsed += engine::Time::deltaTime();
        // The share applies to the distance still left, not to the whole way. With frames of 0.3
        // seconds and a target of 320, the content goes to 80, 200, 290 and 320.
        _contentRect->SetAnchoredPosition(at + (to - at) * std::clamp(elapsed / TransitionTime, 0.0f, 1.0f));
        co_await engine::WaitForNextFrame{};
    }
}
