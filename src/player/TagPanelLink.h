#pragma once

// The in-battle hero tag panel, which lists the owned heroes.
class TagPanelLink
{
public:
    virtual ~TagPanelLink() = default;

    // Rebuilds the panel's list when the panel is shown; nothing when it is hidden.
    virtual void RefreshTagPanel() = 0;
};
