#pragma once
// Puts a blocker on each of the scene's default blocker tiles when the grid sets up; blockers are
// never removed.
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Grid/Scripts/Data/Grid/GridPoint.h"
#include "Grid/Scripts/Data/GridExtensionManagers/IGridExtension.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::City::Blocker {

class BlockerExtension
    : public Engine::Cloneable<BlockerExtension, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>>,
      public Grid::IGridExtension {
public:
    BlockerExtension() = default;
    BlockerExtension(const BlockerExtension&) = default;

    std::vector<Grid::GridPoint> DefaultBlockers;

    std::int32_t Priority() const override { return 0; }
    void InitializeExtension(Grid::GridData& gridData, float nodeSize,
                             Grid::GridExtensionsManager& gridExtensionsManager) override;
    void OnDestroyExtension() override {}

    // In list order; a tile that holds a blocker already is skipped, a position outside the grid is
    // reported and skipped.
    void AddDefaultBlockers();

    std::string TypeName() const override { return "BlockerExtension"; }

private:
    Grid::GridData* _gridData = nullptr;
};

} // namespace Game::Presentation::City::Blocker
