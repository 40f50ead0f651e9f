/*
 * Declares the view of one shelf, which borrows its pattern and keeps block views beside their
 * transforms. The owner calls Initialize with the pattern and a tap callback, then asks for
 * redraws of single blocks; a new pattern gets a new shelf.
 */
#pragma once

#include "core/Enums.h"
#include "ui/framework/UBaseSubUI.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine
{
class Transform;
}
class LibraryPatternProperty;
class ULibraryBlockUI;

// The library shelf of one pattern: its forty blocks, line by line, answering their hit points
// from the pattern.
class ULibraryElementUI : public UBaseSubUI
{
public:
    static constexpr int kBlocks = 40;
    static constexpr int kPerLine = 8;

    void Initialize(const LibraryPatternProperty& pattern, std::function<void(int, int)> tap);
    void InitReference() override;
    void Enable() override;
    void Disable() override;
    eLibraryBlockType GetBlockType(int line, int position) const;
    std::int64_t GetRemainedBlockHP(int line, int position) const;
    void Redraw();
    void RedrawTargetBlock(int line, int position);
    const std::vector<engine::Transform*>& BlockTransforms() const { return _blockTrs; }

private:
    // Not owned: the pattern must outlive its use by this view.
    const LibraryPatternProperty* _currrentPattern = nullptr;
    std::vector<ULibraryBlockUI*> _blocks;
    std::vector<engine::Transform*> _blockTrs;
};
