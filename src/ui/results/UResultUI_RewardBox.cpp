/*
 * Shows rewards as a grid of tiles that all start with the Common look and get their own grade in
 * a staggered reveal. Enable with arguments keeps the callback and a copy of the rewards, fills
 * the tiles and opens the panel. The reveal coroutine starts from OnFinishiStartAnimation, or at
 * once when the panel was already open, and fires the animator trigger at its end. Disable stops
 * the coroutines, runs the callback and hides panel and overlay.
 */
#include "ui/results/UResultUI_RewardBox.h"

#include "data/LocalizingManager.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/framework/GradeSprite.h"
#include "ui/framework/UISound.h"
#include "ui/results/ResultAssets.h"

#include <string>

namespace
{
constexpr std::int32_t kOpenSound = 10004;
constexpr std::int32_t kTitleKey = 147;
constexpr std::int32_t kExitKey = 110;
constexpr const char* kTile = "UI/ResultUI/GradeSprite";
} // namespace

void UResultUI_RewardBox::InitReference()
{
    _resultTitle = &Require<engine::ui::Label>("Text_Title");
    Require<engine::ui::Button>("Btn_Exit")
        .onClick.Add(engine::Delegate<void()>::Bind<&UResultUI_RewardBox::Disable>(*this));
    _succesText = Child("Btn_Exit").GetComponentInChildren<engine::ui::Label>(true);
    _grid.Bind(transform(), kTile, true);
    _animator = BindAnimator();
    _summonEffects = gameObject().GetComponentsInChildren<engine::ParticleSystem>(true);
}

void UResultUI_RewardBox::Enable(eAssetType type, const std::vector<ItemRewardStruct>& rewardCollection,
                                 std::function<void()> redrawAction)
{
    // The grid is put back to its origin so that a scroll offset left from an earlier box does not
    // carry over.
    if (auto* grid = dynamic_cast<engine::RectTransform*>(_grid.ContentsLayout()))
        grid->SetAnchoredPosition({0, 0});
    UISound::Play(kOpenSound);
    RedrawAction = std::move(redrawAction);
    // A box that replaces the one on screen skips the opening and restarts the reveal.
    const bool restart = gameObject().activeSelf();
    // The running reveal reads _rewardCollection and the tiles by index, so it has to stop before
    // both are replaced below; otherwise two reveals would work on the new contents.
    if (restart)
        StopAllCoroutines();
    // This activates the object, which is why restart is read before it.
    Enable();
    // After the re-localisation, so the first opening names the box too.
    ResultAssets::SetFitted(*_resultTitle, ResultAssets::AssetName(type));
    _rewardCollection = rewardCollection;
    // The grade is held back here: IEDrawInventory looks it up again and hands it to the tile's
    // reveal.
    _grid.Fill(_rewardCollection.size(), true,
               [this](GradeSprite& tile, std::size_t i)
               {
                   const ItemRewardStruct& item = _rewardCollection[i];
                   tile.Enable(GradeTileGrid::Lookup(item.Type, item.Index).icon);
                   tile.SetText(std::to_string(item.Count));
                   tile.SetGrade(eGradeType::Common);
               });
    if (restart)
        StartCoroutine(IEDrawInventory(), "reward box reveal");
}

void UResultUI_RewardBox::Enable()
{
    Refresh();
    _isActiveNow = true;
    gameObject().SetActive(true);
}

void UResultUI_RewardBox::Disable()
{
    StopAllCoroutines();
    if (RedrawAction)
        RedrawAction();
    HideOverlay();
    _isActiveNow = false;
    gameObject().SetActive(false);
}

void UResultUI_RewardBox::OnRefresh()
{
    ResultAssets::SetFitted(*_resultTitle, LocalizingManager::GetLocalizing(kTitleKey));
    if (_succesText)
        _succesText->SetText(LocalizingManager::GetLocalizing(kExitKey));
}

void UResultUI_RewardBox::OnFinishiStartAnimation()
{
    StartCoroutine(IEDrawInventory(), "reward box reveal");
}

void UResultUI_RewardBox::PlayParticles()
{
    for (engine::ParticleSystem* effect : _summonEffects)
        effect->gameObject().SetActive(true);
}

engine::Routine UResultUI_RewardBox::IEDrawInventory()
{
    co_await engine::WaitForSecondsRealtime{0.1};
    for (std::size_t i = 0; i < _rewardCollection.size(); ++i)
    {
        const ItemRewardStruct& item = _rewardCollection[i];
        const eGradeType grade = GradeTileGrid::Lookup(item.Type, item.Index).grade;
        // Started, not awaited, so tiles overlap. With three rewards they start on frames n, n+1
        // and n+2, and the trigger below fires on n+3 even if a tile is still animating.
        StartCoroutine(
            GradeTileGrid::IEShow_DrawingItemSlots(_grid.Tile(i), grade, Normal_Slot_AnimationTime, false),
            "reward box tile");
        co_await engine::WaitForNextFrame{};
    }
    if (_animator)
        _animator->SetTrigger("ChangeTrigger");
}
