#pragma once

#include "ui/screens/store/UStoreWeeklyContents.h"

class UStoreFreeGemLayer;

// The store's Daily tab: the day's offers, and first of all the free gems ("FreeGem").
class UStoreDailyContents : public UStoreWeeklyContents
{
public:
    static constexpr const char* kFreeGem = "FreeGem";

    void InitReference() override;
    void Enable() override;

    UStoreFreeGemLayer& FreeGem() const { return *_freeGemLayer; }

private:
    UStoreFreeGemLayer* _freeGemLayer = nullptr;
};
