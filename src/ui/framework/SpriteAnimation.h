#pragma once

#include "engine/Behaviour.h"

#include <string>
#include <vector>

namespace engine
{
class Animator;
class AudioSource;
class SpriteRenderer;
} // namespace engine

// Hooks that an animation's events call: a knock sound by number and an animator trigger.
class SpriteAnimation : public engine::Behaviour
{
public:
    bool self_target = false;
    std::vector<std::string> sprite_ani;
    float delayTime = 0.0f;
    std::vector<std::string> audioClipKnock;

    void soundeffect(int numm);
    void Aniwa(const std::string& trigg);
    engine::SpriteRenderer* spriteTarget() const { return sprite_target; }

protected:
    void Start() override;

private:
    engine::SpriteRenderer* sprite_target = nullptr;
    engine::Animator* ani = nullptr;
    engine::AudioSource* audioSource = nullptr;
};
