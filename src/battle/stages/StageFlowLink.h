#pragma once

// What the stages tell the game flow: when a tutorial guide may start, and when to send the
// analytics. Registered by the flow layer; without it nothing is told.
class StageFlowLink
{
public:
    virtual ~StageFlowLink() = default;

    // A new tutorial guide may start only while this is true.
    virtual void SetGuideDone(bool done) = 0;
    // Queues the analytics events (at the start of every race stage).
    virtual void WriteAllDataAndFlush() = 0;
};
