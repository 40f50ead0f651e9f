/*
 * Drives a button that swaps in another character and shows whether the player owns it. Initialize
 * binds the child widgets and the click, so it must run before Enable, which picks the character
 * and sets its look. Ownership is read afresh from the save on each check, not stored. The
 * cooldown lives in TimeManager, so a tag made through one button holds back the others too.
 */
#include "ui/screens/character/TagProfileButton.h"

#include "battle/actors/Character.h"
#include "core/ClientConst.h"
#include "core/TimeManager.h"
#include "data/CharacterTable.h"
#include "data/LocalizingManager.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/PicturePath.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/UISound.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace
{
constexpr std::int32_t kNotOwnedKey = 163;
constexpr std::int32_t kTagSound = 20022;

// A missing child and a missing component end in the same exception, so callers get a usable
// reference and need no null check.
template <typename T>
T& Bound(const engine::Behaviour& owner, std::string_view path)
{
    engine::Transform* t = owner.transform().Find(path);
    T* c = t ? t->gameObject().GetComponent<T>() : nullptr;
    if (!c)
        throw std::runtime_error(
            fmt::format("'{}': '{}' lacks the component it needs", owner.gameObject().name(), path));
    return *c;
}
} // namespace

void TagProfileButton::Initialize()
{
    _profileIcon = &Bound<engine::ui::Image>(*this, "Img_ProfileBG/Img_Profile");
    _maskImg = &Bound<engine::ui::Image>(*this, "Img_ProfileBG/Mask");
    _levelText = &Bound<engine::ui::Label>(*this, "Text_Level");
    gradeIcon = &Bound<engine::ui::Image>(*this, _gradePath);
    lockImgObj = &Bound<engine::ui::Image>(*this, _lockPath).gameObject();
    _btn = gameObject().GetComponent<engine::ui::Button>();
    if (!_btn)
        throw std::runtime_error(fmt::format("'{}': no button", gameObject().name()));
    // Each call adds another listener, so a second Initialize would make one tap run OnClickTag
    // twice.
    _btn->onClick.Add([this] { OnClickTag(); });
}

bool TagProfileButton::IsOwned()
{
    // The text index is empty until the first Enable; until then taps and the mask update stop
    // here.
    return !_stringIndex.empty() && _level.Of(Player::Record(), _stringIndex).has_value();
}

void TagProfileButton::Enable(std::int64_t index)
{
    _index = index;
    // Set before LocalRefresh and IsOwned, which both look the level up by this text.
    _stringIndex =
        ClientConst::HasLongToString(index) ? ClientConst::LongToString(index) : std::to_string(index);
    const auto* table = DataManager::Find<CharacterTable>();
    const Data::CharacterData* row = table ? table->Item(index) : nullptr;
    LocalRefresh();
    const bool owned = IsOwned();
    if (row)
    {
        // The table's own names, seen through: this runs at every stage start.
        _profileIcon->SetSprite(engine::PicturePath::Name(owned ? row->IconPath : row->GreyIconPath));
        _maskImg->SetSprite(engine::PicturePath::Name(row->GreyIconPath));
        // A grade without a badge keeps the sprite set earlier.
        const auto& badges = ClientConst::TraitGradeSpriteCode();
        if (const auto badge = badges.find(row->Grade); badge != badges.end())
            gradeIcon->SetSprite(badge->second);
    }
    gradeIcon->gameObject().SetActive(owned);
    _maskImg->gameObject().SetActive(owned);
    lockImgObj->SetActive(!owned);
    gameObject().SetActive(true);
}

// Redraws the level text only; a character gained since the last Enable needs Enable again to
// change its icon and lock.
void TagProfileButton::LocalRefresh()
{
    if (const auto level = _level.Of(Player::Record(), _stringIndex))
    {
        _levelText->SetText(fmt::format("Lv {}", *level));
        _levelText->SetColor(_levelTextColor);
        return;
    }
    _levelText->SetText(LocalizingManager::GetLocalizing(kNotOwnedKey));
    _levelText->SetColor(_notHaveColor);
}

void TagProfileButton::Disable()
{
    gameObject().SetActive(false);
}

void TagProfileButton::OnClickTag()
{
    UISound::Play(kTagSound);
    // The sound has already played, so a refused tap is still heard.
    if (!IsOwned() || !TimeManager::HasInstance() || TimeManager::Instance().TagTime > 0.0f ||
        _index == Player::Data().MainCharacter())
        return;
    Character::TagCharacter(_index);
    if (onTagged)
        onTagged();
    // Starts the cooldown last, so onTagged runs before this write.
    TimeManager::Instance().TagTime = kCooldown;
}

void TagProfileButton::LateUpdate()
{
    if (!IsOwned() || !TimeManager::HasInstance())
        return;
    // The mask shrinks as the wait runs out: with half of kCooldown left the fill is 0.5, and at
    // zero or below it is 0.
    _maskImg->SetFillAmount(std::clamp(TimeManager::Instance().TagTime / kCooldown, 0.0f, 1.0f));
}
