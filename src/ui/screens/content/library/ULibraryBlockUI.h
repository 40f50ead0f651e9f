#pragma once

#include "core/Enums.h"
#include "ui/framework/UBaseSubUI.h"

#include <cstdint>
#include <functional>

namespace engine::ui
{
class Button;
class Image;
} // namespace engine::ui

// One block of the library shelf: its picture by kind, the hit-point gauge of the three class
// books, and a tap that it passes on with its line and position. It keeps the kind it was built
// with; breaking it only brings its hit points to 0.
class ULibraryBlockUI : public UBaseSubUI
{
public:
    using HPCallback = std::function<std::int64_t(int, int)>;
    using TapHandler = std::function<void(int, int)>;
    static constexpr const char* kFill = "Gauge/FillImg";

    void Initialize(eLibraryBlockType type, int line, int position, HPCallback hp, TapHandler tap);
    void InitReference() override;
    void Enable() override;
    void Disable() override;
    void Redraw();
    bool IsAlive() const { return _isAlive; }

private:
    void InitializeByType();
    void RedrawState();
    void RedrawIcon();
    void RedrawFillGauge();
    bool IsClassBook() const;

    engine::ui::Button* _blockButton = nullptr;
    eLibraryBlockType _blockType = eLibraryBlockType::Empty;
    int _columnIndex = 0;
    int _rowIndex = 0;
    std::int64_t _currentHP = 0;
    std::int64_t _maxHP = 1;
    engine::ui::Image* _buttonImage = nullptr;
    engine::ui::Image* _fillImage = nullptr;
    engine::GameObject* _fillParentObj = nullptr;
    HPCallback GetRemainedHPFunc;
    TapHandler _tap;
    bool _isAlive = true;
};
