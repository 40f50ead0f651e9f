/*
 * Animates a reward for the screen that owns the view. Bind has to run first, as the other members
 * use the label, trait tile and grid it finds. CountUp and Reveal advance one frame at a time, and
 * Reveal starts a separate PopIn on the owner for each tile, so the pops overlap. The owner stops
 * its routines before calling Hide, or they would go on scaling hidden tiles.
 */
#include "ui/screens/content/events/IdleRewardView.h"

#include "core/DigitExtension.h"
#include "engine/Behaviour.h"
#include "engine/ui/Label.h"
#include "ui/framework/GradeSprite.h"
#include "ui/results/ResultAssets.h"

#include <algorithm>

namespace
{
constexpr int kCountUpSteps = 30;
constexpr int kPopSteps = 10;
} // namespace

engine::ui::Label& IdleRewardView::Caption(engine::Transform& root, std::string_view path)
{
    engine::Transform* button = root.Find(path);
    // A missing button and a button without a label both end in the exception below.
    if (engine::ui::Label* label =
            button ? button->gameObject().GetComponentInChildren<engine::ui::Label>(true) : nullptr)
        return *label;
    throw std::runtime_error(fmt::format("screen '{}': the button '{}' is missing or has no label",
                                         root.gameObject().name(), path));
}

void IdleRewardView::Bind(engine::Transform& root, std::string_view goldPath, std::string_view gridPath,
                          std::string tileTemplate)
{
    _goldText = &Require<engine::ui::Label>(root, goldPath);
    engine::Transform* grid = root.Find(gridPath);
    // Looked up before the grid is bound, while the first tile found is still the trait tile. A
    // missing grid also leaves this null, so the check below covers the later dereference.
    _traitSprite = grid ? grid->gameObject().GetComponentInChildren<GradeSprite>(true) : nullptr;
    if (!_traitSprite)
        throw std::runtime_error(
            fmt::format("screen '{}': the grid '{}' has no trait tile", root.gameObject().name(), gridPath));
    _traitSprite->Initialize(false);
    _grid.Bind(*grid, std::move(tileTemplate), false);
}

engine::Routine IdleRewardView::CountUp(double gold)
{
    for (int k = 0; k <= kCountUpSteps; ++k)
    {
        // For 900 gold, step 0 shows 0, step 15 shows 450 and step 30 shows 900; the last fraction
        // is exactly 1, so the count ends on the full amount.
        const float fraction = static_cast<float>(k) / static_cast<float>(kCountUpSteps);
        _goldText->SetText(DigitExtension::ToCurrencyString(gold * static_cast<double>(fraction)));
        co_await engine::WaitForNextFrame{};
    }
}

engine::Routine IdleRewardView::Reveal(engine::Behaviour& owner, IdleRewardStruct reward, bool showTrait)
{
    // A reward without an item list is treated as empty. The reward is a by-value parameter, so it
    // stays in the routine's frame across the waits even if the caller resets its own.
    static const std::vector<ItemRewardStruct> none;
    const std::vector<ItemRewardStruct>& items =
        reward.ItemRewardStructArr ? *reward.ItemRewardStructArr : none;
    // Every tile is in its place from the start, too small to see until its turn.
    _grid.Fill(items.size(), true,
               [&items](GradeSprite& tile, std::size_t i)
               {
                   const GradeTileGrid::Look look = GradeTileGrid::Lookup(eSummonType::Equip, items[i].Index);
                   tile.Enable(look.icon);
                   tile.SetGrade(look.grade);
                   tile.SetText(std::to_string(items[i].Count));
               });
    if (showTrait)
    {
        // Scaled to zero before it is enabled, so the tile does not flash at full size ahead of
        // its pop.
        _traitSprite->transform().SetLocalScale({0.0f, 0.0f, 0.0f});
        _traitSprite->Enable(ResultAssets::AssetIcon(eAssetType::TraitPoint));
        _traitSprite->SetGrade(eGradeType::Common);
        _traitSprite->SetText(DigitExtension::ToCurrencyStringZeroPoint(reward.TraitPoint));
        owner.StartCoroutine(PopIn(*_traitSprite), "idle reward trait tile");
        co_await engine::WaitForNextFrame{};
    }
    else
        _traitSprite->Disable();
    // One pop starts per frame without waiting for the previous one: with a trait tile and three
    // items, they start on four successive frames while each takes eleven.
    for (std::size_t i = 0; i < items.size() && i < _grid.TileCount(); ++i)
    {
        owner.StartCoroutine(PopIn(_grid.Tile(i)), "idle reward tile");
        co_await engine::WaitForNextFrame{};
    }
}

void IdleRewardView::Hide()
{
    _traitSprite->Disable();
    _grid.HideAll();
}

engine::Routine IdleRewardView::PopIn(GradeSprite& tile)
{
    for (int k = 0; k <= kPopSteps; ++k)
    {
        // The scale rises by a tenth per frame: 0 at step 0, 0.5 at step 5 and full size at step
        // 10.
        const float s = std::min(1.0f, static_cast<float>(k) / static_cast<float>(kPopSteps));
        tile.transform().SetLocalScale({s, s, s});
        co_await engine::WaitForNextFrame{};
    }
}
