/*
 * Launches the icons of a gained asset through the player's coin effect link, starting at the main
 * camera when there is one. Without player data or a link nothing is spawned.
 */
#include "ui/framework/CoinBurst.h"

#include "battle/presentation/BaseCamera.h"
#include "battle/presentation/CameraManager.h"
#include "engine/Transform.h"
#include "player/CoinEffectLink.h"
#include "player/Player.h"
#include "player/SnapshotDataProperty.h"

void CoinBurst::FromMainCamera(eAssetType type, std::int64_t count, float spreadX, float spreadY)
{
    // HasData is asked before Context is touched.
    CoinEffectLink* coins = Player::SnapshotDataProperty().HasData()
                                ? Player::SnapshotDataProperty().Context().CoinEffect
                                : nullptr;
    if (!coins)
        return;
    // A missing camera manager counts as no camera, which selects the overload without a position.
    BaseCamera* camera =
        CameraManager::HasInstance() ? CameraManager::Instance().GetCamera(eCameraType::MainCamera) : nullptr;
    if (camera)
        coins->SpawnAsset(type, count, spreadX, spreadY, camera->transform().position());
    else
        coins->SpawnAsset(type, count, spreadX, spreadY);
}
