#include "battle/actors/ActorComponentTypes.h"

#include "battle/actors/Attachment.h"
#include "battle/actors/AttachmentElement.h"
#include "battle/actors/BossCharacter.h"
#include "battle/actors/Character.h"
#include "battle/actors/Mimic.h"
#include "battle/actors/Monster.h"
#include "battle/actors/Muscleman.h"
#include "engine/ComponentRegistry.h"
#include "engine/LayerMask.h"

namespace
{
template <typename T>
void RegisterActor(const char* name)
{
    engine::ComponentRegistry::Register<T>(name).Property("_hitTranslateCurve", &Actor::HitTranslateCurveKeys,
                                                          &Actor::SetHitTranslateCurveKeys);
}
} // namespace

void RegisterActorComponents()
{
    engine::LayerMask::Define(ActorLayer, ActorLayerName);
    RegisterActor<Character>("Character");
    RegisterActor<Monster>("Monster");
    RegisterActor<BossCharacter>("BossCharacter");
    RegisterActor<Mimic>("Mimic");
    RegisterActor<Muscleman>("Muscleman");
    engine::ComponentRegistry::Register<Attachment>("Attachment");
    engine::ComponentRegistry::Register<AttachmentElement>("AttachmentElement")
        .Field("AttachmentTarget", &AttachmentElement::AttachmentTarget);
}
