/*
 * Shows a character's story popup from two table rows: the character's own and the story row it
 * points to. Enable with an index checks both, stores the index and redraws; the redraw helpers
 * look the rows up again through Character() and Story(), so _currentCharacterIdx must be set
 * before they run. _prevSelectNumber, the other shared state, holds the selected gallery entry. A
 * tap in the gallery takes a shorter path that changes only the highlight, the portrait and the
 * bubble. InitReference has to come first, since it fills the widget pointers used by the rest.
 */
#include "ui/screens/character/UCharacterStoryUI.h"

#include "data/CharacterTable.h"
#include "data/LocalizingManager.h"
#include "data/StoryTable.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/framework/UISound.h"
#include "ui/results/ResultAssets.h"
#include "ui/screens/character/CharacterLooks.h"
#include "ui/screens/character/UStoryElementUI.h"

#include <fmt/format.h>

namespace
{
constexpr std::int32_t kGalleryTitleKey = 464;
constexpr std::int32_t kStoryTitleKey = 463;
constexpr std::int32_t kDetailTitleKey = 462;
constexpr std::int32_t kAgeKey = 458;
constexpr std::int32_t kHabitKey = 459;
constexpr std::int32_t kHeightKey = 460;
constexpr std::int32_t kFavouriteKey = 461;
constexpr std::int32_t kGradeLineKey = 465;
// Below the story text the scroll keeps this much room.
constexpr float kStoryMargin = 100.0f;
// The story pictures stand 3 by 4; every character's portrait takes the same place.
constexpr engine::Vector2 kPortraitSize{900.0f, 1200.0f};

std::string Text(std::int32_t key)
{
    return LocalizingManager::GetLocalizing(key);
}
} // namespace

void UCharacterStoryUI::InitReference()
{
    Require<engine::ui::Button>(kExitPath).onClick.Add(
        engine::Delegate<void()>::Bind<&UCharacterStoryUI::Disable>(*this));
    _portrait = &Require<engine::ui::Image>(kPortraitPath);
    _bubbleText = &Require<engine::ui::Label>(kBubblePath);
    _profileName = &Require<engine::ui::Label>("ProfileRect/NameRect/NameTxt");
    _profileGrade = &Require<engine::ui::Label>("ProfileRect/NameRect/gradeTxt");
    // The profile labels share one parent path, so this helper adds the prefix and the calls below
    // give only the last name.
    const auto field = [this](const char* name)
    { return &Require<engine::ui::Label>(std::string("ProfileRect/descriptionRect/") + name); };
    _ageTitle = field("agetitle");
    _ageValue = field("agevalue");
    _habitTitle = field("habittitle");
    _habitValue = field("habitvalue");
    _clubTitle = field("clubtitle");
    _clubValue = field("clubvalue");
    _fondTitle = field("fondtitle");
    _fondValue = field("fondvalue");
    _detailTitle = &Require<engine::ui::Label>("DetailRect/titleTag/titleTxt");
    _detailGrade = &Require<engine::ui::Label>("DetailRect/ProfileRect/gradeTxt");
    _detailName = &Require<engine::ui::Label>("DetailRect/ProfileRect/nameTxt");
    _detailIcon = &Require<engine::ui::Image>("DetailRect/ProfileRect/Img_ProfileBG/Img_Profile");
    _contentTr = dynamic_cast<engine::RectTransform*>(&Child(kStoryContentPath).transform());
    // The content's starting width is kept as the wrap width. RedrawDetailRect measures the text
    // against it and writes it back unchanged, so only the height varies with the story.
    _storyWidth = _contentTr->sizeDelta().x;
    _storyText = &Require<engine::ui::Label>("DetailRect/StoryRect/Scroll View/Viewport/Content/InfoTxt");
    _storyTitle = &Require<engine::ui::Label>("DetailRect/StoryRect/titleTag/nameTxt");
    _galleryTitle = &Require<engine::ui::Label>("DetailRect/GalleryRect/titleTag/nameTxt");
    // An element's position in this list is its entry number. It comes back through
    // OnClickedElement and picks the unlock level, icon, portrait and narration line, so the order
    // found here decides which entry an element shows.
    _elements = Child(kGalleryPath).GetComponentsInChildren<UStoryElementUI>(true);
    for (std::size_t i = 0; i < _elements.size(); ++i)
        _elements[i]->Initialize(
            engine::Delegate<void(std::int32_t)>::Bind<&UCharacterStoryUI::OnClickedElement>(*this),
            static_cast<std::int32_t>(i));
}

void UCharacterStoryUI::Enable(std::int64_t characterIndex)
{
    const auto* table = DataManager::Find<CharacterTable>();
    const Data::CharacterData* row = table ? table->Item(characterIndex) : nullptr;
    const auto* stories = DataManager::Find<StoryTable>();
    // The checks come before the first change, so a character without a story leaves the popup as
    // it was and plays no sound. A StoryDataIndex of 0 means no story, and an index without a row
    // in the table is treated the same way.
    if (!row || row->StoryDataIndex == 0 || !stories || !stories->Item(row->StoryDataIndex))
        return;
    UISound::Play(UISound::Open);
    _currentCharacterIdx = characterIndex;
    ResizePortraitImg();
    // Each opening selects entry 0, whatever was picked for the last character. The overload
    // without arguments comes after it, so a hidden popup is filled in before it appears.
    Redraw(0);
    Enable();
}

void UCharacterStoryUI::Enable()
{
    Refresh();
    // Puts the scroll back at its start; a position left over from the last story would otherwise
    // carry over to this one.
    _contentTr->SetAnchoredPosition({0, 0});
    gameObject().SetActive(true);
}

