#pragma once

#include "engine/Behaviour.h"
#include "flow/OpeningTimelineLink.h"

class OpeningManager;

// The opening's sequences, played as keyed steps: entry N shows its object "Timeline_{N+1}" (under
// "Timelines" of the scene), fading in with its "Picture" slowly drawing nearer, for its time or
// until a tap on "Btn_Timeline", then signals the opening manager's next step. Missing objects play
// as empty steps.
class OpeningTimelinePlayer final : public engine::Behaviour, public OpeningTimelineLink
{
public:
    void SetOpeningManager(OpeningManager* manager) { _manager = manager; }
    void Play(int entry) override;
    // The entry playing now, or -1.
    int Playing() const { return _playing; }
    // Unscaled seconds one sequence plays when nobody taps.
    float SequenceSeconds = 3.0f;
    // Its fade-in, and how much nearer its "Picture" draws by its end.
    static constexpr float kFadeSeconds = 0.6f;
    static constexpr float kZoom = 0.08f;

private:
    engine::Routine IEPlay(int entry);
    void Show(int entry, bool on);
    void Skip() { _skipped = true; }

    OpeningManager* _manager = nullptr;
    int _playing = -1;
    bool _skipped = false;
    bool _bound = false;
};
