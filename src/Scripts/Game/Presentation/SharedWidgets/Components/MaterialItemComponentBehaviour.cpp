#include "Scripts/Game/Presentation/SharedWidgets/Components/MaterialItemComponentBehaviour.h"

#include "Engine/Transform.h"
#include "Scripts/Game/Presentation/Managers/ItemVisualData.h"
#include "Scripts/Utils/NumberExtensions.h"

namespace Game::Presentation::SharedWidgets {

void MaterialItemComponentBehaviour::SetItem(const Game::Model::ValueObjects::Item& item) {
    if (auto* text = _amountText.Get()) text->SetText(::Utils::NumberExtensions::ToCV3Format(item.Amount));
    PresentationContext* context = Context();
    if (_image && context != nullptr && context->HasAssets()) {
        ItemVisualData visual;
        context->Assets().LoadSprite(_image.Get(), item, visual);
    }
}

void MaterialItemComponentBehaviour::SetConsumableDescriptorActive(bool active) {
    if (auto* descriptor = _consumableDescriptor.Get()) descriptor->SceneObject()->SetActive(active);
}

} // namespace Game::Presentation::SharedWidgets
