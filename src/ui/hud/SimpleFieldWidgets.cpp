#include "ui/hud/SimpleFieldWidgets.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/Attachment.h"
#include "battle/actors/AttachmentElement.h"
#include "battle/actors/StatComponent.h"
#include "core/DigitExtension.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/FontMetrics.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/hud/BattleViewDrawSource.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace
{
using namespace engine::render;

constexpr float kNumberSeconds = 0.9f;
constexpr float kBubbleSeconds = 2.5f;
constexpr float kCoinSeconds = 0.8f;
constexpr float kFlashSeconds = 0.35f;
// Where the coins fly to: the gold on the read-out line (reference pixels from the top left).
constexpr engine::Vector2 kGoldCounter{400.0f, 22.0f};

SortKey Key(int order)
{
    return {BattleViewDrawSource::kInterfaceDepth, SortingLayers::IndexOf("UI"), order};
}

engine::Vector2 AnchorOf(const Actor& actor, eAttachmentTarget target)
{
    const AttachmentElement* anchor = actor.Attachment().GetAttachmentElement(target);
    const engine::Vector3 p = anchor ? anchor->transform().position() : actor.transform().position();
    return {p.x, p.y};
}
} // namespace

SimpleFieldWidgets::SimpleFieldWidgets(const engine::ui::FontMetrics* metrics) : _metrics(metrics) {}

void SimpleFieldWidgets::Attach()
{
    BattleLinks links = ActorManager::Links();
    links.FieldUI = this;
    ActorManager::SetLinks(links);
    _attached = true;
}

void SimpleFieldWidgets::Detach()
{
    if (!_attached || !ActorManager::HasInstance())
        return;
    BattleLinks links = ActorManager::Links();
    if (links.FieldUI == this)
    {
        links.FieldUI = nullptr;
        ActorManager::SetLinks(links);
    }
    _attached = false;
}

void SimpleFieldWidgets::SetHPBar(Actor& actor)
{
    engine::Ref<Actor> ref = &actor;
    if (std::find(_bars.begin(), _bars.end(), ref) == _bars.end())
        _bars.push_back(ref);
}

void SimpleFieldWidgets::SetDamageText2(float x, float y, float, double damage, bool isCritical,
                                        eCharacterType type)
{
    Number n;
    n.world = {x, y};
    n.heal = damage < 0;
    n.text = (n.heal ? "+" : "") + DigitExtension::ToCurrencyString(std::abs(damage));
    n.critical = isCritical;
    n.onAlly = type != eCharacterType::Enemy;
    // Numbers close together stack upwards, a line apart, so they stay readable.
    int near = 0;
    for (const Number& other : _numbers)
        near += std::abs(other.world.x - x) < 1.5f && other.age < kNumberSeconds * 0.5f;
    n.world.y += 0.9f * static_cast<float>(near % 3);
    _numbers.push_back(std::move(n));
}

void SimpleFieldWidgets::InitChargingGauge(Actor&) {}

engine::Routine SimpleFieldWidgets::ChargingGaugeBG(Actor&)
{
    co_return;
}

void SimpleFieldWidgets::SetSpeachBubble(Actor& actor, const std::string& text)
{
    std::erase_if(_bubbles, [&](const Bubble& b) { return b.actor.Get() == &actor; });
    _bubbles.push_back({&actor, text, actor.CharacterType() == eCharacterType::Enemy, 0});
}

bool SimpleFieldWidgets::UsedEnemy() const
{
    return std::any_of(_bubbles.begin(), _bubbles.end(), [](const Bubble& b) { return b.enemy && b.actor; });
}

bool SimpleFieldWidgets::UsedAlly() const
{
    return std::any_of(_bubbles.begin(), _bubbles.end(), [](const Bubble& b) { return !b.enemy && b.actor; });
}

void SimpleFieldWidgets::SetBGEffect()
{
    _flash = kFlashSeconds;
}

