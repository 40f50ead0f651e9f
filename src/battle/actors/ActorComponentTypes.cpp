/*
 * Registers the actor classes with the engine's component registry, so that object templates can
 * name them and fill in their values. Two helpers stack what the classes share: RegisterMonster
 * calls RegisterActor and adds the blood paths. Both return the builder, so a class with values of
 * its own chains them on.
 */
#include "battle/actors/ActorComponentTypes.h"

#include "battle/actors/Attachment.h"
#include "battle/actors/AttachmentElement.h"
#include "battle/actors/BossCharacter.h"
#include "battle/actors/Character.h"
#include "battle/actors/Mimic.h"
#include "battle/actors/Monster.h"
#include "battle/actors/Muscleman.h"
#include "battle/actors/TimelineActor.h"
#include "engine/ComponentRegistry.h"
#include "engine/LayerMask.h"

namespace
{
template <typename T>
engine::ComponentRegistry::Builder<T> RegisterActor(const char* name)
{
    auto builder = engine::ComponentRegistry::Register<T>(name);
    // The curve is a protected member, so it is reached as a list of keys through its accessors
    // rather than as a field.
    builder.Property("_hitTranslateCurve", &Actor::HitTranslateCurveKeys, &Actor::SetHitTranslateCurveKeys);
    return builder;
}

template <typename T>
engine::ComponentRegistry::Builder<T> RegisterMonster(const char* name)
{
    auto builder = RegisterActor<T>(name);
    // T must derive from Monster, or these member pointers do not fit.
    builder.Property("blood", &Monster::BloodPaths, &Monster::SetBloodPaths);
    return builder;
}
} // namespace

void RegisterActorComponents()
{
    engine::LayerMask::Define(ActorLayer, ActorLayerName);
    RegisterActor<Character>("Character").Field("chargingUI", &Character::chargingUI);
    RegisterMonster<Monster>("Monster");
    RegisterMonster<BossCharacter>("BossCharacter")
        .Field("_skillKey", &BossCharacter::_skillKey)
        .Field("_missilePostEffectType", &BossCharacter::_missilePostEffectType)
        .Field("_missileValue", &BossCharacter::_missileValue);
    RegisterMonster<Mimic>("Mimic");
    RegisterActor<Muscleman>("Muscleman");
    engine::ComponentRegistry::Register<Attachment>("Attachment");
    engine::ComponentRegistry::Register<AttachmentElement>("AttachmentElement")
        .Field("AttachmentTarget", &AttachmentElement::AttachmentTarget);
    engine::ComponentRegistry::Register<TimelineActor>("TimelineActor");
}
