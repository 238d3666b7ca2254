/*
 * Holds the widget references of a card and the id of the region it shows. The references are
 * scene data that a copy takes over and RemapReferences then redirects, while the id is state that
 * Init supplies. Init binds the tap listener, and DeInit or destruction removes it.
 */
#pragma once
// The region card at the head of a region's jobs panel: the region's name and picture; a tap flies
// to the region.
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::Region {

class LocationCardBehaviour final
    : public Engine::Cloneable<LocationCardBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>> {
public:
    Engine::Ref<Engine::TextComponent> _regionName;
    Engine::Ref<Engine::Image> _regionImage;
    Engine::Ref<Engine::Button> _cardButton;

    LocationCardBehaviour() = default;
    // Leaves out _regionId on purpose of the rule above: a copy needs its own Init before it
    // stands for a region. A new widget reference has to be added both here and in
    // RemapReferences.
    LocationCardBehaviour(const LocationCardBehaviour& other)
        : Engine::Cloneable<LocationCardBehaviour,
                            Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>>(other),
          _regionName(other._regionName), _regionImage(other._regionImage), _cardButton(other._cardButton) {}

    void Init(const Game::Model::Identifiers::RegionId& regionId);
    // Drops the tap listener.
    void DeInit();
    void OnCardClicked();
    const Game::Model::Identifiers::RegionId& RegionId() const noexcept { return _regionId; }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_regionName);
        map(_regionImage);
        map(_cardButton);
    }
    std::string TypeName() const override { return "LocationCardBehaviour"; }

protected:
    // The listener is bound to this object, so it has to be gone before the object is.
    void OnDestroy() override { DeInit(); }

private:
    Game::Model::Identifiers::RegionId _regionId;
};

} // namespace Game::Presentation::Region