void SimpleFieldWidgets::SpawnAsset(eAssetType type, std::int64_t count, float spreadX, float spreadY)
{
    // From where the pointer is, in reference pixels from the top left.
    const float scale = 960.0f / static_cast<float>(std::max(1, engine::Input::screenHeight()));
    engine::Vector2 from{270, 480};
    if (!engine::Input::touches().empty())
    {
        const engine::Vector2 p = engine::Input::touches().front().position;
        from = {p.x * scale, 960.0f - p.y * scale};
    }
    for (std::int64_t i = 0; i < std::min<std::int64_t>(count, 12); ++i)
    {
        _coinSeed = _coinSeed * 1103515245u + 12345u;
        const float rx = static_cast<float>((_coinSeed >> 8) % 2001) / 1000.0f - 1.0f;
        const float ry = static_cast<float>((_coinSeed >> 4) % 2001) / 1000.0f - 1.0f;
        _coins.push_back({false,
                          from,
                          {rx * spreadX * 100, ry * spreadY * 100},
                          type == eAssetType::Gem,
                          0.04f * static_cast<float>(i),
                          0});
    }
}

void SimpleFieldWidgets::SpawnAsset(eAssetType type, std::int64_t count, float spreadX, float spreadY,
                                    engine::Vector3 worldPosition)
{
    for (std::int64_t i = 0; i < std::min<std::int64_t>(count, 12); ++i)
    {
        _coinSeed = _coinSeed * 1103515245u + 12345u;
        const float rx = static_cast<float>((_coinSeed >> 8) % 2001) / 1000.0f - 1.0f;
        const float ry = static_cast<float>((_coinSeed >> 4) % 2001) / 1000.0f - 1.0f;
        _coins.push_back({true,
                          {worldPosition.x, worldPosition.y},
                          {rx * spreadX, ry * spreadY},
                          type == eAssetType::Gem,
                          0.04f * static_cast<float>(i),
                          0});
    }
}

float SimpleFieldWidgets::TextWidth(const std::string& text, float size) const
{
    return _metrics ? _metrics->MeasureWidth(text, size) : static_cast<float>(text.size()) * size * 0.55f;
}

void SimpleFieldWidgets::Age(float delta)
{
    for (Number& n : _numbers)
        n.age += delta;
    std::erase_if(_numbers, [](const Number& n) { return n.age >= kNumberSeconds; });
    for (Bubble& b : _bubbles)
        b.age += delta;
    // A bubble closes after a while, or with its actor.
    std::erase_if(_bubbles, [](const Bubble& b)
                  { return b.age >= kBubbleSeconds || !b.actor || b.actor->FSMState() == eFSMState::Death; });
    for (Coin& c : _coins)
        c.age += delta;
    std::erase_if(_coins, [](const Coin& c) { return c.age >= c.delay + kCoinSeconds; });
    std::erase_if(_bars,
                  [](const engine::Ref<Actor>& a) {
                      return !a || a->FSMState() == eFSMState::Death || !a->gameObject().activeInHierarchy();
                  });
    _flash = std::max(0.0f, _flash - delta);
}

