/*
 * Lays a library pattern out over a fixed set of block children and passes taps on to its owner.
 * Initialize keeps a pointer to the pattern, so the pattern must outlive the shelf's use of it.
 * Blocks read their hit points back through this shelf, so a change in the pattern shows at the
 * next Redraw or RedrawTargetBlock.
 */
#include "ui/screens/content/library/ULibraryElementUI.h"

#include "battle/stages/library/LibraryPatternProperty.h"
#include "engine/GameObject.h"
#include "ui/screens/content/library/ULibraryBlockUI.h"

#include <fmt/format.h>
#include <stdexcept>

void ULibraryElementUI::Initialize(const LibraryPatternProperty& pattern, std::function<void(int, int)> tap)
{
    _currrentPattern = &pattern;
    // Has to precede the loop, since the binding fills _blocks.
    UBaseSubUI::Initialize();
    for (int i = 0; i < kBlocks; ++i)
    {
        const int line = i / kPerLine;
        const int position = i % kPerLine;
        _blocks[static_cast<std::size_t>(i)]->Initialize(
            GetBlockType(line, position), line, position,
            [this](int l, int p) { return GetRemainedBlockHP(l, p); }, tap);
    }
}

void ULibraryElementUI::InitReference()
{
    _blocks = gameObject().GetComponentsInChildren<ULibraryBlockUI>(true);
    // An exact count is required because the loops and the flat index take a block's place in this
    // list as its place on the shelf.
    if (static_cast<int>(_blocks.size()) != kBlocks)
        throw std::runtime_error(fmt::format("library shelf '{}' holds {} blocks, not {}",
                                             gameObject().name(), _blocks.size(), kBlocks));
    for (ULibraryBlockUI* block : _blocks)
        _blockTrs.push_back(&block->transform());
}

void ULibraryElementUI::Enable()
{
    gameObject().SetActive(true);
}

void ULibraryElementUI::Disable()
{
    gameObject().SetActive(false);
}

eLibraryBlockType ULibraryElementUI::GetBlockType(int line, int position) const
{
    // A cell outside the pattern becomes END, which its block draws as broken, instead of reading
    // past the codes.
    if (line < 0 || line >= LibraryPatternProperty::LineCount || position < 0 || position >= kPerLine)
        return eLibraryBlockType::END;
    return LibraryPatternProperty::GetBlockType(
        _currrentPattern->Codes(line)[static_cast<std::size_t>(position)]);
}

std::int64_t ULibraryElementUI::GetRemainedBlockHP(int line, int position) const
{
    // The inverse of the split in Initialize. A negative sum turns into a huge unsigned index, so
    // it fails the size check and reads as 0 hit points.
    const auto at = static_cast<std::size_t>(position + kPerLine * line);
    return at < _currrentPattern->BlockHPDatas.size() ? _currrentPattern->BlockHPDatas[at] : 0;
}

void ULibraryElementUI::Redraw()
{
    for (ULibraryBlockUI* block : _blocks)
        block->Redraw();
}

// Redraws the one block a hit has changed; an index beyond the list is ignored.
void ULibraryElementUI::RedrawTargetBlock(int line, int position)
{
    const auto at = static_cast<std::size_t>(position + kPerLine * line);
    if (at < _blocks.size())
        _blocks[at]->Redraw();
}
