#pragma once

// Registers every battle component that object templates may name, and the battle's skill classes
// that table rows name; start-up calls it once after the engine's own components, before the
// tables load.
void RegisterBattleComponents();
