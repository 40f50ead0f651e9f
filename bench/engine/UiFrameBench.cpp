#include "engine/Clock.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <array>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

// The replaced operators below pair malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

// Every allocation of the process is counted, so a frame can report how many it made.
namespace
{
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace
{
using namespace engine;
using namespace engine::ui;

RectTransform& Rect(GameObject& go)
{
    return static_cast<RectTransform&>(go.transform());
}

// A screen of 1,000 UI nodes: a header and a scrolling list of 166 rows, each a button with an
// icon, a name, a level and a badge with a count.
struct Screen
{
    std::unique_ptr<Engine> engine;
    std::vector<Label*> levels;
    Canvas* canvas = nullptr;
    Image* headerImage = nullptr;
    Image* firstRow = nullptr;
    int nodes = 0;

    Screen()
    {
        engine = std::make_unique<Engine>(std::make_unique<ManualClock>(1.0 / 60.0));
        Input::Reset();
        Input::SetScreenSize(1080, 1920);
        GameObject::Create("EventSystem").AddComponent<EventSystem>();
        GameObject& root = GameObject::Create("Canvas", nullptr, true);
        canvas = &root.AddComponent<Canvas>();
        ++nodes;
        GameObject& header = Node("Header", root);
        headerImage = &header.AddComponent<Image>();
        Rect(header).SetAnchoredPosition({0, 880}); // above the list
        GameObject& list = Node("List", root);
        Rect(list).SetSizeDelta({1000, 1600});
        list.AddComponent<Image>();
        list.AddComponent<RectMask2D>();
        auto& scroll = list.AddComponent<ScrollRect>();
        GameObject& content = Node("Content", list);
        Rect(content).SetAnchorMin({0, 1});
        Rect(content).SetAnchorMax({1, 1});
        Rect(content).SetPivot({0.5f, 1});
        auto& group = content.AddComponent<VerticalLayoutGroup>();
        group.SetChildForceExpandHeight(false);
        group.SetSpacing(8);
        content.AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
        scroll.SetContent(&Rect(content));
        scroll.SetHorizontal(false);
        while (nodes + 6 <= 1000)
        {
            GameObject& row = Node("Row", content);
            Image& rowImage = row.AddComponent<Image>();
            if (!firstRow)
                firstRow = &rowImage;
            row.AddComponent<Button>();
            row.AddComponent<LayoutElement>().SetPreferredHeight(120);
            Node("Icon", row).AddComponent<Image>();
            Node("Name", row).AddComponent<Label>().SetText("Sword of the Dawn");
            auto& level = Node("Level", row).AddComponent<Label>();
            level.SetText("Lv.1");
            levels.push_back(&level);
            GameObject& badge = Node("Badge", row);
            badge.AddComponent<Image>();
            Node("Count", badge).AddComponent<Label>().SetText("x3");
        }
        while (nodes < 1000)
            Node("Spacer", root);
        engine->RunFrames(10); // settle the layout and the labels
    }

    GameObject& Node(const char* name, GameObject& parent)
    {
        ++nodes;
        return GameObject::Create(name, &parent.transform(), true);
    }
};

void UiFrameIdle(benchmark::State& state)
{
    Screen screen;
    // Allocations are counted over 1,000 idle frames outside the timing loop.
    const long before = allocations.load();
    screen.engine->RunFrames(1000);
    const long idleAllocations = allocations.load() - before;
    for (auto _ : state)
        screen.engine->Tick();
    state.counters["nodes"] = screen.nodes;
    state.counters["allocs/1000 frames"] = static_cast<double>(idleAllocations);
}
BENCHMARK(UiFrameIdle)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void UiFrameOneLabelChanges(benchmark::State& state)
{
    Screen screen;
    std::array<std::string, 100> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = "Lv." + std::to_string(i + 2);
    std::size_t i = 0;
    for (auto _ : state)
    {
        screen.levels[i % screen.levels.size()]->SetText(texts[i % texts.size()]);
        ++i;
        screen.engine->Tick();
    }
    state.counters["nodes"] = screen.nodes;
}
BENCHMARK(UiFrameOneLabelChanges)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// What a renderer's pass over the canvas costs: every drawn graphic in order, its screen
// triangles into a reused buffer, and the label lines.
void UiCanvasWalk(benchmark::State& state)
{
    Screen screen;
    std::vector<UIVertex> vertices;
    vertices.reserve(1 << 16);
    std::size_t runs = 0;
    for (auto _ : state)
    {
        vertices.clear();
        screen.canvas->ForEachGraphic(
            [&](const Graphic& g, const ClipRect&, const WorldPose& pose)
            {
                g.AppendScreenVertices(vertices, *screen.canvas, pose);
                if (auto* label = dynamic_cast<const Label*>(&g))
                    runs += label->lines().size();
            });
        benchmark::DoNotOptimize(vertices.data());
    }
    benchmark::DoNotOptimize(runs);
    state.counters["vertices"] = static_cast<double>(vertices.size());
}
BENCHMARK(UiCanvasWalk)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// A tap's hit test on that screen, at the first row's centre (0: every row after it draws over it
// and is tested first) and at the header's (1: the list's mask keeps the walk out of its rows).
void UiRaycast(benchmark::State& state)
{
    Screen screen;
    const Image* target = state.range(0) == 0 ? screen.firstRow : screen.headerImage;
    const Vector2 at = target->ScreenRect(*screen.canvas).center();
    const Graphic* hit = nullptr;
    for (auto _ : state)
    {
        hit = EventSystem::Raycast(at);
        benchmark::DoNotOptimize(hit);
    }
    if (!hit || !hit->transform().IsChildOf(target->transform()))
        state.SkipWithError("the raycast missed its target");
}
BENCHMARK(UiRaycast)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace
