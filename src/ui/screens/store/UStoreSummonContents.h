#pragma once

#include "core/Enums.h"
#include "ui/framework/UBaseSubUI.h"

#include <array>
#include <functional>

class UStoreSummonElement;

// The store's Summon tab: one card per summon kind (skills, partners, equipment) below
// "Viewport/Content".
class UStoreSummonContents : public UBaseSubUI
{
public:
    static constexpr const char* kContent = "Viewport/Content";

    // Binds every card below the content; each kind has exactly one card.
    void InitReference() override;
    void Enable() override;
    void Disable() override;

    // The odds window's opener, handed to every card.
    void Register_MethodToElements_For_ShowPercentage(std::function<void(int)> show);
    // The card of a kind; null for a kind without one.
    UStoreSummonElement* Card(eSummonType type) const;

protected:
    void OnRefresh() override;

private:
    std::array<UStoreSummonElement*, static_cast<std::size_t>(eSummonType::End)> _summonElementDic{};
};
