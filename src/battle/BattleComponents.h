#pragma once

// Registers every battle component that object templates may name; start-up calls it once after
// the engine's own components.
void RegisterBattleComponents();
