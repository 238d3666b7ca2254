/*
 * Three display behaviours for shop cards: one for city buildings, one for trains, one for wagons.
 * Each holds Refs to the widgets of its template and takes a definition together with its stat or
 * category through a setter. A card is made by copying a template: the copy constructor carries
 * over the Refs, then RemapReferences passes them to a map. The building and train cards also
 * carry state names and a state manager, since one template serves two kinds. Only the building
 * card handles the debug text event, so it alone keeps keys and a subscription flag between calls.
 */
#pragma once
// The visuals of the vehicle and city-building shop cards: they only fill texts and images and
// switch the visual's state.
#include <memory>
#include <string>

#include "Engine/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Model/Player/PlayerEvents.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Definitions {
// Forward declarations are enough here because the setters take these types by reference only;
// code that reads their fields needs the full definition headers.
class BuildingServiceDefinition;
class BuildingServiceStatDefinition;
class BuildingResidentialDefinition;
class BuildingResidentialStatDefinition;
class LocomotiveDefinition;
class LocomotiveStatDefinition;
class PassengerTrainDefinition;
class PassengerTrainStatDefinition;
class WagonDefinition;
class WagonCategoryDefinition;
} // namespace Definitions

namespace Game::Presentation::UI::Cards {

class CityBuildingCardVisualBehaviour final
    : public Engine::Cloneable<CityBuildingCardVisualBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    static constexpr const char* ServiceAreaKey = "GUI383";

    CityBuildingCardVisualBehaviour() = default;
    // Written out by hand so that _definitionKey, _buildingNameLocaKey and _subscribed are left at
    // their defaults. A defaulted copy would take over _subscribed as true from a subscribed
    // source, although the new object has registered nothing itself. A new widget or state name
    // field must be added to this list, or copies silently lose it.
    CityBuildingCardVisualBehaviour(const CityBuildingCardVisualBehaviour& other)
        : Cloneable(other), _buildingImage(other._buildingImage), _buildingName(other._buildingName),
          _buildingServiceArea(other._buildingServiceArea), _buildingSize(other._buildingSize),
          _buildingStats(other._buildingStats), _buildingTypeStateManager(other._buildingTypeStateManager),
          _residentialBuildingState(other._residentialBuildingState), _serviceBuildingState(other._serviceBuildingState) {}

    Engine::Ref<Engine::Image> _buildingImage;
    Engine::Ref<Engine::TextComponent> _buildingName;
    Engine::Ref<Engine::TextComponent> _buildingServiceArea;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _buildingSize;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _buildingStats;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _buildingTypeStateManager;
    // State names are plain strings that are copied with the card, so a template that sets other
    // names here passes them on to its copies.
    std::string _residentialBuildingState = "Residential";
    std::string _serviceBuildingState = "Service";

    void SetServiceBuilding(const ::Definitions::BuildingServiceDefinition& building,
                            const ::Definitions::BuildingServiceStatDefinition& stat);
    void SetResidentialBuilding(const ::Definitions::BuildingResidentialDefinition& building,
                                const ::Definitions::BuildingResidentialStatDefinition& stat);
    void OnDebugTextsToggled(const Game::Model::Player::PlayerEvents::DebugTextsToggledEvent& evt);

    // Right after copying, the Refs equal those of the source; this hands all six to the map. A
    // Ref added to the class but not listed here would keep its copied value, so a clone could
    // write into the widgets of its template.
    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_buildingImage);
        map(_buildingName);
        map(_buildingServiceArea);
        map(_buildingSize);
        map(_buildingStats);
        map(_buildingTypeStateManager);
    }
    std::string TypeName() const override { return "CityBuildingCardVisualBehaviour"; }

protected:
    void OnDestroy() override;

private:
    void SetName();
    void Subscribe();

    // The key of the shown building row.
    std::string _definitionKey;
    std::string _buildingNameLocaKey;
    bool _subscribed = false;
};

// It holds nothing but Refs and state names, so the defaulted copy is enough. Adding a
// subscription flag or the key of the shown train would call for a written copy constructor, as in
// the building card.
class TrainCardVisualBehaviour final
    : public Engine::Cloneable<TrainCardVisualBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    TrainCardVisualBehaviour() = default;
    TrainCardVisualBehaviour(const TrainCardVisualBehaviour&) = default;

    Engine::Ref<Engine::Image> _trainImage;
    Engine::Ref<Engine::TextComponent> _trainName;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _cargoLocomotiveStat;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _passengerLocomotiveStat;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _stateManager;
    std::string _cargoLocomotiveState = "Cargo";
    std::string _passengersTrainState = "Passenger";

    // The overload follows from the type of the definition, and each one accepts only the stat
    // type of the same kind, so a mismatched pair is rejected at compile time.
    void SetTrain(const ::Definitions::LocomotiveDefinition& locomotive, const ::Definitions::LocomotiveStatDefinition& stat);
    void SetTrain(const ::Definitions::PassengerTrainDefinition& passengerTrain,
                  const ::Definitions::PassengerTrainStatDefinition& stat);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_trainImage);
        map(_trainName);
        map(_cargoLocomotiveStat);
        map(_passengerLocomotiveStat);
        map(_stateManager);
    }
    std::string TypeName() const override { return "TrainCardVisualBehaviour"; }
};

// One kind of wagon card needs no state manager: the category comes in as a second argument next
// to the wagon itself. There is no per-card state, so the defaulted copy holds for it too.
class WagonCardVisualBehaviour final
    : public Engine::Cloneable<WagonCardVisualBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    WagonCardVisualBehaviour() = default;
    WagonCardVisualBehaviour(const WagonCardVisualBehaviour&) = default;

    Engine::Ref<Engine::Image> _wagonImage;
    Engine::Ref<Engine::TextComponent> _wagonNameText;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _wagonStats;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _wagonTypeComponent;

    void SetVisual(const ::Definitions::WagonDefinition& wagon, const ::Definitions::WagonCategoryDefinition& category);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_wagonImage);
        map(_wagonNameText);
        map(_wagonStats);
        map(_wagonTypeComponent);
    }
    std::string TypeName() const override { return "WagonCardVisualBehaviour"; }
};

} // namespace Game::Presentation::UI::Cards
