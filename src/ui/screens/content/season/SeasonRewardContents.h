#pragma once

#include "core/Enums.h"
#include "engine/Behaviour.h"

#include <cstdint>
#include <string>

namespace Data
{
struct SeasonRewardData;
}
namespace engine::ui
{
class Label;
}
class SeasonPassRewardButton;

// One level of the season pass's reward track: the normal and the premium reward of that level.
// A slot that can be taken is taken by a tap; a locked one explains itself in a tooltip, which
// the next new touch closes.
class SeasonRewardContents : public engine::Behaviour
{
public:
    static constexpr const char* kNormalPath = "Btn_SeasonPassContents_Normal";
    static constexpr const char* kPremiumPath = "Btn_SeasonPassContents_Premium";

    // Binds the row to pass level `order` (1 to 30) and fills its pictures.
    void Initialize(std::int64_t order);
    // Redraws both slots from their states.
    void Enable();
    std::int64_t Order() const { return _order; }
    const Data::SeasonRewardData* Data(eSeasonPassType type) const;

protected:
    void Update() override;

private:
    void OnClickNormalPassContents();
    void OnClickPremiumPassContents();
    void EnableTooltip(std::int32_t nameKey, std::int32_t descriptionKey, const std::string& icon,
                       SeasonPassRewardButton& anchor);
    void AssetTooltip(eAssetType type, SeasonPassRewardButton& anchor);

    bool _isOpenTooltip = false;
    // The frame the tooltip opened in: the touch that opened it does not close it.
    std::int64_t _openedFrame = -1;
    std::int64_t _order = 0;
    SeasonPassRewardButton* _normalPass = nullptr;
    SeasonPassRewardButton* _premiumPass = nullptr;
    engine::ui::Label* _levelText = nullptr;
};
