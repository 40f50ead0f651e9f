#pragma once

#include "battle/presentation/Background.h"
#include "core/Enums.h"
#include "core/RingQueue.h"
#include "core/TSingletonMono.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <cstdint>
#include <map>
#include <vector>

// The scenery behind the battle: an endless strip of 36-unit segments of the current stage's
// background, two of them shown around the world camera and moved along as the camera goes. The
// segments of every background are loaded once at start and reused, in a rotating order.
class BackgroundManager : public TSingletonMono<BackgroundManager>
{
public:
    static constexpr int SegmentLength = 36;

    // Shows a background from x = 0 on, in a fresh random order of its segments.
    void SetBackground(eBackground type);
    bool IsActive() const { return _isActive; }
    // Switching off also hides the two shown segments.
    void SetIsActive(bool active);

    eBackground CurrentBackground() const { return _currentBackground; }
    Background* PrevBG() const { return _prevBG.Get(); }
    Background* CurrentBG() const { return _currentBG.Get(); }
    // Left edge of the segment ahead.
    std::int32_t CurrentPivot() const { return _currentPivot; }
    // Every loaded segment of a background.
    std::vector<Background*> Segments(eBackground type) const;

    std::int32_t BackgroundOffsetX = 0;

protected:
    void OnInitialize() override;
    void Update() override;

private:
    engine::Routine IELoad();
    // Puts the next segment of the queue ahead of the shown ones.
    void ShowNextSegment();
    // Moves the segment ahead behind the other one (the camera went back).
    void StepBack();
    void Place(Background& segment, int leftEdge);

    bool _isActive = false;
    std::map<eBackground, std::vector<engine::Ref<Background>>> _backGroundContainer;
    std::map<eBackground, RingQueue<std::int32_t>> _backGroundQueue;
    // A segment position with its random key while a new order is drawn.
    struct Shuffled
    {
        int key;
        std::size_t order;
        std::int32_t position;
    };
    std::vector<Shuffled> _shuffled; // kept for its storage
    eBackground _currentBackground = eBackground::End;
    engine::Ref<Background> _prevBG;
    engine::Ref<Background> _currentBG;
    std::int32_t _currentPivot = SegmentLength;
    float _offset = 0.0f;
    float _cameraSize = -0.5f;
};
