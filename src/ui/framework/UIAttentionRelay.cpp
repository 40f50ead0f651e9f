/*
 * Forwards each raise to UIManager, dropping it while no instance exists.
 */
#include "ui/framework/UIAttentionRelay.h"

#include "ui/framework/UIManager.h"

void UIAttentionRelay::RaiseAttention(eAttentionType type, bool on)
{
    if (UIManager::HasInstance())
        UIManager::Instance().RaiseAttention(type, on);
}
