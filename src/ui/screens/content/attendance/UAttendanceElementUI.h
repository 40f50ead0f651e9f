/*
 * Declares the widget for a single attendance day. The owner binds it once, calls RedrawState
 * whenever the save or the time may have changed, and then reads IsAvailable, which is only as
 * fresh as that last call.
 */
#pragma once

#include "ui/framework/UBaseSubUI.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace Data
{
struct AttendanceData;
}
namespace engine::ui
{
class Image;
class Label;
} // namespace engine::ui
class SwitchButton;

// One day of the attendance popup: its reward, and whether it waits, can be claimed or was claimed.
class UAttendanceElementUI : public UBaseSubUI
{
public:
    using PressAction = std::function<void(UAttendanceElementUI&)>;

    void Bind(const Data::AttendanceData& row, PressAction onPress);
    void RedrawState();
    bool IsAvailable() const { return _isAvailable; }
    void SetAvailable(bool value);
    void Highlight();
    const Data::AttendanceData* Row() const { return _row; }
    std::int64_t Day() const { return _elementDay; }

    void InitReference() override;
    // Left empty because a day is shown and hidden together with the popup that holds it.
    void Enable() override {}
    void Disable() override {}

protected:
    void OnRefresh() override;

private:
    void Claimable();
    void Waiting(bool showLock);

    // Points at the row given to Bind without owning it, so the table must outlive this widget.
    const Data::AttendanceData* _row = nullptr;
    // Stays -1 until Bind.
    std::int64_t _elementDay = -1;
    bool _isAvailable = false;
    // Index 0 is the plain panel, 1 the lit one used for claimed and highlighted days.
    std::array<std::string, 2> _elementSprite{"Sprite/UI/Panel", "Sprite/UI/Panel_Lit"};
    engine::GameObject* _lightEffectObj = nullptr;
    engine::GameObject* _raycastBlockObj = nullptr;
    engine::GameObject* _lockObj = nullptr;
    engine::ui::Label* _dayText = nullptr;
    SwitchButton* _button = nullptr;
    engine::ui::Label* _receivedText = nullptr;
    engine::ui::Label* _valueText = nullptr;
    engine::ui::Image* _elementImg = nullptr;
    PressAction _onPress;
};
