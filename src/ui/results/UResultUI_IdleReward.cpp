/*
 * Presents the gold and items of an idle reward, filling a grid of tiles first and then revealing
 * them one by one. Enable with a reward stores it, fills the grid and, if the panel was already
 * open, restarts the reveal itself; on a fresh opening OnFinishiStartAnimation starts it. The fill
 * and the reveal both read the stored reward through Items, so tile and item share one index.
 * Disable stops the reveal and runs the caller's callback before it hides the panel.
 */
#include "ui/results/UResultUI_IdleReward.h"

#include "core/DigitExtension.h"
#include "data/EquipmentTable.h"
#include "data/LocalizingManager.h"
#include "data/loader/DataManager.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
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
constexpr int kTileGap = 4;

// Every entry shows as equipment, whatever its kind says.
GradeTileGrid::Look Equipment(std::int64_t index)
{
    return GradeTileGrid::Lookup(eSummonType::Equip, index);
}
} // namespace

void UResultUI_IdleReward::InitReference()
{
    _resultTitle = &Require<engine::ui::Label>("Text_Title");
    _coinText = &Require<engine::ui::Label>("Text_Coin");
    Require<engine::ui::Button>("Btn_Exit")
        .onClick.Add(engine::Delegate<void()>::Bind<&UResultUI_IdleReward::Disable>(*this));
    // The result may be null, which is why OnRefresh tests it before writing the exit text.
    _succesText = Child("Btn_Exit").GetComponentInChildren<engine::ui::Label>(true);
    _grid.Bind(transform(), kTile, true);
    _animator = BindAnimator();
    _summonEffects = gameObject().GetComponentsInChildren<engine::ParticleSystem>(true);
}

const std::vector<ItemRewardStruct>& UResultUI_IdleReward::Items() const
{
    // Static, so the returned reference stays valid after the call when the reward carries no item
    // array.
    static const std::vector<ItemRewardStruct> none;
    return _idleRewardStruct.ItemRewardStructArr ? *_idleRewardStruct.ItemRewardStructArr : none;
}

void UResultUI_IdleReward::Enable(const IdleRewardStruct& idleReward, std::function<void()> redrawAction)
{
    UISound::Play(kOpenSound);
    RedrawAction = std::move(redrawAction);
    _coinText->SetText(DigitExtension::ToCurrencyString(idleReward.Gold));
    // Has to be read before Enable() below, which makes the panel active in either case.
    const bool restart = gameObject().activeSelf();
    if (restart)
        StopAllCoroutines();
    Enable();
    // Stored before the fill, because the tile callback reads its item from this member and not
    // from the argument.
    _idleRewardStruct = idleReward;
    _grid.Fill(Items().size(), true,
               [this](GradeSprite& tile, std::size_t i)
               {
                   const ItemRewardStruct& item = Items()[i];
                   tile.Enable(Equipment(item.Index).icon);
                   tile.SetText(std::to_string(item.Count));
                   // Each tile starts as Common; the item's own grade is handed over only in
                   // IEDrawInventory, when the tile is revealed.
                   tile.SetGrade(eGradeType::Common);
               });
    if (restart)
        StartCoroutine(IEDrawInventory(), "idle reward reveal");
}

void UResultUI_IdleReward::Enable()
{
    Refresh();
    gameObject().SetActive(true);
}

void UResultUI_IdleReward::Disable()
{
    // Stopped first, so that no reveal goes on starting tiles while the panel closes.
    StopAllCoroutines();
    // Calling an empty std::function throws, so an opening without a callback has to be skipped
    // here.
    if (RedrawAction)
        RedrawAction();
    HideOverlay();
    gameObject().SetActive(false);
}

void UResultUI_IdleReward::OnRefresh()
{
    ResultAssets::SetFitted(*_resultTitle, LocalizingManager::GetLocalizing(kTitleKey));
    if (_succesText)
        _succesText->SetText(LocalizingManager::GetLocalizing(kExitKey));
}

void UResultUI_IdleReward::OnFinishiStartAnimation()
{
    StartCoroutine(IEDrawInventory(), "idle reward reveal");
}

void UResultUI_IdleReward::PlayParticles()
{
    for (engine::ParticleSystem* effect : _summonEffects)
        effect->gameObject().SetActive(true);
}

engine::Routine UResultUI_IdleReward::IEDrawInventory()
{
    co_await engine::WaitForSecondsRealtime{0.1};
    for (std::size_t i = 0; i < Items().size(); ++i)
    {
        // Started without being awaited: the loop moves on after the gap whether or not this tile
        // has finished. With three items the tiles start at frames 0, 4 and 8 after the initial
        // delay.
        StartCoroutine(GradeTileGrid::IEShow_DrawingItemSlots(_grid.Tile(i),
                                                              Equipment(Items()[i].Index).grade,
                                                              Normal_Slot_AnimationTime, false),
                       "idle reward tile");
        co_await engine::WaitForFrames{kTileGap};
    }
    // Reached four frames after the last tile has started, or straight after the initial delay
    // when there are no items.
    if (_animator)
        _animator->SetTrigger("ChangeTrigger");
}
