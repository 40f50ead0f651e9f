#pragma once

// The hold of a button that repeats its action while the finger stays down: the hold counts its
// seconds, and once past a start time a step falls due on every n-th frame, or each time an
// interval of seconds has gathered. What a step does, and what a release within the tap time
// does, is the owner's.
class HoldRepeat
{
public:
    struct Rule
    {
        // Seconds before steps may fall due; with `strictlyAfter`, only once the hold is above it.
        float startAfter = 0.0f;
        bool strictlyAfter = false;
        // A step on every n-th counted frame.
        int everyFrames = 3;
        // A step each time this many seconds have gathered (CountTime).
        float everySeconds = 0.0f;
    };

    explicit HoldRepeat(Rule rule) : _rule(rule) {}

    // The finger went down: frames count from 0; the seconds are kept from the last release (0).
    void Down();
    // Ends the hold; the seconds go back to 0.
    void End();
    bool IsDown() const { return _isDown; }
    float Elapsed() const { return _elapsedTime; }

    // Adds a frame's time while held; true once the hold is past its start time.
    bool Advance(float dt);
    // Counts a frame past the start; true (and the count back to 0) on every n-th.
    bool CountFrame();
    // Counts a frame past the start by its time: while less than the interval has gathered the
    // frame's time is added; the frame that finds it gathered is the step (and the time goes back
    // to 0), so a step waits for the interval and one frame more.
    bool CountTime(float dt);

private:
    Rule _rule;
    bool _isDown = false;
    float _elapsedTime = 0.0f;
    int _clickingCount = 0;
    float _intervalElapsed = 0.0f;
};
