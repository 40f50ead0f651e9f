#include "battle/actors/BuffComponent.h"

#include <algorithm>

void BuffComponent::RegistBuff(std::unique_ptr<Buff> buff)
{
    if (!buff)
        return;
    for (const auto& running : _buffContainer)
    {
        // A buff that ended and waits for its removal took its amount off already: merging stacks
        // into it would leave them on the owner for good.
        if (running->IsDisabled() || running->BuffEffectType != buff->BuffEffectType ||
            running->GetEffectValue() != buff->GetEffectValue())
            continue;
        if (running->IsPossibleStatcking)
        {
            running->Enable(buff->GetStack());
            return;
        }
        running->Disable();
        _removeQueue.push_back(running.get());
        break;
    }
    buff->Enable();
    _buffContainer.push_back(std::move(buff));
}

void BuffComponent::OnUpdate(float delta)
{
    while (!_removeQueue.empty())
    {
        Buff* gone = _removeQueue.front();
        _removeQueue.pop_front();
        std::erase_if(_buffContainer, [gone](const auto& buff) { return buff.get() == gone; });
    }
    for (const auto& buff : _buffContainer)
    {
        if (!buff->IsAlive())
        {
            buff->Disable();
            _removeQueue.push_back(buff.get());
        }
        buff->Tick(delta);
    }
}

void BuffComponent::OnReset()
{
    for (const auto& buff : _buffContainer)
        buff->Disable();
    _buffContainer.clear();
    _removeQueue.clear();
}
