#pragma once

// Registers the effect components that object templates may name.
void RegisterEffectComponents();
