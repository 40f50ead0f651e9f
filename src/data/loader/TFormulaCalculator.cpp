#include "data/loader/TFormulaCalculator.h"

#include "core/Culture.h"
#include "core/NetFormat.h"
#include "data/loader/FormulaError.h"
#include "engine/QuotedText.h"

#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <optional>
#include <type_traits>
#include <vector>

namespace
{

// Convert.ToInt32 of a real: nearest, halves to even; outside the 32-bit range is an error.
int32_t ToInt32(double value, std::string_view what)
{
    if (!(value >= -2147483648.5 && value < 2147483647.5))
        throw FormulaError(fmt::format("{} {} is outside the 32-bit integer range", what, value));
    const double rounded = std::nearbyint(value);
    if (rounded > 2147483647.0 || rounded < -2147483648.0)
        throw FormulaError(fmt::format("{} {} is outside the 32-bit integer range", what, value));
    return static_cast<int32_t>(rounded);
}

template <typename T>
T FromEvaluated(double value)
{
    if constexpr (std::is_same_v<T, double>)
        return value;
    else if constexpr (std::is_same_v<T, float>)
    {
        const float f = static_cast<float>(value);
        if (!std::isfinite(f))
            throw FormulaError(fmt::format("{} is outside the range of a 32-bit real", value));
        return f;
    }
    else
        return ToInt32(value, "the value");
}

// How a referenced value is written back into the text.
template <typename T>
std::string ValueText(T value)
{
    if constexpr (std::is_same_v<T, int32_t>)
        return fmt::format("{}", value);
    else
        return NetFormat::ToString(value);
}

template <typename T>
std::optional<T> ParseZeroPoint(std::string_view text)
{
    std::optional<T> value;
    if constexpr (std::is_same_v<T, int32_t>)
        value = Culture::ParseInt(text);
    else if constexpr (std::is_same_v<T, float>)
        value = Culture::ParseFloat(text);
    else
        value = Culture::ParseDouble(text);
    // An infinite zero value could never be written back as a number.
    if constexpr (!std::is_same_v<T, int32_t>)
    {
        if (value && !std::isfinite(*value))
            return std::nullopt;
    }
    return value;
}

template <typename T>
bool FitsType(double value)
{
    try
    {
        FromEvaluated<T>(value);
        return true;
    }
    catch (const FormulaError&)
    {
        return false;
    }
}

void ReplaceAll(std::string& text, const std::string& what, std::string_view with)
{
    size_t pos = 0;
    while ((pos = text.find(what, pos)) != std::string::npos)
    {
        text.replace(pos, what.size(), with);
        pos += with.size();
    }
}

} // namespace

template <typename T>
void TFormulaCalculator<T>::Recompute(int64_t level) const
{
    const int64_t savedLevel = _lastLevel;
    const T savedValue = _lastComputeVariable;
    const T savedZeroPoint = _prevRefFuncZeroPoint;
    if (!_usePower && !_useFuncRef)
    {
        // Most formulas are plain arithmetic in x: no text to build and read again per level.
        // A value it cannot take goes the long way, which reports it.
        const std::optional<double> value = EvaluatePlain(level);
        if (value && FitsType<T>(*value))
        {
            ++_evaluationCount;
            _lastComputeVariable = FromEvaluated<T>(*value);
            _lastLevel = level;
            return;
        }
    }
    try
    {
        ComputeAt(level);
    }
    catch (const FormulaError& e)
    {
        _lastLevel = savedLevel;
        _lastComputeVariable = savedValue;
        _prevRefFuncZeroPoint = savedZeroPoint;
        throw FormulaError(
            fmt::format("formula \"{}\" at level {}: {}", engine::QuotedText::Of(Formula), level, e.what()));
    }
}

