#pragma once
// A marker with one main image: a sprite given directly, or one loaded by its id.
#include <memory>

#include "Engine/Ref.h"
#include "Engine/UI/Image.h"
#include "Scripts/Game/Presentation/UI/Markers/Base/MarkerBase.h"

namespace Game::Presentation::UI::Markers {

class MarkerImageBase : public Engine::Cloneable<MarkerImageBase, MarkerBase<>> {
public:
    MarkerImageBase() = default;
    MarkerImageBase(const MarkerImageBase&) = default;

    // Set in the template.
    Engine::Ref<Engine::Image> MainMarkerImage;

    using MarkerBase<>::Init;
    void Init(ParametersPtr markerParameters) override;
    virtual void Init(const std::shared_ptr<MarkerImageBaseParameters>& parameters);
    virtual void SetMainImage(std::shared_ptr<const Engine::Sprite> sprite);

    void RemapReferences(const Engine::ReferenceMap& map) override { map(MainMarkerImage); }
};

} // namespace Game::Presentation::UI::Markers
