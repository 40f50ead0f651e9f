#pragma once

// The physics layer of the effects' hit areas; effects never touch each other.
inline constexpr int EffectLayer = 9;
inline constexpr const char* EffectLayerName = "Effect";

// Registers the effect components that object templates may name, and names the effect layer.
void RegisterEffectComponents();