template <typename T>
void TFormulaCalculator<T>::ComputeAt(int64_t level) const
{
    // A reference to a level that is not cached computes that level first. The chain of such levels
    // is kept on a list instead of the call stack, so a long chain cannot overflow it. A level met
    // again (two references to lower levels) is taken from the memo, so each distinct level is
    // evaluated once per query instead of once per path to it.
    Memo memo;
    std::vector<Frame> chain;
    chain.push_back({level, SubstituteLevel(level), {}, _prevRefFuncZeroPoint});
    while (!chain.empty())
    {
        Frame& frame = chain.back();
        if (!frame.pendingRef.empty())
        {
            // The referenced level has just been computed and is the cached value.
            ReplaceAll(frame.text, frame.pendingRef, ValueText(_lastComputeVariable));
            frame.pendingRef.clear();
        }
        if (_useFuncRef && frame.text.find('f') != std::string::npos)
        {
            if (const auto needed = ComputeFunctionRef(frame))
            {
                if (Recall(memo, *needed))
                    continue;
                if (chain.size() >= static_cast<size_t>(MaxReferenceDepth))
                    throw FormulaError(
                        fmt::format("references nest deeper than {} levels", MaxReferenceDepth));
                chain.push_back({*needed, SubstituteLevel(*needed), {}, _prevRefFuncZeroPoint});
            }
            continue;
        }
        if (_usePower)
        {
            while (frame.text.find("power") != std::string::npos)
                frame.text = ComputePower(frame.text);
        }
        ++_evaluationCount;
        const T value = FromEvaluated<T>(Evaluate(frame.text));
        // The level is recorded after the value, so the cached pair always belongs together.
        _lastComputeVariable = value;
        _lastLevel = frame.level;
        memo.insert_or_assign({frame.level, frame.zeroAtStart}, Computed{value, _prevRefFuncZeroPoint});
        chain.pop_back();
    }
}

template <typename T>
bool TFormulaCalculator<T>::Recall(const Memo& memo, int64_t level) const
{
    const auto found = memo.find({level, _prevRefFuncZeroPoint});
    if (found == memo.end())
        return false;
    _lastComputeVariable = found->second.value;
    _lastLevel = level;
    _prevRefFuncZeroPoint = found->second.zeroAfter;
    return true;
}

template <typename T>
std::optional<int64_t> TFormulaCalculator<T>::ComputeFunctionRef(Frame& frame) const
{
    std::string& val = frame.text;
    const size_t f = val.find('f');
    if (f + 1 >= val.size() || val[f + 1] != '(')
        throw FormulaError("the letter f is only allowed as a reference f(level|zero)");
    const size_t close = val.find(')', f);
    if (close == std::string::npos)
        throw FormulaError("a reference without its closing ')'");
    const std::string_view inner = std::string_view(val).substr(f + 2, close - f - 2);
    const size_t bar = inner.find('|');
    if (bar != std::string_view::npos)
    {
        const std::string_view zero = inner.substr(bar + 1);
        if (zero.find('|') != std::string_view::npos)
            throw FormulaError(
                fmt::format("reference ({}) has more than one zero value", engine::QuotedText::Of(inner)));
        const auto parsed = ParseZeroPoint<T>(zero);
        if (!parsed)
            throw FormulaError(fmt::format("zero value \"{}\" is not a number of the formula's type",
                                           engine::QuotedText::Of(zero)));
        _prevRefFuncZeroPoint = *parsed;
    }
    const int32_t refLevel = ToInt32(Evaluate(inner.substr(0, bar)), "the reference level");
    std::string reference = val.substr(f, close - f + 1);
    if (refLevel >= 1)
    {
        // A reference to the same or a higher level would never end.
        if (refLevel >= frame.level)
            throw FormulaError(
                fmt::format("reference to level {} does not go below level {}", refLevel, frame.level));
        if (_lastLevel != refLevel)
        {
            frame.pendingRef = std::move(reference);
            return refLevel;
        }
        ReplaceAll(val, reference, ValueText(_lastComputeVariable));
        return std::nullopt;
    }
    ReplaceAll(val, reference, ValueText(_prevRefFuncZeroPoint));
    return std::nullopt;
}

template class TFormulaCalculator<double>;
template class TFormulaCalculator<float>;
template class TFormulaCalculator<int32_t>;
