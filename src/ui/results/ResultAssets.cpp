/*
 * Turns table rows, asset kinds and numbers into the picture paths and texts that result panels
 * show, keeping no state of its own.
 */
#include "ui/results/ResultAssets.h"

#include "core/ClientConst.h"
#include "data/LocalizingManager.h"
#include "engine/PicturePath.h"
#include "engine/RectTransform.h"
#include "engine/ui/Label.h"

#include <fmt/format.h>

std::string ResultAssets::Sprite(std::string_view path)
{
    return engine::PicturePath::Of(path);
}

// A kind missing from the asset data gives an empty path rather than an error.
std::string ResultAssets::AssetIcon(eAssetType type)
{
    const auto& assets = ClientConst::AssetData();
    const auto found = assets.find(type);
    return found == assets.end() ? std::string{} : Sprite(found->second.IconPath);
}

std::string ResultAssets::AssetName(eAssetType type)
{
    const auto& assets = ClientConst::AssetData();
    const auto found = assets.find(type);
    return found == assets.end() ? std::string{} : LocalizingManager::GetLocalizing(found->second.NameKey);
}

std::string ResultAssets::Times(std::int64_t count)
{
    return "x" + std::to_string(count);
}

// With a value of 2.5, "{0} / {0}" becomes "2.5 / 2.5". Each search resumes after the inserted
// number, so replaced text is not scanned again.
std::string ResultAssets::FillValue(std::string text, float value)
{
    const std::string number = fmt::format("{}", value);
    for (std::size_t at = text.find("{0}"); at != std::string::npos;
         at = text.find("{0}", at + number.size()))
        text.replace(at, 3, number);
    return text;
}

void ResultAssets::SetFitted(engine::ui::Label& label, const std::string& text)
{
    // The text goes in before measuring, since the preferred size must be that of the new text.
    label.SetText(text);
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&label.transform()))
        rect->SetSizeDelta(label.GetPreferredValues());
}
