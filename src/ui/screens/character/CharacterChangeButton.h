#pragma once

#include "engine/ui/Button.h"

#include <cstdint>

// The way to the character select screen from a screen that does not bind one itself yet (the
// character tab's and the season pass's stand-ins): the main character's select screen, or the
// season's character, closing the screen it sits on and returning there when the select closes.
class CharacterChangeButton : public engine::ui::Button
{
protected:
    // Writes its caption (the first label below) in the current language.
    void OnEnable() override;
    void OnPointerClick(engine::ui::PointerEventData& data) override;

private:
    friend class CharacterScreenComponents;
    bool _fromSeasonPass = false;
    std::int32_t _localizingKey = 0;
};
