/*
 * Supplies the steps from which the header's Tap and Hold templates build a feed: the check, the
 * stone, the sounds and the animations. Down starts the hold timer, Hold advances it each frame,
 * and Release returns the time that Tap compares with the tap limit. Bind must come before Down,
 * which uses the button unchecked.
 */
#include "ui/screens/character/ManaStoneFeed.h"

#include "core/ClientConst.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "player/Player.h"
#include "player/PlayerAnalytics.h"
#include "player/PlayerCharacters.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/SwitchButton.h"
#include "ui/framework/UISound.h"
#include "ui/screens/character/CharacterLooks.h"

void ManaStoneFeed::Bind(SwitchButton& button)
{
    _button = &button;
    _animator = button.gameObject().GetComponent<engine::Animator>();
}

void ManaStoneFeed::Down()
{
    if (!_button->interactable())
        return;
    _hold.End();
    _hold.Down();
}

std::optional<float> ManaStoneFeed::Release()
{
    if (!_hold.IsDown())
        return std::nullopt;
    // Read before End, which closes the press being measured.
    const float held = _hold.Elapsed();
    _hold.End();
    return held;
}

bool ManaStoneFeed::CanFeed(std::int64_t character)
{
    // The player is checked first, so the character module is not reached without one.
    return CharacterLooks::HasPlayer() &&
           Player::SnapshotDataProperty().Characters().IsPossibleSetExp(character);
}

void ManaStoneFeed::FeedOne(std::int64_t character)
{
    Player::SnapshotDataProperty().Characters().SetExp(character, 1);
}

void ManaStoneFeed::Refuse()
{
    UISound::Play(kRefusedSound);
}

void ManaStoneFeed::PlayPress() const
{
    if (_animator)
        _animator->SetTrigger(ClientConst::TriggerPressHash());
}

void ManaStoneFeed::PlayStep()
{
    UISound::Play(kFeedSound);
}

void ManaStoneFeed::AnimateStep() const
{
    if (_animator)
        _animator->SetTrigger(ClientConst::TriggerSelectingHash());
}

// Called by Tap alone; the stones fed by Hold are not counted here.
void ManaStoneFeed::CountTap()
{
    UISound::Play(kFeedSound);
    Player::SnapshotDataProperty().Analytics().Reinforced(eReinforceType::Character);
}
