#pragma once

#include <utility>

// An immutable pair of an attribute set and the values for those attributes.
template <typename T1, typename T2>
class SoundAttributesKeyValuePair
{
public:
    SoundAttributesKeyValuePair(T1 attributes, T2 items)
        : _attributeTarget(std::move(attributes)), _Item2(std::move(items))
    {
    }

    const T1& GetTarget() const { return _attributeTarget; }
    const T2& GetItem() const { return _Item2; }

private:
    T1 _attributeTarget;
    T2 _Item2;
};
