#include "battle/stages/library/LibraryPatternProperty.h"
#include "battle/stages/library/LibraryPatternSequencer.h"
#include "engine/GameObject.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "support/CanvasScene.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UMainUI.h"
#include "ui/screens/content/extension/UExtensionContentsUI.h"
#include "ui/screens/content/library/ULibraryRectUI.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

namespace
{

using eSubUI = UExtensionContentsUI::eSubUI;

// The game canvas over no battle with the extension hub open, and a player some way into the
// research tree with a research running and with tools for the library.
class ExtensionScene : public bench::CanvasScene
{
public:
    static ExtensionScene& Get()
    {
        static ExtensionScene scene;
        return scene;
    }

    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    static UExtensionContentsUI& Hub()
    {
        return *dynamic_cast<UExtensionContentsUI*>(
            UIManager::Instance().Main()->GetSubUI(UMainUI::eSubUI::ExtensionContents));
    }
    // A sub-screen's opening with the frame it opens on; and its close back to the hub.
    void Open(eSubUI screen = eSubUI::Research)
    {
        Hub().SetSubUI(screen);
        Frame();
    }
    void Close()
    {
        Hub().GetSubUI(Hub().SubUI())->Disable();
        Frames(2);
    }
    static ULibraryRectUI& Library()
    {
        return *dynamic_cast<ULibraryRectUI*>(Hub().GetSubUI(eSubUI::Library));
    }

private:
    ExtensionScene()
        : CanvasScene("idlerpg-bench-extension",
                      [](SnapshotData& save)
                      {
                          save.ResearchLevelDictionary().insert_or_assign("1", 10);
                          save.ResearchLevelDictionary().insert_or_assign("2", 4);
                          save.SetResearchPoint(500);
                      })
    {
        Player::Data().SetResearchingIndex(3);
        Player::Data().SetResearchExpectedEndDate(Player::SnapshotDataProperty().UtcNow() +
                                                  std::chrono::hours{30});
        UIManager::Instance().Main()->SetSubUI(UMainUI::eSubUI::ExtensionContents);
        Frames(15);
        // Opened and closed once: what a first opening builds is built.
        Open();
        Frames(5);
        Close();
    }
};

// Opening the research tree from the hub: the redraw of its twelve nodes and its description, the
// in-progress panel, the layout of the frame it opens on and that frame's draw list.
void BM_ResearchOpen(benchmark::State& state)
{
    ExtensionScene& scene = ExtensionScene::Get();
    for (auto _ : state)
    {
        scene.Open();
        state.PauseTiming();
        scene.Close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ResearchOpen)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// A frame with the tree open and its research counting down.
void BM_ResearchCountdownFrame(benchmark::State& state)
{
    ExtensionScene& scene = ExtensionScene::Get();
    scene.Open();
    scene.Frames(5);
    for (auto _ : state)
        scene.Frame();
    scene.Close();
}
BENCHMARK(BM_ResearchCountdownFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// A frame of the library board in which a block breaks: the tap through the sequencer (its reward
// and redraws; every fortieth a new floor and its shelf), then the frame and its draw list.
void BM_LibraryBreakFrame(benchmark::State& state)
{
    ExtensionScene& scene = ExtensionScene::Get();
    scene.Open(eSubUI::Library);
    scene.Frames(5);
    LibraryPatternSequencer& sequencer = *ExtensionScene::Library().Sequencer();
    for (auto _ : state)
    {
        Player::Data().SetVoidnessCount(1000);
        const LibraryPatternProperty& pattern = sequencer.GetCurrentPattern();
        int block = 0;
        while (block < LibraryPatternProperty::BlockCount - 1 &&
               pattern.BlockHPDatas[static_cast<std::size_t>(block)] <= 0)
            ++block;
        sequencer.OnBlockTouched(block / LibraryPatternProperty::BoxCount,
                                 block % LibraryPatternProperty::BoxCount);
        scene.Frame();
    }
    scene.Close();
}
BENCHMARK(BM_LibraryBreakFrame)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace
