#pragma once

#include "engine/Routine.h"
#include "player/IdleRewardStruct.h"
#include "ui/results/GradeTileGrid.h"

#include <string>
#include <string_view>

namespace engine
{
class Behaviour;
class Transform;
} // namespace engine
namespace engine::ui
{
class Label;
}
class GradeSprite;

// What the idle-reward popup and its bonus panel show of a reward: the gold counting up, then the
// trait-point tile and the equipment tiles popping in one a frame. Item tiles are made from the tile
// template as needed and reused; the trait tile is the first tile in the grid.
class IdleRewardView
{
public:
    // The component of the child of `root` at `path`; a missing one fails loudly with the path.
    template <typename T>
    static T& Require(engine::Transform& root, std::string_view path);
    // The label among the children of the button at `path`.
    static engine::ui::Label& Caption(engine::Transform& root, std::string_view path);

    void Bind(engine::Transform& root, std::string_view goldPath, std::string_view gridPath,
              std::string tileTemplate);

    // The gold text over 31 frames, k / 30 of `gold` at step k.
    engine::Routine CountUp(double gold);
    // The trait tile first when `showTrait`, then each item; routines of the pops run on `owner`.
    engine::Routine Reveal(engine::Behaviour& owner, IdleRewardStruct reward, bool showTrait);
    // Hides the trait tile and every item tile.
    void Hide();

    engine::ui::Label& GoldText() const { return *_goldText; }
    GradeSprite& TraitTile() const { return *_traitSprite; }
    const GradeTileGrid& Grid() const { return _grid; }

private:
    static engine::Routine PopIn(GradeSprite& tile);

    engine::ui::Label* _goldText = nullptr;
    GradeSprite* _traitSprite = nullptr;
    GradeTileGrid _grid;
};

#include "engine/GameObject.h"
#include "engine/Transform.h"

#include <fmt/format.h>
#include <stdexcept>

template <typename T>
T& IdleRewardView::Require(engine::Transform& root, std::string_view path)
{
    engine::Transform* child = root.Find(path);
    if (T* c = child ? child->gameObject().template GetComponent<T>() : nullptr)
        return *c;
    throw std::runtime_error(fmt::format("screen '{}': '{}' is missing or lacks the component it needs",
                                         root.gameObject().name(), path));
}
