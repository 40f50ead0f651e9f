/*
 * Sends icons of gained goods flying from a screen point to the place where that good is counted.
 * InitReference must run first: it fills _kinds, and a spawn for a good without an entry there
 * does nothing. Both SpawnAsset overloads turn their input into a pixel position and meet in
 * SpawnAssetAtScreen, which scatters the burst and starts one IESpawnAsset coroutine per icon.
 * Each flight takes its icon from the kind's queue or instantiates one, lists it in flying while
 * it moves, and queues it again on arrival.
 */
#include "ui/hud/UCoinEffectUI.h"

#include "battle/presentation/CameraManager.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/TemplateLibrary.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/HudRect.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
struct Row
{
    eAssetType type;
    const char* name;
    const char* pivot;
    // Looked up below the UI root at flight time; null means the good flies to its pivot in every
    // case.
    const char* counter;
};
// The goods that fly, their destination on this layer and the top bar's counter that takes
// its place when the top bar shows one.
constexpr Row kRows[] = {
    {eAssetType::Coin, "Coin", "CoinPivot", "UPlayerPropertyUI/Gold"},
    {eAssetType::Gem, "Gem", "GemPivot", "UPlayerPropertyUI/Gem"},
    {eAssetType::BossRushKey, "BossRushKey", "DungeonPivot", nullptr},
    {eAssetType::GoldDungeonKey, "GoldDungeonKey", "DungeonPivot", nullptr},
    {eAssetType::SBDKey, "SBDKey", "DungeonPivot", nullptr},
    {eAssetType::TownOffenseKey, "TownOffenseKey", "DungeonPivot", nullptr},
    {eAssetType::Voidness, "Voidness", "AcademyPivot", nullptr},
    {eAssetType::ManaStone, "ManaStone", "AcademyPivot", nullptr},
    {eAssetType::HorizonBomb, "HorizonBomb", "AcademyPivot", nullptr},
    {eAssetType::VerticalBomb, "VerticalBomb", "AcademyPivot", nullptr},
};

// Takes the midpoint of two opposite corners, so the result is the middle of the rect wherever its
// pivot sits. Without a canvas the world x and y serve as pixels directly.
engine::Vector2 CenterOnScreen(const engine::GameObject& object)
{
    const auto corners = HudRect::Of(object).GetWorldCorners();
    const engine::Vector3 c = (corners[0] + corners[2]) * 0.5f;
    if (const auto* canvas = object.GetComponentInParent<engine::ui::Canvas>())
        return canvas->rootCanvas().WorldToScreenPoint(c);
    return {c.x, c.y};
}
} // namespace

void UCoinEffectUI::InitReference()
{
    for (const Row& row : kRows)
    {
        // Map nodes stay where they are when others are added, which lets a running flight hold a
        // reference to its Kind across frames.
        Kind& kind = _kinds[row.type];
        kind.pivot = &Child(row.pivot);
        kind.counterPath = row.counter;
        // Load the icon once now, so a bad template fails at binding, not at the first kill.
        kind.templatePath = kTemplatePath + std::string(row.name);
        kind.queue.clear();
        if (!engine::TemplateLibrary::Get(kind.templatePath))
            throw std::runtime_error(
                fmt::format("screen '{}': no icon template '{}'", gameObject().name(), kind.templatePath));
    }
}

void UCoinEffectUI::Enable()
{
    gameObject().SetActive(true);
}

// Uses find rather than indexing, so asking about an unsupported good gives 0 and does not make it
// supported.
std::size_t UCoinEffectUI::InFlight(eAssetType type) const
{
    const auto found = _kinds.find(type);
    return found == _kinds.end() ? 0 : found->second.flying.size();
}

std::size_t UCoinEffectUI::Idle(eAssetType type) const
{
    const auto found = _kinds.find(type);
    return found == _kinds.end() ? 0 : found->second.queue.size();
}

// The counter wins only when the UI manager, its root and the counter exist and the counter is
// active in the hierarchy; otherwise the pivot is used. The result can be null, which
// DestinationOf turns into the zero point.
engine::GameObject* UCoinEffectUI::DestinationObject(const Kind& kind) const
{
    if (kind.counterPath && UIManager::HasInstance())
        if (engine::RectTransform* root = UIManager::Instance().Root())
            if (engine::Transform* counter = root->Find(kind.counterPath);
                counter && counter->gameObject().activeInHierarchy())
                return &counter->gameObject();
    return kind.pivot.Get();
}

engine::Vector2 UCoinEffectUI::DestinationOf(eAssetType type) const
{
    const auto found = _kinds.find(type);
    if (found == _kinds.end())
        return {};
    const engine::GameObject* target = DestinationObject(found->second);
    return target ? CenterOnScreen(*target) : engine::Vector2{};
}

void UCoinEffectUI::SpawnAsset(eAssetType type, std::int64_t count, float spawnOffsetX, float spawnOffsetY)
{
    engine::Vector2 at{engine::Input::screenWidth() * 0.5f, engine::Input::screenHeight() * 0.5f};
    // The first touch decides the origin when there are several.
    if (!engine::Input::touches().empty())
        at = engine::Input::touches().front().position;
    SpawnAssetAtScreen(type, count, spawnOffsetX, spawnOffsetY, at);
}