void UCharacterStoryUI::Disable()
{
    // Closing a popup that is already hidden stays silent.
    if (gameObject().activeSelf())
        UISound::Play(UISound::Close);
    gameObject().SetActive(false);
}

void UCharacterStoryUI::OnRefresh()
{
    _galleryTitle->SetText(Text(kGalleryTitleKey));
    _storyTitle->SetText(Text(kStoryTitleKey));
    _detailTitle->SetText(Text(kDetailTitleKey));
    _ageTitle->SetText(Text(kAgeKey));
    _habitTitle->SetText(Text(kHabitKey));
    // The club labels carry the height and the fond labels the favourite; RedrawProfileRect fills
    // in the matching values.
    _clubTitle->SetText(Text(kHeightKey));
    _fondTitle->SetText(Text(kFavouriteKey));
}

void UCharacterStoryUI::Redraw(std::int32_t entry)
{
    MoveCornor(entry);
    RedrawElements();
    RedrawProfileRect(entry);
    RedrawDetailRect();
}

void UCharacterStoryUI::OnClickedElement(std::int32_t entry)
{
    MoveCornor(entry);
    RedrawNarration(entry);
}

// Moves the highlight from the remembered entry to the new one. With entry 2 lit, a move to 4
// clears 2 and lights 4. Clearing comes first so that picking the lit entry again leaves it lit.
// An entry out of range lights nothing but is still remembered, and the range check on the next
// call skips it.
void UCharacterStoryUI::MoveCornor(std::int32_t entry)
{
    const auto count = static_cast<std::int32_t>(_elements.size());
    if (_prevSelectNumber >= 0 && _prevSelectNumber < count)
        _elements[static_cast<std::size_t>(_prevSelectNumber)]->SetCornor(false);
    if (entry >= 0 && entry < count)
        _elements[static_cast<std::size_t>(entry)]->SetCornor(true);
    _prevSelectNumber = entry;
}

void UCharacterStoryUI::RedrawNarration(std::int32_t entry)
{
    const Data::StoryData* story = Story();
    if (!story || entry < 0 || static_cast<std::size_t>(entry) >= StoryTable::PortraitCount)
        return;
    // A story with fewer lines than pictures repeats its last line.
    const auto& lines = story->Narrationkeys;
    _bubbleText->SetText(lines.empty()
                             ? std::string{}
                             : Text(lines[std::min(static_cast<std::size_t>(entry), lines.size() - 1)]));
    // This needs no null check: Story() gave a row, which it does only when the story table was
    // found.
    const auto* stories = DataManager::Find<StoryTable>();
    _portrait->SetSprite(stories->GetPortraitArray(story->Index)[static_cast<std::size_t>(entry)]);
}

void UCharacterStoryUI::RedrawElements()
{
    const Data::StoryData* story = Story();
    if (!story)
        return;
    // A character with no owned level counts as level 0, which opens only entries whose unlock
    // level is 0 or lower.
    const std::int64_t level = CharacterLooks::OwnedLevel(_currentCharacterIdx).value_or(0);
    const auto& icons = DataManager::Find<StoryTable>()->GetIconArray(story->Index);
    for (std::size_t i = 0; i < _elements.size(); ++i)
    {
        // An entry without an unlock level in the table stays locked.
        const bool unlocked = i < story->UnlockLevel.size() && level >= story->UnlockLevel[i];
        _elements[i]->SetOnOff(unlocked);
        // An element past the end of the icon list keeps the picture it has, though its lock state
        // is still set above.
        if (i < icons.size())
            _elements[i]->Redraw(ResultAssets::Sprite(icons[i]));
    }
}

void UCharacterStoryUI::RedrawProfileRect(std::int32_t entry)
{
    const Data::CharacterData* row = Character();
    const Data::StoryData* story = Story();
    if (!row || !story)
        return;
    CharacterLooks::DrawGradeSign(*_profileGrade, row->Grade);
    _profileName->SetText(Text(story->NameKey));
    _ageValue->SetText(std::to_string(story->Age));
    _habitValue->SetText(Text(story->Habit));
    _clubValue->SetText(fmt::format("{}cm", story->Height));
    _fondValue->SetText(Text(story->Favourite));
    // Picture and bubble belong to the entry, not to the profile, so they go through the same
    // method as a tap.
    RedrawNarration(entry);
}

void UCharacterStoryUI::RedrawDetailRect()
{
    const Data::CharacterData* row = Character();
    const Data::StoryData* story = Story();
    if (!row || !story)
        return;
    _storyText->SetText(Text(story->StoryKey));
    // Must follow SetText, since the height depends on the new text wrapped at the fixed width. A
    // text 640 high gives a content height of 740.
    const float height = _storyText->GetPreferredValues(_storyWidth).y;
    _contentTr->SetSizeDelta({_storyWidth, height + kStoryMargin});
    _detailName->SetText(Text(story->NameKey));
    _detailGrade->SetText(LocalizingManager::GetLocalizing(kGradeLineKey, story->Grade) + " / " +
                          Text(story->TypeKey));
    _detailIcon->SetSprite(ResultAssets::Sprite(row->IconPath));
}

void UCharacterStoryUI::ResizePortraitImg()
{
    static_cast<engine::RectTransform&>(_portrait->transform()).SetSizeDelta(kPortraitSize);
}

const Data::CharacterData* UCharacterStoryUI::Character() const
{
    const auto* table = DataManager::Find<CharacterTable>();
    return table ? table->Item(_currentCharacterIdx) : nullptr;
}

// Returns null when either table, the character row or the story row is not found, and the redraw
// methods then leave their widgets as they are.
const Data::StoryData* UCharacterStoryUI::Story() const
{
    const Data::CharacterData* row = Character();
    const auto* stories = DataManager::Find<StoryTable>();
    return row && stories ? stories->Item(row->StoryDataIndex) : nullptr;
}
