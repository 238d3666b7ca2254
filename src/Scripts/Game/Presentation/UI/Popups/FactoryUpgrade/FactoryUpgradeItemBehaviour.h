#pragma once
// One batch-change tile of the factory upgrade screens: the material's icon and its amount before
// and after the level change, each scaled as the factory's event recipes are.
#include <string>

#include "Engine/Ref.h"
#include "Engine/UI/Image.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Scripts/Definitions/FactoryDefinitions.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::UI::Popups {

class FactoryUpgradeItemBehaviour final
    : public Engine::Cloneable<FactoryUpgradeItemBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    Engine::Ref<Engine::Image> _itemImage;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _fromToProgress;

    void Init(const Game::Model::Identifiers::FactoryId& factoryId,
              const ::Definitions::FactoryLevelDiffData::AmountData& factoryAmountData);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_itemImage);
        map(_fromToProgress);
    }
    std::string TypeName() const override { return "FactoryUpgradeItemBehaviour"; }
};

} // namespace Game::Presentation::UI::Popups
