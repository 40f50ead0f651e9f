#pragma once

#include "app/headless/HeadlessTapper.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UMainUI.h"
#include "ui/screens/character/CharacterPanelFixture.h"

namespace testing_support
{

// One headless move over the character screens' fixture, played as the headless player gives it
// its turns.
template <typename Move>
class MoveTurnFixture : public CharacterPanelFixture
{
protected:
    // The move's turns, one a frame, until it gives its turn up; the frames it took.
    int Play()
    {
        int frames = 0;
        for (bool busy = true; busy && frames < kFrameLimit; ++frames)
        {
            tapper.Step();
            busy = move.Step(tapper);
            Frames(1);
        }
        return frames;
    }
    static bool PanelClosed() { return UIManager::Instance().Main()->SubUI() == UMainUI::eSubUI::None; }

    static constexpr int kFrameLimit = 5000;
    app::HeadlessTapper tapper{{}};
    Move move;
};

} // namespace testing_support
