/*
 * Answers animation events by playing a one-shot sound from a list or setting an animator trigger,
 * through components that Start looks up on the same object.
 */
#include "ui/framework/SpriteAnimation.h"

#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SpriteRenderer.h"

void SpriteAnimation::Start()
{
    if (sprite_ani.empty())
    {
        // An empty list also skips the lookups below, so the component pointers stay null and the
        // hooks neither play nor trigger.
        SetEnabled(false);
        return;
    }
    if (self_target)
        sprite_target = gameObject().GetComponent<engine::SpriteRenderer>();
    ani = gameObject().GetComponent<engine::Animator>();
    audioSource = gameObject().GetComponent<engine::AudioSource>();
}

void SpriteAnimation::soundeffect(int numm)
{
    // The number comes from an animation event; a wrong one is the clip's mistake, not a crash.
    if (numm < 0 || numm >= static_cast<int>(audioClipKnock.size()))
    {
        engine::Log::Warning("{}: no knock sound {}", gameObject().name(), numm);
        return;
    }
    if (audioSource)
        audioSource->PlayOneShot(audioClipKnock[static_cast<std::size_t>(numm)]);
}

void SpriteAnimation::Aniwa(const std::string& trigg)
{
    if (ani)
        ani->SetTrigger(trigg);
}
