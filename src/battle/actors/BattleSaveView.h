#pragma once

class SnapshotData;

// The few save fields the actors read, safe before a save is loaded.
class BattleSaveView
{
public:
    // The live save record, or null before one is loaded.
    static SnapshotData* Data();
    // Double speed is on (off without a save).
    static bool AccelMode();
};
