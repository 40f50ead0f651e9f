/*
 * Runs the tag panel: a list of the other characters that slides open below the main one.
 * InitReference creates the list buttons once, and Enable deals the characters out to them. Taps,
 * the back key and a finished tag go through SetOpenScroll, which starts IEScroll; that coroutine
 * changes the height through SetHeight. Apart from the list, Enable also starts IEShield, which
 * shows or hides the shield on the hero's body.
 */
#include "ui/screens/character/UTagUI.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/Attachment.h"
#include "battle/actors/AttachmentElement.h"
#include "battle/effects/EffectManager.h"
#include "battle/effects/SpriteEffect.h"
#include "battle/stages/RelicUseEffectActionContainer.h"
#include "battle/stages/StageManager.h"
#include "core/TimeManager.h"
#include "data/CharacterTable.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateLibrary.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "ui/framework/UISound.h"
#include "ui/screens/character/TagProfileButton.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace
{
constexpr std::int32_t kToggleSound = 20022;
// The shield's picture stays until it is hidden.
constexpr float kShieldSeconds = 1e16f;
} // namespace

void UTagUI::InitReference()
{
    _currentProfile = &Require<TagProfileButton>(kProfilePath);
    _currentProfile->Initialize();
    // Taps bound by the button's own Initialize are removed, so the main character's button only
    // toggles the list. The order matters: clearing first would leave them in.
    _currentProfile->Button().onClick.Clear();
    _currentProfile->Button().onClick.Add(
        [this]
        {
            SetOpenScroll(!OpenScroll());
            UISound::Play(kToggleSound);
        });
    _viewButton = &Require<engine::ui::Button>(kViewPath);
    _closeButton = &Require<engine::ui::Button>(kClosePath);
    _viewButton->onClick.Add([this] { SetOpenScroll(!OpenScroll()); });
    _closeButton->onClick.Add([this] { SetOpenScroll(!OpenScroll()); });
    _selectLayer = &static_cast<engine::RectTransform&>(Child(kSelectPath).transform());
    _scrollLayer = &Child(kScrollPath);
    _timeText = &Require<engine::ui::Label>(kTimePath);
    // Despite their names, these two hold sizes: the closed size comes from the layout, and the
    // open one keeps its width with kOpenHeight as height.
    _initAnchoredPosition = _selectLayer->sizeDelta();
    _targetAnchoredPosition = {_initAnchoredPosition.x, kOpenHeight};

    const auto* table = DataManager::Find<CharacterTable>();
    // One button fewer than characters, as the main one has its own: 10 rows make 9 buttons. The
    // test for an empty table keeps size() - 1 from wrapping round to a huge unsigned count.
    const std::size_t count = table && !table->GetDataDic().empty() ? table->GetDataDic().size() - 1 : 0;
    engine::Transform& content = Child(kContentPath).transform();
    for (std::size_t i = 0; i < count; ++i)
    {
        engine::GameObject* made = engine::TemplateLibrary::Instantiate(kButtonTemplate, &content);
        auto* button = made ? made->GetComponent<TagProfileButton>() : nullptr;
        if (!button)
            throw std::runtime_error(fmt::format("screen 'UTagUI': no template '{}'", kButtonTemplate));
        made->SetName(fmt::format("TagProfileButton{}", i));
        button->Initialize();
        button->onTagged = [this] { SetOpenScroll(false); };
        _tagProfileList.push_back(button);
    }
}

void UTagUI::Enable()
{
    const auto* table = DataManager::Find<CharacterTable>();
    const std::int64_t main = Player::Data().MainCharacter();
    std::size_t next = 0;
    if (table)
        for (const auto& [index, row] : table->GetDataDic())
        {
            // Bounded by the list: a main character outside the table leaves one row over.
            if (index == main || next >= _tagProfileList.size())
                continue;
            _tagProfileList[next++]->Enable(index);
        }
    // Buttons that got no character are switched off, which covers the whole list when there is no
    // table.
    for (; next < _tagProfileList.size(); ++next)
        _tagProfileList[next]->Disable();
    _currentProfile->Enable(main);
    // Drawn here even while the list is closed, because LateUpdate writes the label only when the
    // time differs from _time.
    _time = TimeManager::HasInstance() ? TimeManager::Instance().TagTime : 0.0f;
    _timeText->SetText(fmt::format("{:.1f}", _time));
    gameObject().SetActive(true);
    StartCoroutine(IEShield(), "UTagUI::IEShield");
}

