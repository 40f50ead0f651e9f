/*
 * Draws one entry of the character list and passes taps on. Initialize comes first: it stores the
 * character and finds the widgets, which the later calls use without a null test. Enable fills the
 * entry from the table and the save, and SetElementState picks the frame separately, so a changed
 * preview needs no full redraw. Ownership is not stored, so after a character is gained the entry
 * must be enabled again to lose its lock.
 */
#include "ui/screens/character/UCharacterChangeElement.h"

#include "data/CharacterTable.h"
#include "data/LocalizingManager.h"
#include "data/PlunderTable.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "ui/results/ResultAssets.h"
#include "ui/screens/character/CharacterLooks.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace
{
constexpr std::int32_t kLockedKey = 163;

// An empty path means the entry itself, which is how the border image and the button on the root
// are found. A missing child or component throws with the entry's name and the path.
template <typename T>
T& Require(const engine::GameObject& entry, std::string_view path)
{
    engine::Transform* child = path.empty() ? &entry.transform() : entry.transform().Find(path);
    T* component = child ? child->gameObject().GetComponent<T>() : nullptr;
    if (!component)
        throw std::runtime_error(
            fmt::format("entry '{}': '{}' is missing or lacks the component it needs", entry.name(), path));
    return *component;
}
} // namespace

void UCharacterChangeElement::Initialize(engine::Delegate<void(std::int64_t)> onSelectCharacter,
                                         std::int64_t characterIndex)
{
    // SetElementState indexes this list by frame without a range check, so the list must be filled
    // with its four names before Initialize.
    if (_borderSpr.size() != static_cast<std::size_t>(eFrame::Count))
        throw std::runtime_error(fmt::format("entry '{}': 'borderSprites' must name {} frames",
                                             gameObject().name(), static_cast<int>(eFrame::Count)));
    OnSelectCharacter = onSelectCharacter;
    _characterIndex = characterIndex;
    const std::string contents(kContentsPath);
    _enableContentsObject = &Require<engine::Transform>(gameObject(), contents).gameObject();
    _lockImage = &Require<engine::Transform>(gameObject(), kLockPath).gameObject();
    _lockText = &Require<engine::ui::Label>(gameObject(), contents + "/Img_Lock/Text_Lock");
    _characterIcon = &Require<engine::ui::Image>(gameObject(), contents + "/Img_Icon");
    _levelText = &Require<engine::ui::Label>(gameObject(), kLevelPath);
    _nameText = &Require<engine::ui::Label>(gameObject(), contents + "/Text_Name");
    _gradeText = &Require<engine::ui::Label>(gameObject(), contents + "/Text_Grade");
    _typeIcon = &Require<engine::ui::Image>(gameObject(), contents + "/Img_TypeIcon");
    _borderImg = &Require<engine::ui::Image>(gameObject(), "");
    _button = &Require<engine::ui::Button>(gameObject(), "");
    // Lock and level start hidden, since which of them applies is known only once Enable has read
    // the save.
    _lockImage->SetActive(false);
    _levelText->gameObject().SetActive(false);
    // The delegate is bound to this object, so the entry must live as long as its button can be
    // clicked.
    _button->onClick.Add(engine::Delegate<void()>::Bind<&UCharacterChangeElement::OnSelectButton>(*this));
}

void UCharacterChangeElement::Enable()
{
    const auto* table = DataManager::Find<CharacterTable>();
    const Data::CharacterData* row = table ? table->Item(_characterIndex) : nullptr;
    // Without a table row nothing is drawn and the active state is left alone, so a hidden entry
    // stays hidden.
    if (!row)
        return;
    _nameText->SetText(LocalizingManager::GetLocalizing(row->NameKey));
    CharacterLooks::DrawGradeSign(*_gradeText, row->Grade);
    _typeIcon->SetSprite(ResultAssets::Sprite(PlunderTable::GetIconPath(row->BonusType)));
    // An empty result means not owned. This one lookup decides between level with coloured icon
    // and lock with grey icon, so the two looks cannot mix.
    const std::optional<std::int64_t> level = CharacterLooks::OwnedLevel(_characterIndex);
    const bool owned = level.has_value();
    _levelText->gameObject().SetActive(owned);
    _lockImage->SetActive(!owned);
    if (owned)
    {
        _levelText->SetText(fmt::format("Lv{}", *level));
        _characterIcon->SetSprite(ResultAssets::Sprite(row->IconPath));
    }
    else
    {
        _characterIcon->SetSprite(ResultAssets::Sprite(row->GreyIconPath));
        _lockText->SetText(LocalizingManager::GetLocalizing(kLockedKey));
    }
    // Shown last, once every text and picture is set.
    gameObject().SetActive(true);
}

void UCharacterChangeElement::Disable()
{
    gameObject().SetActive(false);
}

void UCharacterChangeElement::SetElementState(std::int64_t previewedIndex)
{
    // The order is the priority: a main character that is being previewed gets the Previewed
    // frame, and a main character in a plunder slot gets Main. The preview has to be tested first
    // for the selection to stay visible.
    if (_characterIndex == previewedIndex)
        _frame = eFrame::Previewed;
    else if (_characterIndex == Player::Data().MainCharacter())
        _frame = eFrame::Main;
    else if (CheckPlunder())
        _frame = eFrame::Plunder;
    else
        _frame = eFrame::Normal;
    _borderImg->SetSprite(_borderSpr[static_cast<std::size_t>(_frame)]);
}

bool UCharacterChangeElement::CheckPlunder() const
{
    const auto& slots = Player::Data().PlunderCharacters();
    // A linear search through the plunder slots, reached from SetElementState only when neither
    // earlier case applies.
    return std::find(slots.begin(), slots.end(), _characterIndex) != slots.end();
}

void UCharacterChangeElement::OnSelectButton()
{
    // An entry initialized with an empty delegate ignores the tap. Otherwise the index goes out
    // even for a locked character, so the receiver must handle those not owned.
    if (OnSelectCharacter)
        OnSelectCharacter(_characterIndex);
}
