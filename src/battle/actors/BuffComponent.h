#pragma once

#include "battle/actors/BaseComponent.h"
#include "battle/actors/Buff.h"

#include <deque>
#include <memory>
#include <vector>

// The running buffs of an actor: merges a new buff with a like one, counts their time in game
// time and ends them.
class BuffComponent final : public BaseComponent
{
public:
    explicit BuffComponent(Actor& owner) : BaseComponent(owner, eComponent::BuffComponent) {}

    // A like buff (same kind and value) that is stackable takes the new one's stacks and the new
    // one is dropped; one that is not stackable ends and the new one starts in its place. Buffs
    // that already ended are not merged with.
    void RegistBuff(std::unique_ptr<Buff> buff);

    // Drops the buffs that ended last frame, then ends those that ran out and steps the rest.
    void OnUpdate(float delta) override;
    // Ends every buff and forgets them.
    void OnReset() override;

    const std::vector<std::unique_ptr<Buff>>& Buffs() const { return _buffContainer; }

private:
    std::vector<std::unique_ptr<Buff>> _buffContainer;
    std::deque<Buff*> _removeQueue;
};