void UCoinEffectUI::SpawnAsset(eAssetType type, std::int64_t count, float spawnOffsetX, float spawnOffsetY,
                               engine::Vector3 worldPosition)
{
    // The main camera shows orthographicSize world units above and below its centre.
    const float h = static_cast<float>(engine::Input::screenHeight());
    const float w = static_cast<float>(engine::Input::screenWidth());
    // The middle of the screen stands when there is no camera or its size is not positive, which
    // also keeps the division below from meeting zero.
    engine::Vector2 screen{w * 0.5f, h * 0.5f};
    if (CameraManager::HasInstance())
        if (const OrthographicCamera* camera = CameraManager::Instance().Camera();
            camera && camera->orthographicSize > 0.0f)
        {
            const engine::Vector3 c = camera->transform().position();
            // Pixels per world unit. With a height of 1920 and an orthographicSize of 9.6 this is
            // 1920 / 19.2 = 100, so a point 2 units right of the camera on a screen 1080 wide
            // lands at x = 200 + 540 = 740.
            const float ppu = h / (2.0f * camera->orthographicSize);
            screen = {(worldPosition.x - c.x) * ppu + w * 0.5f, (worldPosition.y - c.y) * ppu + h * 0.5f};
        }
    SpawnAssetAtScreen(type, count, spawnOffsetX, spawnOffsetY, screen);
}

void UCoinEffectUI::SpawnAssetAtScreen(eAssetType type, std::int64_t count, float spawnOffsetX,
                                       float spawnOffsetY, engine::Vector2 screenPosition)
{
    // The support check has to come before the coroutine, whose _kinds.at would throw for an
    // unknown good.
    if (!IsSupported(type) || count <= 0)
        return;
    if (!gameObject().activeSelf())
        Enable();
    // A count of 500 starts 30 icons, a count of 3 starts 3, each with its own random offset
    // within plus or minus the given spread.
    for (std::int64_t i = 0; i < std::min(count, kMaxIconsPerGrant); ++i)
    {
        const engine::Vector2 at{screenPosition.x + _random.Range(-spawnOffsetX, spawnOffsetX),
                                 screenPosition.y + _random.Range(-spawnOffsetY, spawnOffsetY)};
        StartCoroutine(IESpawnAsset(type, at), "UCoinEffectUI::IESpawnAsset");
    }
}

// The arguments are taken by value because the coroutine lives on after the caller has returned.
engine::Routine UCoinEffectUI::IESpawnAsset(eAssetType type, engine::Vector2 screenPosition)
{
    Kind& kind = _kinds.at(type);
    // Keys this flight's entry in flying, so that icons of the same good landing in any order each
    // erase their own.
    const std::uint32_t n = kind.nextId++;
    engine::GameObject* icon = nullptr;
    // A queued icon may have been destroyed meanwhile; dead entries are dropped until a live one
    // turns up or the queue is empty.
    while (!kind.queue.empty() && !icon)
    {
        icon = kind.queue.front().Get();
        kind.queue.pop_front();
    }
    if (!icon)
        icon = engine::TemplateLibrary::Instantiate(kind.templatePath, &transform());
    if (!icon)
        co_return;
    // Checked again after each wait, since the icon may be destroyed while the coroutine is
    // suspended; the raw pointer is not used past that point.
    const engine::Ref<engine::GameObject> held(icon);
    icon->SetActive(true);
    const auto* canvas = gameObject().GetComponentInParent<engine::ui::Canvas>();
    const auto toWorld = [canvas](engine::Vector2 screen)
    {
        return canvas ? canvas->rootCanvas().ScreenToWorldPoint(screen)
                      : engine::Vector3{screen.x, screen.y, 0.0f};
    };
    icon->transform().SetPosition(toWorld(screenPosition));
    kind.flying[n] = held;

    const engine::Vector2 start = screenPosition;
    // Pixels per flight unit: 192 on a screen 1920 high. The lower bound of 1 keeps the distance
    // division valid for a height of 0.
    const float unit =
        std::max(1.0f, static_cast<float>(engine::Input::screenHeight())) / kUnitsPerScreenHeight;
    engine::Vector2 destination = DestinationOf(type);
    // Measured once. A destination that moves later bends the path but does not change how fast
    // progress grows.
    const float distance = (destination - start).magnitude() / unit;
    float speed = _speed;
    float t = 0.0f;
    while (true)
    {
        // Unscaled time keeps the icons moving while the game's time scale is slowed or zero.
        const float dt = engine::Time::unscaledDeltaTime();
        // The fixed gain comes first and the proportional one builds on it. From 0.9 with a dt of
        // 0.02: 0.9 + 0.14 = 1.04, then 1.04 + 1.04 * 2 * 0.02 = 1.0816. Over a distance of 5, t
        // grows by 1.0816 / 5 * 0.02, about 0.0043.
        speed += _accelerationAddToSec * dt;
        if (_accelerationMulToSec != 0.0f)
            speed += speed * _accelerationMulToSec * dt;
        // A limit of 0 means no cap.
        if (_limitSpeed != 0.0f && speed > _limitSpeed)
            speed = _limitSpeed;
        // A start on the destination has nothing to cover: it arrives at once.
        t = distance > 1e-4f ? t + speed / distance * dt : 1.0f;
        destination = DestinationOf(type);
        // Progress is a share of the way from the start to the current destination, so at 1 the
        // icon sits exactly on the counter even if that has moved. The clamp stops an overshooting
        // last step.
        const engine::Vector2 at = start + (destination - start) * std::clamp(t, 0.0f, 1.0f);
        if (engine::GameObject* live = held.Get())
            live->transform().SetPosition(toWorld(at));
        // Waiting before the arrival test leaves the icon on its destination for one frame before
        // it is hidden.
        co_await engine::WaitForNextFrame{};
        if (t >= 1.0f)
            break;
    }
    if (engine::GameObject* live = held.Get())
    {
        live->SetActive(false);
        kind.queue.push_back(held);
    }
    // Erased even when the icon is gone, so InFlight does not count a finished flight.
    kind.flying.erase(n);
}
