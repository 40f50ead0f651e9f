#pragma once

// Registers the sound, camera and background components that object templates may name.
void RegisterPresentationComponents();
