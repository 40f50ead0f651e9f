/*
 * Gives result panels a reusable grid of grade tiles and the routine that reveals one tile. Bind
 * must come first, because it finds the parent that new tiles are made under and stores the
 * template name they are made from. Fill then asks Make for tiles in rising order, lets the caller
 * set each one up and hides the surplus through HideFrom. Lookup and the reveal routine are static
 * and use no grid state, so they also work before Bind.
 */
#include "ui/results/GradeTileGrid.h"

#include "data/EquipmentTable.h"
#include "data/PartnerTable.h"
#include "data/SkillTable.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/TemplateLibrary.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "ui/framework/GradeSprite.h"
#include "ui/results/ResultAssets.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace
{
// Only capacity is reserved for this many tiles; no tile is made until Make needs it, and a larger
// result just grows the list.
constexpr std::size_t kInitialTiles = 35;
constexpr engine::Vector2 kFadeBGScale{1.6f, 1.6f};
constexpr engine::Vector2 kOvershoot{1.2f, 1.2f};
constexpr float kHighRankSettle = 0.2f;
constexpr float kSettle = 0.1f;
constexpr float kHighRankPause = 1.0f;

void SetScale(GradeSprite& tile, engine::Vector2 s)
{
    tile.transform().SetLocalScale({s.x, s.y, 1.0f});
}
} // namespace

// A kind without a case, a missing table or an unknown index all leave the default look in place,
// so its grade stays Common.
GradeTileGrid::Look GradeTileGrid::Lookup(eSummonType type, std::int64_t index)
{
    Look look;
    switch (type)
    {
    case eSummonType::Skill:
        if (const auto* table = DataManager::Find<SkillTable>())
            if (const auto* data = table->GetSkillData(index))
                look = {data->IconPath, data->Grade};
        break;
    case eSummonType::Partner:
        if (const auto* table = DataManager::Find<PartnerTable>())
            if (const auto* row = table->Item(index))
                look = {row->IconPath, row->Grade};
        break;
    case eSummonType::Equip:
        if (const auto* table = DataManager::Find<EquipmentTable>())
            if (const auto* row = table->Item(index))
                look = {row->IconPath, row->Grade};
        break;
    default:
        break;
    }
    // Table icon paths name the file; pictures are asked for by path without extension.
    look.icon = ResultAssets::Sprite(look.icon);
    return look;
}

void GradeTileGrid::Bind(engine::Transform& panel, std::string tileTemplate, bool useParticle)
{
    _gradeSpriteResource = std::move(tileTemplate);
    _useParticle = useParticle;
    auto* grid = panel.gameObject().GetComponentInChildren<engine::ui::GridLayoutGroup>(true);
    if (!grid)
        throw std::runtime_error(fmt::format("screen '{}' has no grid of tiles", panel.gameObject().name()));
    _contentsLayout = &grid->transform();
    _spriteList.clear();
    _spriteList.reserve(kInitialTiles);
}

// The index must not be past the end of the list: a new tile is appended, so it sits at position i
// only when i equals the current size. Fill keeps to this by counting up from 0. The list holds
// pointers, so references handed out earlier survive its growth.
GradeSprite& GradeTileGrid::Make(std::size_t i)
{
    if (i < _spriteList.size())
        return *_spriteList[i];
    engine::GameObject* go = engine::TemplateLibrary::Instantiate(_gradeSpriteResource, _contentsLayout);
    GradeSprite* tile = go ? go->GetComponent<GradeSprite>() : nullptr;
    if (!tile)
        throw std::runtime_error(fmt::format("tile template '{}' is not a grade tile", _gradeSpriteResource));
    _spriteList.push_back(&tile->Initialize(_useParticle));
    return *tile;
}

void GradeTileGrid::HideFrom(std::size_t count)
{
    for (std::size_t i = count; i < _spriteList.size(); ++i)
        _spriteList[i]->Disable();
}

void GradeTileGrid::ScaleZero(GradeSprite& tile)
{
    SetScale(tile, {0.0f, 0.0f});
}

engine::Routine GradeTileGrid::IEShow_DrawingItemSlots(GradeSprite& tile, eGradeType grade, float popTime,
                                                       bool highRank)
{
    tile.ImageDisble();
    tile.EnableFadeBG();
    tile.PlayFadeInMusic();

    // Pop: the flash and the tile grow together.
    float elapsed = 0.0f;
    // Time is added before drawing and t is clamped, so the last step lands on exactly 1. With
    // popTime 0.1 and frames of 0.04 s, t runs 0.4, 0.8, 1.0 and the tile's scale 0.48, 0.96, 1.2.
    // A popTime of 0 skips the loop.
    while (elapsed < popTime)
    {
        elapsed += engine::Time::deltaTime();
        const float t = popTime > 0.0f ? std::clamp(elapsed / popTime, 0.0f, 1.0f) : 1.0f;
        tile.FadeBG_ScaleLearp({0.0f, 0.0f}, kFadeBGScale, t);
        SetScale(tile, kOvershoot * t);
        co_await engine::WaitForNextFrame{};
    }
    elapsed = 0.0f;
    const float settle = highRank ? kHighRankSettle : kSettle;
    // The grade is set while the picture is still hidden, so the tile's real look first appears at
    // the peak of the pop.
    tile.SetGrade(grade);
    tile.ImageEnable();
    if (grade > eGradeType::Rare)
        tile.PlayParticle();
    // Settle: the flash fades out and the tile shrinks back to its size.
    const engine::Color white = engine::Color::white();
    const engine::Color clear{1.0f, 1.0f, 1.0f, 0.0f};
    while (elapsed < settle)
    {
        elapsed += engine::Time::deltaTime();
        const float t = std::clamp(elapsed / settle, 0.0f, 1.0f);
        tile.FadeBG_AlphaLearp(white, clear, t);
        // Blends from the overshoot down to full size: halfway through, 1.2 - 0.2 * 0.5 gives a
        // scale of 1.1.
        SetScale(tile, kOvershoot + (engine::Vector2{1.0f, 1.0f} - kOvershoot) * t);
        co_await engine::WaitForNextFrame{};
    }
    tile.DisableFadeBG();
    if (highRank)
    {
        tile.RotatePingPong();
        co_await engine::WaitForSeconds{kHighRankPause};
    }
}
