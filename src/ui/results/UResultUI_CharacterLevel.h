#pragma once

#include "ui/results/UResultSingleRewardPanel.h"

#include <string>

// One skill of a character, titled as a passive or a unique skill.
class UResultUI_CharacterLevel : public UResultSingleRewardPanel
{
public:
    void Enable(const std::string& name, const std::string& icon, const std::string& description,
                bool isPassive);
    void Enable() override;
    void Disable() override;
};
