#pragma once
// The base of a wagon's cargo visuals. A wagon hands each cargo object of the material it carries
// (the object's name is the material id, unless it is visible for all materials) its relative
// load: 0 empty, 1 full, and from -0.5 to 1.5 while the loading animation runs.
#include <string>

#include "Engine/Math/Vector2.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::Train::Cargo {

class Cargo : public Quarrowe::Common::NuvoEngineBehavior<PresentationContext> {
public:
    bool IsVisibleForAllMaterials = false;
    // The part of the wagon's load over which this cargo changes.
    Engine::Vector2 ActiveRange = Engine::Vector2(0.0f, 1.0f);

    virtual void SetRelative(float relative) = 0;
    // The local fill: the load's place within ActiveRange, clamped to 0..1; 0 when the range's
    // bounds are equal.
    float GetRelativeRange(float relative) const;

protected:
    Cargo() = default;
    Cargo(const Cargo&) = default;
};

} // namespace Game::Presentation::Train::Cargo
