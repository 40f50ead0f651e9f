/*
 * Implements the links through which battle and player code reaches the HUD, charge input, stage,
 * quest line, store popups and coin icons, without any of those existing. Calls that ask for
 * something are written down in public lists and counters; questions are answered from public
 * fields that a test sets beforehand. Nothing is reset between calls, so a test that reuses an
 * object has to compare with earlier counts or clear them itself.
 */
#pragma once

#include "battle/actors/Actor.h"
#include "battle/actors/ChargeInputLink.h"
#include "battle/actors/FieldUILink.h"
#include "battle/actors/OfferPopupLink.h"
#include "battle/actors/StageLink.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "player/CoinEffectLink.h"
#include "player/QuestLink.h"

#include <string>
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

    // Keeps the id and not the actor, so the record can still be read after the actor is gone.
    void SetHPBar(Actor& actor) override { hpBars.push_back(actor.WorldID()); }
    void SetDamageText2(float x, float y, float z, double damage, bool isCritical,
                        eCharacterType type) override
    {
        texts.push_back({x, y, z, damage, isCritical, type});
    }
    void InitChargingGauge(Actor& hero) override { gauges.push_back(hero.WorldID()); }
    // The gauge's zoom takes `gaugeFrames` frames.
    engine::Routine ChargingGaugeBG(Actor& /*hero*/) override
    {
        // Counted before the wait, so a zoom that was started but cut short is included.
        ++gaugeZooms;
        co_await engine::WaitForFrames{gaugeFrames};
    }

    // A bubble raises its kind's flag, as the widget does; tests lower it.
    void SetSpeachBubble(Actor& actor, const std::string& text) override
    {
        // Recorded even if the flag of its kind is already up, so a caller that fails to ask
        // UsedEnemy or UsedAlly first shows as an extra entry. Actors of other types are listed
        // but raise no flag.
        bubbles.push_back({actor.WorldID(), text});
        if (actor.CharacterType() == eCharacterType::Enemy)
            usedEnemy = true;
        else if (actor.CharacterType() == eCharacterType::Partner)
            usedAlly = true;
    }
    bool UsedEnemy() const override { return usedEnemy; }
    bool UsedAlly() const override { return usedAlly; }
    void SetBGEffect() override { ++bgEffects; }

    // Holds its own copy of the text, since the caller's string may not outlive the call.
    struct Bubble
    {
        std::uint32_t worldID;
        std::string text;
    };

    std::vector<std::uint32_t> hpBars;
    std::vector<Text> texts;
    std::vector<Bubble> bubbles;
    std::vector<std::uint32_t> gauges;
    bool usedEnemy = false;
    bool usedAlly = false;
    int bgEffects = 0;
    int gaugeZooms = 0;
    // Read when the wait begins, so it has to be set before the zoom starts.
    std::int64_t gaugeFrames = 3;
};

// The fields are independent: a chargeTime beyond chargedAfter does not change charging, and
// AddChargeCount only counts. A test has to set each value that the code under test will ask for.
class FakeChargeInput final : public ChargeInputLink
{
public:
    bool IsCharging() const override { return charging; }
    void AddChargeCount() override { ++chargeCount; }
    float CurrentChargeTime() const override { return chargeTime; }
    float ChargingTime() const override { return chargedAfter; }
    bool IsPointerDownOnField() const override { return tapped; }

    bool charging = false;
    float chargeTime = 0.0f;
    float chargedAfter = 1.0f;
    bool tapped = false;
    int chargeCount = 0;
};

// By default no actor remains and the contents are the normal ones.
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

    // Empty until a test sets it, which answers that no quest is counting anything.
    std::optional<eQuestType> condition;
    int refreshes = 0;
};

// The store's offer popups, counting how often each opened.
class RecordingOfferPopup final : public OfferPopupLink
{
public:
    void EnableDellaPopup() override { ++della; }
    void EnableMerryPopup() override { ++merry; }

    int della = 0;
    int merry = 0;
};

// The flying coin icons, with where each flight started.
class RecordingCoinEffect final : public CoinEffectLink
{
public:
    struct Flight
    {
        eAssetType type;
        std::int64_t count;
        float spreadX, spreadY;
        engine::Vector3 from;
    };

    void SpawnAsset(eAssetType type, std::int64_t count, float spreadX, float spreadY) override
    {
        // This form has no starting point, so the position is left at its default value. In the
        // list it looks the same as a flight that was given that position.
        flights.push_back({type, count, spreadX, spreadY, {}});
    }
    void SpawnAsset(eAssetType type, std::int64_t count, float spreadX, float spreadY,
                    engine::Vector3 worldPosition) override
    {
        flights.push_back({type, count, spreadX, spreadY, worldPosition});
    }

    // Both forms of SpawnAsset add to this one list, in the order of the calls.
    std::vector<Flight> flights;
};

} // namespace battle_test
