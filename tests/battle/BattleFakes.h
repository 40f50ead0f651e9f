#pragma once

#include "battle/actors/Actor.h"
#include "battle/actors/ActorEffectLink.h"
#include "battle/actors/ChargeInputLink.h"
#include "battle/actors/FieldUILink.h"
#include "battle/actors/StageLink.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

#include <functional>
#include <map>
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

// Effects as plain child objects: a spawn makes an object named after its index; disabling one
// runs its disable actions once and hides it.
class FakeEffects final : public ActorEffectLink
{
public:
    struct Spawned
    {
        int index;
        engine::Vector3 position;
        float durationTime;
        engine::Ref<engine::GameObject> object;
    };

    engine::GameObject* SpawnEffect(int index, engine::Vector3 position, float durationTime) override
    {
        engine::GameObject& object = engine::GameObject::Create("Effect" + std::to_string(index));
        object.transform().SetPosition(position);
        spawned.push_back({index, position, durationTime, &object});
        return &object;
    }
    void AddDisableEvent(engine::GameObject& effect, std::function<void()> action) override
    {
        onDisable[effect.GetInstanceID()].push_back(std::move(action));
    }
    void ReturnToManager(engine::GameObject& effect) override
    {
        effect.transform().SetParent(nullptr);
        ++returned;
    }
    bool DisableFirstEffectUnder(engine::Transform& point) override
    {
        for (int i = 0; i < point.childCount(); ++i)
        {
            engine::GameObject& child = point.GetChild(i).gameObject();
            if (!child.activeSelf())
                continue;
            Disable(child);
            return true;
        }
        return false;
    }
    // The effect's life ran out.
    void Disable(engine::GameObject& effect)
    {
        effect.SetActive(false);
        auto actions = std::move(onDisable[effect.GetInstanceID()]);
        onDisable.erase(effect.GetInstanceID());
        for (auto& action : actions)
            action();
    }

    std::vector<Spawned> spawned;
    std::map<std::uint64_t, std::vector<std::function<void()>>> onDisable;
    int returned = 0;
};

} // namespace battle_test
