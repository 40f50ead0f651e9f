#pragma once

#include "flow/GameSceneLinks.h"

#include <memory>

class SnapshotTimeFields;

// The game scene's set-up, run by whichever controller loaded "GameScene" (the title, the opening,
// or a test's direct start): it registers every link of the battle and the flow, starts the
// player's screens' models and asks for the normal stage at the saved stage. Teardown (or the
// destructor) leaves the game's statics as it found them.
class GameSceneSetup
{
public:
    GameSceneSetup();
    ~GameSceneSetup();
    GameSceneSetup(const GameSceneSetup&) = delete;
    GameSceneSetup& operator=(const GameSceneSetup&) = delete;

    // The set-up the scene controllers run; null before the app has made one.
    static GameSceneSetup* Current() { return _current; }

    GameSceneLinks& Links() { return _links; }
    // The tutorial with its buttons and overlays (the scene change starts it before the game
    // scene loads); once.
    void StartGuide();
    // Needs the tables and the player.
    void Setup();
    bool IsSetUp() const { return _setUp; }
    void Teardown();

private:
    static inline GameSceneSetup* _current = nullptr;
    GameSceneLinks _links;
    bool _setUp = false;
    std::unique_ptr<SnapshotTimeFields> _timeFields;
};
