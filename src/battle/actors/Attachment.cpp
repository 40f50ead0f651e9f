#include "battle/actors/Attachment.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

void Attachment::Initialize()
{
    _attachmentDictionary.clear();
    for (AttachmentElement* element : gameObject().GetComponentsInChildren<AttachmentElement>(true))
    {
        const auto [at, added] = _attachmentDictionary.emplace(element->AttachmentTarget, element);
        if (!added)
            engine::Log::Error("actor '{}': anchor '{}' repeats target {} of '{}'; the second is ignored",
                               gameObject().name(), element->gameObject().name(),
                               static_cast<int>(element->AttachmentTarget), at->second->gameObject().name());
    }
}

AttachmentElement* Attachment::GetAttachmentElement(eAttachmentTarget target) const
{
    const auto found = _attachmentDictionary.find(target);
    return found == _attachmentDictionary.end() ? nullptr : found->second.Get();
}