void UTagUI::Disable()
{
    // Stopping the coroutines can leave the slide halfway, and its closing lines never run. The
    // closed state is therefore set by hand below: flag, height, both buttons and the layer.
    StopAllCoroutines();
    _scrollCoroutine = {};
    _isScrollOpened = false;
    _selectLayer->SetSizeDelta(_initAnchoredPosition);
    _viewButton->gameObject().SetActive(true);
    _closeButton->gameObject().SetActive(false);
    _currentRange = 0.0f;
    _scrollLayer->SetActive(false);
    gameObject().SetActive(false);
}

void UTagUI::OnRefresh()
{
    for (TagProfileButton* button : _tagProfileList)
        button->LocalRefresh();
}

void UTagUI::LateUpdate()
{
    // _time is a plain copy of the value last drawn, so an exact float comparison is enough. While
    // the list is closed the label may lag behind; the first frame after opening catches up.
    if (!_isScrollOpened || !TimeManager::HasInstance() || _time == TimeManager::Instance().TagTime)
        return;
    _time = TimeManager::Instance().TagTime;
    _timeText->SetText(fmt::format("{:.1f}", _time));
}

void UTagUI::SetOpenScroll(bool open)
{
    // A repeated request is ignored, so it can't restart a slide that is already going the right
    // way.
    if (open == _isScrollOpened)
        return;
    // Turning round in mid-slide stops the old coroutine first, or both would pull the height in
    // opposite directions.
    if (_scrollCoroutine)
        StopCoroutine(_scrollCoroutine);
    _isScrollOpened = open;
    _scrollCoroutine = StartCoroutine(IEScroll(open), "UTagUI::IEScroll");
}

void UTagUI::SetHeight(float range)
{
    // IEScroll steps past 0 and 1 on its last frame; the clamp makes the height end exactly on the
    // closed or open size.
    const float t = std::clamp(range, 0.0f, 1.0f);
    _selectLayer->SetSizeDelta(_initAnchoredPosition + (_targetAnchoredPosition - _initAnchoredPosition) * t);
}

engine::Routine UTagUI::IEScroll(bool open)
{
    const float span = _targetAnchoredPosition.y - _initAnchoredPosition.y;
    // Starts from the present height, so a reversed slide goes on without a jump. With a closed
    // height of 144, a height of 544 gives 400 / 800 = 0.5. Equal heights would divide by zero,
    // hence the test.
    _currentRange = span != 0.0f ? (_selectLayer->sizeDelta().y - _initAnchoredPosition.y) / span : 0.0f;
    if (open)
    {
        _scrollLayer->SetActive(true);
        // At 4 per second a full opening takes about a quarter of a second; closing, at 6 per
        // second, about a sixth.
        while (_currentRange <= 1.0f)
        {
            _currentRange += 4.0f * engine::Time::deltaTime();
            SetHeight(_currentRange);
            co_await engine::WaitForNextFrame{};
        }
    }
    else
    {
        while (_currentRange >= 0.0f)
        {
            _currentRange -= 6.0f * engine::Time::deltaTime();
            SetHeight(_currentRange);
            co_await engine::WaitForNextFrame{};
        }
        // The layer is shown before the slide opens but hidden only after it has closed, so the
        // list stays visible while it moves.
        _scrollLayer->SetActive(false);
    }
    // The view and close buttons change places only when the slide has finished; a slide stopped
    // midway leaves them to its successor.
    _viewButton->gameObject().SetActive(!_isScrollOpened);
    _closeButton->gameObject().SetActive(_isScrollOpened);
    _scrollCoroutine = {};
}

engine::Routine UTagUI::IEShield()
{
    co_await engine::WaitForSeconds{kShieldDelay};
    Actor* hero = ActorManager::PlayerCharacter();
    AttachmentElement* anchor =
        hero ? hero->Attachment().GetAttachmentElement(eAttachmentTarget::Body) : nullptr;
    // No hero between stages, or one without a body anchor: nothing to shield or show.
    if (!hero || !anchor)
        co_return;
    engine::Transform& body = anchor->transform();
    // The shield belongs to a stage change alone; at other times a picture left on the body is
    // hidden and no shield is created.
    const bool relic = StageManager::HasInstance() && StageManager::Instance().stageChange;
    if (!relic)
    {
        if (body.childCount() > 0)
            body.GetChild(0).gameObject().SetActive(false);
        co_return;
    }
    RelicUseEffectActionContainer::StageShieldCreate(*hero);
    // Child 0 of the body anchor is taken to be the shield's picture: it is spawned once, then
    // only shown and hidden. Anything else parented there first would be toggled in its place.
    if (body.childCount() == 0)
    {
        if (EffectManager::HasInstance())
            if (auto* effect = EffectManager::Instance().SpawnEffect<SpriteEffect>(
                    kShieldEffect, body.position(), kShieldSeconds))
                effect->transform().SetParent(&body);
    }
    else if (!body.GetChild(0).gameObject().activeSelf())
        body.GetChild(0).gameObject().SetActive(true);
}
