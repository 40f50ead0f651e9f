#pragma once

#include "engine/ui/Label.h"

// A label whose rectangle follows its text: after every rebuild it takes the text's preferred size.
class ModifySizeMatchTMP : public engine::ui::Label
{
protected:
    void Awake() override;

private:
    void Match();
};
