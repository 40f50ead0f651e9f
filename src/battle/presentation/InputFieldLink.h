#pragma once

// The touch screen and the interface over the battle field, as the charge input reads them; the
// game scene registers it. Without it no touch is ever seen.
class InputFieldLink
{
public:
    virtual ~InputFieldLink() = default;

    virtual int TouchCount() const = 0;
    // The primary pointer is held; went down in this frame; was released in this frame.
    virtual bool IsPrimaryHeld() const = 0;
    virtual bool IsPrimaryDown() const = 0;
    virtual bool IsPrimaryReleased() const = 0;
    // The first touch is over an interface element.
    virtual bool IsOverInterface() const = 0;
    // The main panel shows a sub-screen or the menu bar has a sub-menu open.
    virtual bool IsSubScreenOpen() const = 0;
};
