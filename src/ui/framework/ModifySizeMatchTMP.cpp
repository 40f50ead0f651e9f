#include "ui/framework/ModifySizeMatchTMP.h"

#include "engine/RectTransform.h"

void ModifySizeMatchTMP::Awake()
{
    Label::Awake();
    graphicUpdated.Add([this] { Match(); });
}

void ModifySizeMatchTMP::Match()
{
    auto* rect = dynamic_cast<engine::RectTransform*>(&transform());
    if (!rect)
        return;
    const engine::Vector2 preferred = GetPreferredValues();
    // The rebuild below raises this again; an unchanged size ends it there.
    if (rect->sizeDelta() == preferred)
        return;
    rect->SetSizeDelta(preferred);
    ForceMeshUpdate();
}