void SimpleFieldWidgets::Collect(DrawContext& context)
{
    Age(context.deltaTime);
    DrawList& list = context.list;
    const float s = context.referenceScale;
    const int w = list.width(), h = list.height();
    const CameraView* world = BattleViewDrawSource::WorldCamera(context);
    auto toScreen = [&](engine::Vector2 p) { return world->WorldToTarget(p, w, h); };
    // Bubbles sit over the numbers: their words matter more than a passing number.
    auto text = [&](int order, const std::string& t, float size, engine::Vector2 centre, Color32 colour,
                    Color32 outline)
    {
        TextRun run;
        run.text = t;
        run.fontSize = size * s;
        run.origin = {centre.x - TextWidth(t, size * s) * 0.5f, centre.y};
        run.color = colour;
        run.outlineColor = outline;
        run.outlineWidth = std::max(1.0f, 1.5f * s);
        list.AddText(DrawState::Of(Key(order)), std::move(run));
    };

    if (world)
    {
        if (_flash > 0)
            list.AddRect(DrawState::Of(
                             SortKey{BattleViewDrawSource::kWorldDepth, SortingLayers::IndexOf("Overlay"), 0},
                             kNoTexture, BlendMode::Add),
                         list.bounds(),
                         Color32{255, 255, 255, static_cast<std::uint8_t>(200 * _flash / kFlashSeconds)});
        for (const engine::Ref<Actor>& ref : _bars)
        {
            const Actor& actor = *ref;
            const double max = actor.StatComponent().HP();
            const float fill =
                max > 0 ? static_cast<float>(std::clamp(actor.CurrentHP() / max, 0.0, 1.0)) : 0.0f;
            const engine::Vector2 at = toScreen(AnchorOf(actor, eAttachmentTarget::OverHead));
            const PixelRect back{at.x - 22 * s, at.y - 3 * s, 44 * s, 6 * s};
            list.AddRect(DrawState::Of(Key(0)), back, Color32{20, 20, 28, 220});
            const Color32 colour = actor.CharacterType() == eCharacterType::Enemy ? Color32{226, 62, 62, 255}
                                                                                  : Color32{88, 200, 96, 255};
            list.AddRect(DrawState::Of(Key(1)),
                         {back.x + s, back.y + s, (back.w - 2 * s) * fill, back.h - 2 * s}, colour);
        }
        for (const Bubble& b : _bubbles)
        {
            const engine::Vector2 at = toScreen(AnchorOf(*b.actor, eAttachmentTarget::SpeachBubble));
            const float tw = TextWidth(b.text, 14 * s);
            const PixelRect box{at.x - tw * 0.5f - 8 * s, at.y - 26 * s, tw + 16 * s, 24 * s};
            list.AddRect(DrawState::Of(Key(5)), box, Color32{250, 248, 240, 235});
            const engine::Vector2 tail[4] = {{at.x - 5 * s, box.bottom()},
                                             {at.x + 5 * s, box.bottom()},
                                             {at.x, box.bottom() + 6 * s},
                                             {at.x, box.bottom() + 6 * s}};
            list.AddQuad(DrawState::Of(Key(5)), tail, Color32{250, 248, 240, 235});
            text(6, b.text, 14, {at.x, box.y + 17 * s}, Color32{30, 30, 40, 255}, Color32{0, 0, 0, 0});
        }
        for (const Number& n : _numbers)
        {
            const float t = n.age / kNumberSeconds;
            engine::Vector2 at = toScreen(n.world);
            at.y -= 36 * s * t;
            const Color32 colour = n.heal       ? Color32{110, 240, 120, 255}
                                   : n.critical ? Color32{255, 170, 40, 255}
                                   : n.onAlly   ? Color32{255, 96, 96, 255}
                                                : Color32{255, 255, 255, 255};
            Color32 faded = colour;
            const auto alpha = static_cast<std::uint8_t>(255 * std::min(1.0f, 2.0f * (1.0f - t)));
            faded.a = alpha;
            text(4, n.text, n.critical ? 22.0f : 16.0f, at, faded, Color32{0, 0, 0, alpha});
        }
    }

    const TextureId coin = context.textures.Find("Sprite/Effect/Coin");

    // The read-out line, once there is a player to read.
    if (Player::SnapshotDataProperty().HasData())
    {
        list.AddRect(DrawState::Of(Key(10)), {0, 0, static_cast<float>(w), 34 * s}, Color32{12, 14, 22, 200});
        const SnapshotData& data = Player::Data();
        text(11, fmt::format("Stage {}", data.CurrentStageIndex()), 18, {120 * s, 23 * s},
             Color32{240, 240, 250, 255}, Color32{0, 0, 0, 255});
        list.AddRect(DrawState::Of(Key(11), coin), {kGoldCounter.x * s - 63 * s, 7 * s, 20 * s, 20 * s},
                     coin ? Color32{255, 255, 255, 255} : Color32{250, 200, 60, 255});
        text(11, DigitExtension::ToCurrencyString(data.Gold()), 18, {kGoldCounter.x * s + 10 * s, 23 * s},
             Color32{255, 222, 110, 255}, Color32{0, 0, 0, 255});
    }

    for (const Coin& c : _coins)
    {
        if (c.age < c.delay)
            continue;
        const float t = std::min(1.0f, (c.age - c.delay) / kCoinSeconds);
        engine::Vector2 from = c.fromWorld && world ? toScreen(c.start + c.spread) : (c.start + c.spread) * s;
        const engine::Vector2 to = kGoldCounter * s;
        // Out a little, then along to the counter.
        const float ease = t * t * (3 - 2 * t);
        const engine::Vector2 at = engine::Vector2::Lerp(from, to, ease);
        const float r = (11 - 4 * t) * s;
        // Gems are the coin picture tinted blue until they have their own.
        const Color32 tint = !coin   ? (c.gem ? Color32{120, 200, 255, 255} : Color32{250, 200, 60, 255})
                             : c.gem ? Color32{140, 210, 255, 255}
                                     : Color32{255, 255, 255, 255};
        list.AddRect(DrawState::Of(Key(12), coin), {at.x - r, at.y - r, 2 * r, 2 * r}, tint);
    }
}
