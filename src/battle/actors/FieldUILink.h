#pragma once

#include "battle/actors/ActorEnums.h"
#include "engine/Routine.h"

#include <string>

class Actor;

// The field HUD as the actors use it: HP bars, damage numbers and the hero's charge gauge. The
// interface layer registers it with the actor manager; without it the battle runs without a HUD.
class FieldUILink
{
public:
    virtual ~FieldUILink() = default;

    // A pooled HP bar over the actor that follows it and frees itself when the actor dies.
    virtual void SetHPBar(Actor& actor) = 0;
    // A floating number at a world position; a negative damage shows as a heal.
    virtual void SetDamageText2(float x, float y, float z, double damage, bool isCritical,
                                eCharacterType type) = 0;
    // Binds the hero's charge gauge widget to the hero: it redraws on the gauge's reports.
    virtual void InitChargingGauge(Actor& hero) = 0;
    // The charge gauge's slow motion and zoom, which the charge attack waits for.
    virtual engine::Routine ChargingGaugeBG(Actor& hero) = 0;
    // A speech bubble with the text over the actor's bubble point. An enemy's bubble raises the
    // enemy flag and a partner's the ally flag until it closes (after a while, or its actor dies).
    virtual void SetSpeachBubble(Actor& actor, const std::string& text) = 0;
    virtual bool UsedEnemy() const = 0;
    virtual bool UsedAlly() const = 0;
    // The background flash of a boss kill.
    virtual void SetBGEffect() = 0;
};
