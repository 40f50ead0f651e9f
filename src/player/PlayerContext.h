#pragma once

#include "engine/Clock.h"

#include <string>

class AttentionLink;
class CoinEffectLink;
class NetworkLink;
class PartnerSpawnLink;
class CouponLink;
class PaymentLink;
class PlayerPropertyLink;
class PreferenceLink;
class QuestLink;
class ResultViewLink;
class SkillResetLink;
class SoundLink;
class TagPanelLink;
class TooltipLink;

// What the save owner and its modules reach outside the player model. The links are not owned; one
// that is missing is simply not called, so the model also runs without the online layer.
struct PlayerContext
{
    NetworkLink* Network = nullptr;
    PreferenceLink* Preference = nullptr;
    // The clock of the save's dates; without one, the game clock (TimeManager::UtcNow).
    const engine::Clock* Clock = nullptr;
    // The application's dotted version ("1.0.10").
    std::string ClientVersion;
    // The screens and the quest line the modules report to.
    AttentionLink* Attention = nullptr;
    CoinEffectLink* CoinEffect = nullptr;
    ResultViewLink* ResultView = nullptr;
    TagPanelLink* TagPanel = nullptr;
    QuestLink* Quest = nullptr;
    SoundLink* Sound = nullptr;
    // The battle's partner actors.
    PartnerSpawnLink* PartnerSpawn = nullptr;
    // The battle's skill objects, re-bound when a skill slot changes.
    SkillResetLink* SkillReset = nullptr;
    // The tooltip overlay of the closed slots.
    TooltipLink* Tooltip = nullptr;
    PlayerPropertyLink* PlayerProperty = nullptr;
    // The store's payment provider; without one nothing can be bought.
    PaymentLink* Payment = nullptr;
    // The coupon service's record per account; without one a coupon cannot be redeemed.
    CouponLink* Coupons = nullptr;
};
