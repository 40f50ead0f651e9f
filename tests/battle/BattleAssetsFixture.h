#pragma once

#include "battle/BattleComponents.h"
#include "engine/ComponentRegistry.h"
#include "engine/Resources.h"
#include "engine/TemplateLibrary.h"
#include "support/EngineFixture.h"

#include <filesystem>

namespace battle_test
{

// A fresh engine whose resources are the game's own assets (templates included), with the
// engine's and the battle's components registered for the templates.
class BattleAssetsFixture : public testing_support::EngineFixture
{
protected:
    BattleAssetsFixture() : _previousRoot(engine::Resources::Root())
    {
        engine::ComponentRegistry::RegisterEngineComponents();
        RegisterBattleComponents();
        engine::Resources::SetRoot(IDLERPG_SOURCE_ASSETS);
        engine::TemplateLibrary::Clear();
    }
    ~BattleAssetsFixture() override
    {
        engine::TemplateLibrary::Clear();
        engine::Resources::SetRoot(_previousRoot);
    }

private:
    std::filesystem::path _previousRoot;
};

} // namespace battle_test
