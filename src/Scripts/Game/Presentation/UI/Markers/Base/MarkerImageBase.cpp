/*
 * Stores a marker's parameters and fills its main image, either at once from a given sprite or
 * through the asset manager by sprite id.
 */
#include "Scripts/Game/Presentation/UI/Markers/Base/MarkerImageBase.h"

#include "Scripts/Game/Presentation/Managers/IAssetManager.h"

namespace Game::Presentation::UI::Markers {

void MarkerImageBase::Init(ParametersPtr markerParameters) {
    MarkerBase<>::Init(markerParameters);
    // The typed overload is an exact match, so this does not call itself. Parameters of another
    // kind stay stored, but the image is left unchanged.
    if (auto parameters = std::dynamic_pointer_cast<MarkerImageBaseParameters>(markerParameters)) Init(parameters);
}

void MarkerImageBase::Init(const std::shared_ptr<MarkerImageBaseParameters>& parameters) {
    _markerParameters = parameters;
    // Null parameters have been stored by now, so the position offset falls back to zero.
    if (!parameters) return;
    if (parameters->Sprite) {
        SetMainImage(parameters->Sprite);
        return;
    }
    PresentationContext* context = Context();
    if (context != nullptr && context->HasAssets() && MainMarkerImage)
        context->Assets().LoadSprite(MainMarkerImage.Get(), parameters->SpriteId, false);
}

void MarkerImageBase::SetMainImage(std::shared_ptr<const Engine::Sprite> sprite) {
    if (Engine::Image* image = MainMarkerImage.Get()) image->SetSprite(std::move(sprite));
}

} // namespace Game::Presentation::UI::Markers
