/*
 * Fills a reward slot from parts that Initialize looks up by child name, so Initialize must run
 * before the other calls. A missing part leaves its pointer null, and the setters then skip it.
 * Enable picks the sprite and count and shows the object, leaving both received masks as they
 * were.
 */
#include "ui/framework/AssetButton.h"

#include "core/ClientConst.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <string>

namespace
{
engine::GameObject* Child(const engine::Transform& t, const char* path)
{
    engine::Transform* c = t.Find(path);
    return c ? &c->gameObject() : nullptr;
}
} // namespace

void AssetButton::Initialize()
{
    if (auto* icon = Child(transform(), "Img_Icon"))
        _assetIcon = icon->GetComponent<engine::ui::Image>();
    if (auto* count = Child(transform(), "Text_Count"))
        _countText = count->GetComponent<engine::ui::Label>();
    _receivedMask = Child(transform(), "Img_ReceivedMask");
    _receivedMask2 = Child(transform(), "Img_ReceivedMask2");
}

void AssetButton::Enable(std::int64_t rewardIndex, std::int64_t rewardCount)
{
    const auto& assets = ClientConst::AssetData();
    // An index without an entry in the asset table keeps the sprite already shown.
    if (auto it = assets.find(static_cast<eAssetType>(rewardIndex)); it != assets.end() && _assetIcon)
        _assetIcon->SetSprite(it->second.IconPath);
    if (_countText)
    {
        // A single reward shows no number: a count of 1 hides the label, 2 shows "2".
        _countText->gameObject().SetActive(rewardCount >= 2);
        if (rewardCount >= 2)
            _countText->SetText(std::to_string(rewardCount));
    }
    gameObject().SetActive(true);
}

void AssetButton::Disable()
{
    gameObject().SetActive(false);
}

void AssetButton::SetReceived(bool received)
{
    if (_receivedMask)
        _receivedMask->SetActive(received);
}

void AssetButton::SetReceived2(bool received)
{
    if (_receivedMask2)
        _receivedMask2->SetActive(received);
}
