/*
 * Shows one reward as an icon, a count and a look for its state. Initialize has to come first,
 * since it finds the child objects the other methods change; a part that is missing or not yet
 * bound is skipped.
 */
#include "ui/framework/SeasonPassRewardButton.h"

#include "core/ClientConst.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/framework/SwitchImage.h"

#include <iterator>

namespace
{
engine::GameObject* Child(const engine::Transform& t, const char* path)
{
    engine::Transform* c = t.Find(path);
    return c ? &c->gameObject() : nullptr;
}

void Show(engine::GameObject* go, bool on)
{
    if (go)
        go->SetActive(on);
}
} // namespace

void SeasonPassRewardButton::Initialize(std::function<void()> onClickReward)
{
    // Handlers add up, so a second call with a function would make one click run both.
    if (onClickReward)
        onClick.Add(std::move(onClickReward));
    _thisSwitchImage = gameObject().GetComponent<SwitchImage>();
    _takedPannel = Child(transform(), "Img_Pannel");
    _lockImg = Child(transform(), "Img_Lock");
    _lightImg = Child(transform(), "Img_Light");
    if (auto* item = Child(transform(), "Img_Item"))
        _itemImg = item->GetComponent<engine::ui::Image>();
    if (auto* count = Child(transform(), "Text_Count"))
        _countText = count->GetComponent<engine::ui::Label>();
}

void SeasonPassRewardButton::SetInfo(eAssetType type, std::int64_t count)
{
    const auto& assets = ClientConst::AssetData();
    const auto found = assets.find(type);
    // A type without an asset entry passes an empty icon path, and the count is still set.
    SetInfo(found == assets.end() ? std::string{} : found->second.IconPath, count);
}

void SeasonPassRewardButton::SetInfo(const std::string& icon, std::int64_t count)
{
    if (_itemImg)
        _itemImg->SetSprite(icon);
    // A count of zero leaves the text blank instead of showing 0.
    if (_countText)
        _countText->SetText(count == 0 ? std::string{} : std::to_string(count));
}

void SeasonPassRewardButton::SetState(eSeasonPassRewardState rewardState)
{
    struct Look
    {
        bool taken, light, lock;
        // The entry handed to the switch image: locked uses 0, the other two share 1.
        int entry;
    };
    // By state: taken, ready to take, locked.
    static constexpr Look kLooks[] = {
        {true, false, false, 1}, {false, true, false, 1}, {false, false, true, 0}};
    // The state is the index into the table, so its order must match the enum's. A negative value
    // would turn into a huge index, so the one check below covers both ends, and an unknown state
    // keeps the current look.
    const auto i = static_cast<std::size_t>(rewardState);
    if (i >= std::size(kLooks))
        return;
    const Look& look = kLooks[i];
    Show(_takedPannel, look.taken);
    Show(_lightImg, look.light);
    Show(_lockImg, look.lock);
    if (_thisSwitchImage)
        _thisSwitchImage->SwitchSpriteWithoutCondition(look.entry);
}
