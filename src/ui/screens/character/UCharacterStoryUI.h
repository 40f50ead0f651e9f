#pragma once

#include "ui/framework/UBaseSubUI.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine
{
class RectTransform;
}
namespace engine::ui
{
class Image;
class Label;
} // namespace engine::ui
namespace Data
{
class CharacterData;
class StoryData;
} // namespace Data
class UStoryElementUI;

// A character's profile and story: a large portrait with a speech bubble, the profile card, the
// story text, and a gallery of pictures that open with the character's level. It reads the save
// and changes nothing in it.
class UCharacterStoryUI : public UBaseSubUI
{
public:
    static constexpr std::string_view kExitPath = "Btn_Exit";
    static constexpr std::string_view kPortraitPath = "Img_Portrait";
    static constexpr std::string_view kBubblePath = "bubbleText";
    static constexpr std::string_view kGalleryPath = "DetailRect/GalleryRect/buttons";
    static constexpr std::string_view kStoryContentPath = "DetailRect/StoryRect/Scroll View/Viewport/Content";

    void InitReference() override;
    // Opens for a character that has a story; others open nothing.
    void Enable(std::int64_t characterIndex);
    void Enable() override;
    void Disable() override;

    // Highlights a gallery entry and redraws the whole popup for it.
    void Redraw(std::int32_t entry);
    // A tap on an unlocked gallery entry: its picture and narration.
    void OnClickedElement(std::int32_t entry);

    std::int64_t CurrentCharacter() const { return _currentCharacterIdx; }
    std::int32_t SelectedEntry() const { return _prevSelectNumber; }
    const std::vector<UStoryElementUI*>& Elements() const { return _elements; }

protected:
    void OnRefresh() override;

private:
    void MoveCornor(std::int32_t entry);
    void RedrawNarration(std::int32_t entry);
    void RedrawElements();
    void RedrawProfileRect(std::int32_t entry);
    void RedrawDetailRect();
    void ResizePortraitImg();
    const Data::CharacterData* Character() const;
    const Data::StoryData* Story() const;

    std::int64_t _currentCharacterIdx = -1;
    std::int32_t _prevSelectNumber = 0;
    std::vector<UStoryElementUI*> _elements;
    engine::RectTransform* _contentTr = nullptr;
    float _storyWidth = 0.0f;
    engine::ui::Image* _portrait = nullptr;
    engine::ui::Label* _bubbleText = nullptr;
    engine::ui::Label* _profileName = nullptr;
    engine::ui::Label* _profileGrade = nullptr;
    engine::ui::Label* _ageTitle = nullptr;
    engine::ui::Label* _ageValue = nullptr;
    engine::ui::Label* _habitTitle = nullptr;
    engine::ui::Label* _habitValue = nullptr;
    engine::ui::Label* _clubTitle = nullptr;
    engine::ui::Label* _clubValue = nullptr;
    engine::ui::Label* _fondTitle = nullptr;
    engine::ui::Label* _fondValue = nullptr;
    engine::ui::Label* _detailTitle = nullptr;
    engine::ui::Label* _detailGrade = nullptr;
    engine::ui::Label* _detailName = nullptr;
    engine::ui::Image* _detailIcon = nullptr;
    engine::ui::Label* _storyText = nullptr;
    engine::ui::Label* _storyTitle = nullptr;
    engine::ui::Label* _galleryTitle = nullptr;
};
