/*
 * Translates the battle's cameras into draw views and paints their screen transitions as plain
 * rectangles. AddCameras pushes one view per active camera, and Collect adds the transition shapes
 * to the draw list. Both walk the cameras found under the camera manager and treat a MainCamera as
 * the world's and any other as the interface's. The depth given to a view is also how WorldCamera
 * finds the world view again, so the two depths must stay different.
 */
#include "ui/hud/BattleViewDrawSource.h"

#include "battle/presentation/BaseCamera.h"
#include "battle/presentation/CameraManager.h"
#include "battle/presentation/MainCamera.h"
#include "battle/presentation/ScreenTransitionProcess.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/CanvasDrawSource.h"
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <limits>

namespace
{
using namespace engine::render;

// A transition covering `cover` of the screen, in the simplest shape of its kind.
void DrawTransition(DrawList& list, const SortKey& key, eCameraFadeType type, float cover,
                    engine::Color colour)
{
    const DrawState state = DrawState::Of(key);
    const PixelRect all = list.bounds();
    Color32 c = Color32::From(colour);
    switch (type)
    {
    case eCameraFadeType::BarnDoorOpenVertical:
    case eCameraFadeType::BarnDoorStretch:
    {
        // Two doors close from the sides. At width 1000 and cover 0.5 each is 250 wide, leaving a
        // gap of 500 in the middle; at cover 1 they meet.
        const float half = all.w * 0.5f * cover;
        list.AddRect(state, {0, 0, half, all.h}, c);
        list.AddRect(state, {all.w - half, 0, half, all.h}, c);
        break;
    }
    case eCameraFadeType::BandWipe:
    case eCameraFadeType::BattleWipe:
    case eCameraFadeType::BattleWipeExtreme:
    {
        // Bands sweep in from alternate sides.
        constexpr int kBands = 8;
        const float band = all.h / kBands;
        for (int i = 0; i < kBands; ++i)
        {
            const float w = all.w * cover;
            // Odd bands are anchored to the right edge: at width 1000 and cover 0.4 they start at
            // 600, even ones at 0. The extra unit of height overlaps the next band, so rounding
            // leaves no seam.
            list.AddRect(state, {i % 2 ? all.w - w : 0, band * static_cast<float>(i), w, band + 1}, c);
        }
        break;
    }
    case eCameraFadeType::Rubicks:
    case eCameraFadeType::RubicksHorizontal:
    case eCameraFadeType::RubicksVertical:
    {
        constexpr int kCells = 8;
        // The row count is worked out in whole numbers: 8 * 16 / 9 gives 14 rows to 8 columns,
        // which makes cells nearly square on a 16:9 screen.
        const float cw = all.w / kCells, ch = all.h / (kCells * 16 / 9);
        const float s = cover;
        // Each cell grows from its own centre: a 100 wide cell at cover 0.5 starts 25 in and is
        // 50.5 wide. The added half unit closes the seams between cells at full cover.
        for (float y = 0; y < all.h; y += ch)
            for (float x = 0; x < all.w; x += cw)
                list.AddRect(state,
                             {x + cw * (1 - s) * 0.5f, y + ch * (1 - s) * 0.5f, cw * s + 0.5f, ch * s + 0.5f},
                             c);
        break;
    }
    default:
        // Every other kind is a plain fade: the whole screen is filled and cover scales the alpha,
        // so 200 at cover 0.5 becomes 100. The shapes above keep the colour's own alpha and change
        // only their size.
        c.a = static_cast<std::uint8_t>(static_cast<float>(c.a) * cover);
        list.AddRect(state, all, c);
        break;
    }
}
} // namespace

std::vector<const BaseCamera*> BattleViewDrawSource::Cameras()
{
    std::vector<const BaseCamera*> out;
    // The cameras the manager has made; drawing never makes one.
    if (CameraManager::HasInstance())
        for (const BaseCamera* camera :
             CameraManager::Instance().gameObject().GetComponentsInChildren<BaseCamera>())
            out.push_back(camera);
    return out;
}

void BattleViewDrawSource::AddCameras(DrawContext& context)
{
    for (const BaseCamera* camera : Cameras())
    {
        const OrthographicCamera* ortho = camera->Camera();
        // A camera without its orthographic part, or with that object inactive in the hierarchy,
        // adds no view.
        if (!ortho || !ortho->gameObject().activeInHierarchy())
            continue;
        CameraView view;
        const bool world = dynamic_cast<const MainCamera*>(camera) != nullptr;
        view.depth = world ? kWorldDepth : kInterfaceDepth;
        const engine::Vector3 p = ortho->transform().position();
        view.center = {p.x, p.y};
        view.orthographicSize = ortho->orthographicSize;
        // The masks are complements, so no layer is drawn by both kinds of camera: the interface
        // camera takes only bit 5 (value 32), and the world camera takes every other bit.
        view.cullingMask = world ? ~(1u << kInterfaceLayer) : (1u << kInterfaceLayer);
        // Only the world view clears; if the interface view cleared as well, it would wipe the
        // world drawn before it.
        view.clear = world;
        view.background = {0.16f, 0.18f, 0.25f, 1.0f};
        context.cameras.push_back(view);
    }
}

void BattleViewDrawSource::Collect(DrawContext& context)
{
    for (const BaseCamera* camera : Cameras())
    {
        const ScreenTransitionProcess* process = camera->FadeProcess();
        const ScreenTransitionEffect* effect = process ? process->Effect() : nullptr;
        const float cover = process ? process->Coverage() : 0.0f;
        // A camera with no effect or no cover adds nothing, so an idle transition costs no
        // rectangles.
        if (!effect || cover <= 0.0f)
            continue;
        // The world camera's over the world; the interface camera's over the game's screens too, as
        // a fade that takes the UI along covers the HUD.
        const bool world = dynamic_cast<const MainCamera*>(camera) != nullptr;
        const SortKey key = world ? SortKey{kWorldDepth, SortingLayers::IndexOf("Overlay"),
                                            std::numeric_limits<std::int32_t>::max()}
                                  : SortKey{CanvasDrawSource::kOverlayDepth, SortingLayers::IndexOf("UI"),
                                            kInterfaceCoverOrder};
        // The clamp keeps doors and bands within the screen and the scaled alpha within a byte,
        // even when the process reports more than 1.
        DrawTransition(context.list, key, camera->CurrentFadeType(), std::clamp(cover, 0.0f, 1.0f),
                       effect->color);
    }
}

// Finds the view by its depth, and gives null if AddCameras added no world view. The pointer leads
// into context.cameras, so it must not be kept once that vector changes.
const CameraView* BattleViewDrawSource::WorldCamera(const DrawContext& context)
{
    auto it = std::find_if(context.cameras.begin(), context.cameras.end(),
                           [](const CameraView& c) { return c.depth == kWorldDepth; });
    return it == context.cameras.end() ? nullptr : &*it;
}
