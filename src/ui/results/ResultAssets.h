#pragma once

#include "core/Enums.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine::ui
{
class Label;
}

// What the result panels show of goods and table rows: pictures by resource path, localised
// names, and the small text shapes several panels share.
class ResultAssets
{
public:
    // A table's icon path as a picture (tables name their files, pictures go without ".png").
    static std::string Sprite(std::string_view path);
    static std::string AssetIcon(eAssetType type);
    // The asset's localised name; empty for a kind without one.
    static std::string AssetName(eAssetType type);
    // "x" and the number as written.
    static std::string Times(std::int64_t count);
    // Every "{0}" of `text` replaced by the number in its shortest form.
    static std::string FillValue(std::string text, float value);
    // The label shows `text` and its rectangle takes the text's size.
    static void SetFitted(engine::ui::Label& label, const std::string& text);
};
