#pragma once

#include "flow/BaseScene.h"

// The first scene's only object: fixes the process culture and the frame rate, then loads the
// logo.
class TestScript final : public BaseScene
{
public:
    // The frame rate the boot chain asks for (60 until the title's scene change, then 30).
    static int TargetFrameRate() { return _targetFrameRate; }
    static void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine IEAsyncSceneChange();

    static inline int _targetFrameRate = 60;
};
