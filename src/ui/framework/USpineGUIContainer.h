#pragma once

#include "ui/framework/SpineGraphicController.h"
#include "ui/framework/UBaseSubUI.h"

#include <map>
#include <memory>
#include <string>

// The hidden screen that keeps one holder per animated portrait, named by the character's
// portrait key; screens borrow a portrait and give it back when they close.
class USpineGUIContainer : public UBaseSubUI
{
public:
    void InitReference() override;
    void Enable() override;
    void Disable() override;
    // None for a key without a portrait. A portrait the content loader made but the layout has
    // no holder for gets a holder of its own on first use.
    SpineGraphicController* GetGraphicController(const std::string& key);

private:
    std::map<std::string, std::unique_ptr<SpineGraphicController>> _spineDictionary;
};
