#pragma once

#include "data/loader/FormulaCalculator.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

// The typed part of a formula cell: the value type of the result, of the cache and of the zero values
// of references. Instantiated for double, float and int32_t only.
template <typename T>
class TFormulaCalculator : public FormulaCalculator
{
public:
    explicit TFormulaCalculator(std::string formula) : FormulaCalculator(std::move(formula)) {}

    // The value at `level`; computed only when `level` is not the cached one. Throws FormulaError.
    // Const because only the cache changes: rows hand out their calculators as const.
    T GetValue(int64_t level) const
    {
        if (level != _lastLevel)
            Recompute(level);
        return _lastComputeVariable;
    }
    // Computes and caches the value at `level`. On failure the cache is left as it was.
    void Recompute(int64_t level) const;

    int64_t GetLastLevel() const { return _lastLevel; }
    // How many times the expression of a level was evaluated; for tests and benchmarks.
    int64_t GetEvaluationCount() const { return _evaluationCount; }

private:
    // One level being computed: its text, and the reference waiting for another level's value.
    struct Frame
    {
        int64_t level;
        std::string text;
        std::string pendingRef;
        // The zero value in force when the level's computation began.
        T zeroAtStart;
    };
    // A level already computed within this evaluation, by level and zero value at its start: its
    // value and the zero value it left behind.
    struct Computed
    {
        T value;
        T zeroAfter;
    };
    using Memo = std::map<std::pair<int64_t, T>, Computed>;

    void ComputeAt(int64_t level) const;
    // Resolves the first reference f(level|zero) of the frame's text in place, or returns the level
    // that must be computed first (the reference then waits in pendingRef). A reference must go
    // below the frame's level.
    std::optional<int64_t> ComputeFunctionRef(Frame& frame) const;
    // Takes a level from the memo as if it had just been computed; false when it is not there.
    bool Recall(const Memo& memo, int64_t level) const;

    mutable T _lastComputeVariable{};
    mutable T _prevRefFuncZeroPoint{};
    mutable int64_t _evaluationCount = 0;
};

extern template class TFormulaCalculator<double>;
extern template class TFormulaCalculator<float>;
extern template class TFormulaCalculator<int32_t>;
