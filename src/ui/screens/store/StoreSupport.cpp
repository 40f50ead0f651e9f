#include "ui/screens/store/StoreSupport.h"

#include "player/NetworkLink.h"
#include "player/Player.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/GameUI.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/UTooltipUI.h"
#include "ui/results/UResultUI.h"

namespace
{
UBaseSubUI* Screen(GameUI::Row row)
{
    if (!UIManager::HasInstance() || !UIManager::Instance().GameUIRoot())
        return nullptr;
    return UIManager::Instance().GameUIRoot()->Screen(row);
}
} // namespace

UResultUI* StoreSupport::Result()
{
    return dynamic_cast<UResultUI*>(Screen(GameUI::Row::Result));
}

UTooltipUI* StoreSupport::Tooltip()
{
    return dynamic_cast<UTooltipUI*>(Screen(GameUI::Row::Tooltip));
}

void StoreSupport::Commit()
{
    if (NetworkLink* network = Player::SnapshotDataProperty().Context().Network)
        network->CommitPlayerData(kCommitDelay);
}
