#pragma once

#include "core/Enums.h"
#include "engine/Routine.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine
{
class Transform;
}
class GradeSprite;

// The grid of grade tiles of a listing panel: tiles are made on demand from the tile template,
// never destroyed, and reused by every later result (a shorter result hides the rest).
class GradeTileGrid
{
public:
    // How an item of a summon kind shows: its icon and grade (no icon and Common for other kinds).
    struct Look
    {
        std::string icon;
        eGradeType grade = eGradeType::Common;
    };
    static Look Lookup(eSummonType type, std::int64_t index);

    // The grid is the first grid layout under `panel`; tiles are made from `tileTemplate`.
    void Bind(engine::Transform& panel, std::string tileTemplate, bool useParticle);
    engine::Transform* ContentsLayout() const { return _contentsLayout; }

    // Shows `count` tiles, making the missing ones, and hides every tile after them; each shown
    // tile is handed to `setup` with its position (after its scale is reset when `atScaleZero`).
    template <typename Setup>
    void Fill(std::size_t count, bool atScaleZero, Setup&& setup);
    // Hides every tile made so far.
    void HideAll() { HideFrom(0); }
    std::size_t TileCount() const { return _spriteList.size(); }
    GradeSprite& Tile(std::size_t i) const { return *_spriteList[i]; }

    // The reveal of one tile: white flash and pop, the real grade, then a settle; a high-ranked
    // tile flashes longer, rotates and pauses 1 s. Times count the engine's frame time.
    static engine::Routine IEShow_DrawingItemSlots(GradeSprite& tile, eGradeType grade, float popTime,
                                                   bool highRank);

private:
    GradeSprite& Make(std::size_t i);
    void HideFrom(std::size_t count);
    static void ScaleZero(GradeSprite& tile);

    std::string _gradeSpriteResource;
    engine::Transform* _contentsLayout = nullptr;
    std::vector<GradeSprite*> _spriteList;
    bool _useParticle = false;
};

template <typename Setup>
void GradeTileGrid::Fill(std::size_t count, bool atScaleZero, Setup&& setup)
{
    for (std::size_t i = 0; i < count; ++i)
    {
        GradeSprite& tile = Make(i);
        if (atScaleZero)
            ScaleZero(tile);
        setup(tile, i);
    }
    HideFrom(count);
}
