#pragma once

#include "core/Enums.h"
#include "engine/ui/Image.h"

#include <string>
#include <vector>

// The picture of a trait synergy, one per synergy from Opal on.
class SynergyImage : public engine::ui::Image
{
public:
    void SetSynergyType(eSynergyType type);
    const std::vector<std::string>& GetSynergyImageList() const { return _synergyImageList; }
    eSynergyType currentType() const { return _currentType; }
    // How many times a picture was assigned.
    int assignments() const { return _assignments; }
    // The screen editor's reset: one empty entry per synergy.
    void InitEditor();

private:
    friend class FrameworkComponents;
    std::vector<std::string> _synergyImageList;
    eSynergyType _currentType = eSynergyType::End;
    int _assignments = 0;
};
