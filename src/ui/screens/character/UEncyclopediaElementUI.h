#pragma once

#include "engine/OrderedMap.h"
#include "ui/framework/UBaseSubUI.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Data
{
class CollectionData;
}
namespace engine
{
class GameObject;
namespace ui
{
class Image;
class Label;
} // namespace ui
} // namespace engine
class SwitchButton;
class SwitchImage;

// One collection card: the entry's name, level and bonus, one icon per member with its level
// against the level needed, and an upgrade that raises the entry to its lowest member's level.
class UEncyclopediaElementUI : public UBaseSubUI
{
public:
    static constexpr float TargetColorLerpTime = 1.2f;
    static constexpr int ItemEquipped = 0;
    static constexpr int ItemNotEquippedButExist = 1;
    static constexpr int ItemNotExist = 2;
    // Levels from here on show as the maximum.
    static constexpr std::int64_t kMaxShownLevel = 100;
    static constexpr const char* kMembers = "RelicList";

    void Initialize(const Data::CollectionData& row, std::function<void()> onUpgraded);
    void InitReference() override;
    void Enable() override {}
    void Disable() override {}
    void Redraw();
    // Clears a highlight fade cut short when the list was hidden.
    void ClearFade();
    bool IsUpgradable() const { return _isUpgradable; }
    const Data::CollectionData& Row() const { return *_elementData; }

protected:
    void OnRefresh() override;

private:
    bool IsInUse(std::int64_t member) const;
    static const engine::OrderedMap<std::string, std::int64_t>& Owned(const Data::CollectionData& row);
    std::int64_t MemberLevel(std::int64_t member) const;
    bool IsAvailableToObtain();
    void ReadLevel();
    void RedrawItemsImage();
    void RedrawElementState();
    void RedrawTexts();
    void OnUpgraded();
    engine::Routine HighlightFade();
    void HideHighlight();

    const Data::CollectionData* _elementData = nullptr;
    std::function<void()> OnUpgradedCallback;
    std::vector<SwitchImage*> _switchImages;
    std::vector<engine::ui::Label*> _switchImageLevelTexts;
    std::vector<engine::GameObject*> _switchBlackBGImage;
    engine::ui::Label* _nameText = nullptr;
    engine::ui::Label* _InfoText = nullptr;
    SwitchButton* _upgradeButton = nullptr;
    engine::ui::Label* _upgradeBtnText = nullptr;
    engine::GameObject* _disabledBG = nullptr;
    engine::GameObject* _upgradableHiglightObjs = nullptr;
    engine::ui::Image* _upgradeHightlightImage = nullptr;
    bool _collectionExist = false;
    std::int64_t _collectionLevel = 0;
    std::int64_t _maxLevelToUpgrade = 0;
    bool _isUpgradable = false;
    engine::Coroutine colorLerpCor;
};
