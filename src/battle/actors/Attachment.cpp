/*
 * Indexes an actor's anchors by target, so that a lookup needs no walk over the children.
 */
#include "battle/actors/Attachment.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

void Attachment::Initialize()
{
    // Starting from empty keeps a repeated call from reporting the anchors of the earlier pass as
    // duplicates.
    _namedElements = {};
    _named = {};
    _otherElements.clear();
    for (AttachmentElement* element : gameObject().GetComponentsInChildren<AttachmentElement>(true))
    {
        const eAttachmentTarget target = element->AttachmentTarget;
        const AttachmentElement* first = nullptr;
        if (IsNamed(target))
        {
            const auto slot = static_cast<std::size_t>(target);
            // A slot counts as taken by its flag, not by whether its reference still resolves.
            if (_named[slot])
                first = _namedElements[slot].Get();
            else
            {
                _namedElements[slot] = element;
                _named[slot] = true;
            }
        }
        else if (const auto [at, added] = _otherElements.emplace(target, element); !added)
            first = at->second.Get();
        // Set only for a repeat: the array branch skips the store and emplace leaves the existing
        // entry alone, so the first anchor survives in both.
        if (first)
            engine::Log::Error("actor '{}': anchor '{}' repeats target {} of '{}'; the second is ignored",
                               gameObject().name(), element->gameObject().name(), static_cast<int>(target),
                               first->gameObject().name());
    }
}

AttachmentElement* Attachment::GetAttachmentElement(eAttachmentTarget target) const
{
    if (IsNamed(target))
        return _namedElements[static_cast<std::size_t>(target)].Get();
    const auto found = _otherElements.find(target);
    return found == _otherElements.end() ? nullptr : found->second.Get();
}
