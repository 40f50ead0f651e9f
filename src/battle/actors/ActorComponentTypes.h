#pragma once

// The layer every actor's collider is on; skills and effects query it by name.
inline constexpr int ActorLayer = 8;
inline constexpr const char* ActorLayerName = "Actor";

// Registers the actor classes and their anchor components for object templates, and names the
// actors' layer.
void RegisterActorComponents();
