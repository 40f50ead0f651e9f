/*
 * Presents a bonus reward and pays it once the ad gate grants it. Enable keeps a copy of the offer
 * and starts the count-up and tile routines; a click hands the gate another copy with a weak
 * reference to the panel. Grant writes to the save before it touches the screen, so payment does
 * not depend on the panel still existing. The result screen's callback then closes the panel.
 */
#include "ui/screens/content/events/BonusRect.h"

#include "core/DigitExtension.h"
#include "core/TimeManager.h"
#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/CoinBurst.h"
#include "ui/framework/GameUI.h"
#include "ui/framework/RewardedAdGate.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISound.h"
#include "ui/results/UResultUI.h"

namespace
{
constexpr std::int32_t kTitleKey = 135;
constexpr std::int32_t kGetKey = 146;
constexpr std::int32_t kClaimSound = 10004;
constexpr std::int64_t kCoins = 25;

UResultUI* Result()
{
    // Null when there is no UI manager, no game UI or no result screen of this type; Grant then
    // skips the result display.
    GameUI* game = UIManager::HasInstance() ? UIManager::Instance().GameUIRoot() : nullptr;
    return game ? dynamic_cast<UResultUI*>(game->Screen(GameUI::Row::Result)) : nullptr;
}
} // namespace

void BonusRect::Initialize(std::function<void()> refreshBonus)
{
    Action_RefreshBonus = std::move(refreshBonus);
    engine::Transform& root = transform();
    _subjectText = &IdleRewardView::Require<engine::ui::Label>(root, kTitlePath);
    _view.Bind(root, kGoldPath, kGridPath, _gradeSprite);
    IdleRewardView::Require<engine::ui::Button>(root, kGetPath)
        .onClick.Add(engine::Delegate<void()>::Bind<&BonusRect::OnClickGetReward>(*this));
    _getText = &IdleRewardView::Caption(root, kGetPath);
    IdleRewardView::Require<engine::ui::Button>(root, kExitPath)
        .onClick.Add(engine::Delegate<void()>::Bind<&BonusRect::Disable>(*this));
}

void BonusRect::Enable(const IdleRewardStruct& reward)
{
    UISound::Play(UISound::Open);
    _bonusRewardStruct = reward;
    _view.GoldText().SetText(DigitExtension::ToCurrencyString(reward.Gold));
    // Routines from an earlier showing would write to the same label and tiles, so they are
    // stopped before new ones start.
    StopAllCoroutines();
    gameObject().SetActive(true);
    StartCoroutine(_view.CountUp(reward.Gold), "idle bonus gold");
    // A trait amount above zero is enough for the tile here, 0.5 included.
    StartCoroutine(_view.Reveal(*this, reward, reward.TraitPoint > 0.0), "idle bonus tiles");
}

void BonusRect::Disable()
{
    // The popup also calls this while closing, after it has deactivated itself; the panel is then
    // inactive in the hierarchy and makes no second closing sound.
    if (gameObject().activeInHierarchy())
        UISound::Play(UISound::Close);
    StopAllCoroutines();
    _view.Hide();
    gameObject().SetActive(false);
}

void BonusRect::Refresh()
{
    _subjectText->SetText(LocalizingManager::GetLocalizing(kTitleKey));
    _getText->SetText(LocalizingManager::GetLocalizing(kGetKey));
}

bool BonusRect::IsShown() const
{
    return gameObject().activeInHierarchy();
}

void BonusRect::OnClickGetReward()
{
    // The reward is captured by value, so the amount paid is the one on offer at the click,
    // whatever the panel holds when the grant arrives.
    RewardedAdGate::Grant(kPlacement, [self = engine::Ref<BonusRect>(this), reward = _bonusRewardStruct]
                          { Grant(self, reward); });
}

void BonusRect::Grant(engine::Ref<BonusRect> self, const IdleRewardStruct& reward)
{
    SnapshotDataProperty& owner = Player::SnapshotDataProperty();
    if (!owner.HasData())
        return;
    // The date and the reward are stored ahead of the panel check below, which ends the method
    // early when the panel is gone.
    owner.Data().SetIdleBonusRewardDate(TimeManager::DeviceUtcNow());
    owner.SetIdleReward(reward);
    BonusRect* rect = self.Get();
    if (!rect)
        return;
    if (rect->Action_RefreshBonus)
        rect->Action_RefreshBonus();
    UISound::Play(kClaimSound);
    if (UResultUI* result = Result())
    {
        // The callback holds the weak reference instead of the raw pointer, because the panel may
        // be destroyed while the result is still showing.
        result->ViewIdleRewardResult(reward,
                                     [self]
                                     {
                                         if (BonusRect* shown = self.Get())
                                             shown->Disable();
                                     });
        result->ShowOver(rect->transform());
    }
    CoinBurst::FromMainCamera(eAssetType::Coin, kCoins, 400.0f, 300.0f);
}
