#pragma once
// One material tile: the item's icon, its amount in the game's number form, and the consumable
// descriptor that a screen may hide.
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Model/ValueObjects/Item.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::SharedWidgets {

class MaterialItemComponentBehaviour
    : public Engine::Cloneable<MaterialItemComponentBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    MaterialItemComponentBehaviour() = default;
    MaterialItemComponentBehaviour(const MaterialItemComponentBehaviour&) = default;

    // Each optional.
    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Engine::TextComponent> _amountText;
    Engine::Ref<Engine::Transform> _consumableDescriptor;

    // The icon through the asset service (when there is one) and the amount.
    void SetItem(const Game::Model::ValueObjects::Item& item);
    void SetConsumableDescriptorActive(bool active);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_image);
        map(_amountText);
        map(_consumableDescriptor);
    }
    std::string TypeName() const override { return "MaterialItemComponentBehaviour"; }
};

} // namespace Game::Presentation::SharedWidgets
