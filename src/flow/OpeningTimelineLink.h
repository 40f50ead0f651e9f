#pragma once

// The player of the opening's animated sequences, on the opening manager's object. Each sequence
// calls the opening manager's NextOpeningProcess once when it has played.
class OpeningTimelineLink
{
public:
    virtual ~OpeningTimelineLink() = default;

    // Plays entry `entry` (from 0) of the opening's sequences.
    virtual void Play(int entry) = 0;
};
