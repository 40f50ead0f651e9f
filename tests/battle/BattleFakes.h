#pragma once

#include "battle/actors/Actor.h"
#include "battle/actors/ChargeInputLink.h"
#include "battle/actors/FieldUILink.h"
#include "battle/actors/StageLink.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "player/QuestLink.h"

#include <vector>

namespace battle_test
{

// The field HUD, recording what the actors asked for.
class RecordingFieldUI final : public FieldUILink
{
public:
    struct Text
    {
        float x, y, z;
        double damage;
        bool isCritical;
        eCharacterType type;
    };

    void SetHPBar(Actor& actor) override { hpBars.push_back(actor.WorldID()); }
    void SetDamageText2(float x, float y, float z, double damage, bool isCritical,
                        eCharacterType type) override
    {
        texts.push_back({x, y, z, damage, isCritical, type});
    }
    // The gauge's zoom takes `gaugeFrames` frames.
    engine::Routine ChargingGaugeBG(Actor& /*hero*/) override
    {
        ++gaugeZooms;
        co_await engine::WaitForFrames{gaugeFrames};
    }

    std::vector<std::uint32_t> hpBars;
    std::vector<Text> texts;
    int gaugeZooms = 0;
    std::int64_t gaugeFrames = 3;
};

class FakeChargeInput final : public ChargeInputLink
{
public:
    bool IsCharging() const override { return charging; }
    void AddChargeCount() override { ++chargeCount; }

    bool charging = false;
    int chargeCount = 0;
};

class FakeStage final : public StageLink
{
public:
    bool IsActorRemained() const override { return actorRemained; }
    eContentsType CurrentContentsType() const override { return contentsType; }

    bool actorRemained = false;
    eContentsType contentsType = eContentsType::Normal;
};

// The main quest line: what the current quest counts and how often its text was redrawn.
class FakeQuest final : public QuestLink
{
public:
    std::optional<eQuestType> CurrentQuestCondition() const override { return condition; }
    void RefreshQuestProgress() override { ++refreshes; }

    std::optional<eQuestType> condition;
    int refreshes = 0;
};

} // namespace battle_test
