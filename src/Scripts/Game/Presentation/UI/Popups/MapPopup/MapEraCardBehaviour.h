/*
 * Declares a component that is cloned from a template: the copy constructor carries over the
 * references set there, and RemapReferences hands the same ten references to the engine's map. The
 * shown era, its definition and the four goal flags belong to one instance and start empty or
 * false in a copy. IsEraGoalsCompleted joins the four flags, so a single unmet goal keeps the era
 * incomplete. Destruction runs CleanUp, which is also public and can therefore run more than once
 * on the same card.
 */
#pragma once
// The map's era card: the four goals of the shown era before the next era may start (the era
// pass, the campaign's map points, the freight and the passenger automation lines), the button to
// the next era once all four are met, and the hand-over to the era-change screen when the era
// changes. It is empty until the era's map has loaded (EraMapLoadedEvent) and follows the era pass
// and the automation lines from then on, until CleanUp.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/Effects/BaseUXLibShineCanvas.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Definitions/UnlockableContentDefinitions.h"
#include "Scripts/Game/Model/CargoAutomation/CargoAutomationLineEvents.h"
#include "Scripts/Game/Model/Era/EraModelEvents.h"
#include "Scripts/Game/Model/EraPass/EraPassEvents.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/PassengerAutomation/PassengerAutomationDepotEvents.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/UI/Popups/MapPopup/MapProgressCardBehaviour.h"

namespace Game::Presentation::UI::Popups {

class MapEraCardBehaviour final
    : public Engine::Cloneable<MapEraCardBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    static constexpr const char* CompleteState = "Complete";
    static constexpr const char* IncompleteState = "Incomplete";
    static constexpr const char* SmallSizeState = "SmallSize";
    static constexpr const char* BigSizeState = "BigSize";
    static constexpr float SmallShineSeconds = 0.6F;
    static constexpr float BigShineSeconds = 1.2F;
    static constexpr float FloatingTextSeconds = 2.0F;

    MapEraCardBehaviour() = default;
    // Copies the template references and nothing else. The era, its definition, the goal flags and
    // _subscribed fall back to their default initialisers, so a clone of a card that already
    // listens to events does not take itself for subscribed. A new template reference has to be
    // added here as well as in RemapReferences, or clones start with it unset.
    MapEraCardBehaviour(const MapEraCardBehaviour& other)
        : Cloneable(other), _eraPassCard(other._eraPassCard), _campaignCard(other._campaignCard),
          _passengerLineCard(other._passengerLineCard), _freightLineCard(other._freightLineCard),
          _enterButton(other._enterButton), _showHideButton(other._showHideButton),
          _backgroundShine(other._backgroundShine), _starsShine(other._starsShine),
          _stateManager(other._stateManager), _sizeStateManager(other._sizeStateManager) {}

    // Set on the template.
    Engine::Ref<MapProgressCardBehaviour> _eraPassCard;
    Engine::Ref<MapProgressCardBehaviour> _campaignCard;
    Engine::Ref<MapProgressCardBehaviour> _passengerLineCard;
    Engine::Ref<MapProgressCardBehaviour> _freightLineCard;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _enterButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _showHideButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibVerticalShineCanvas> _backgroundShine;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibObjectsShineCanvas> _starsShine;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _stateManager;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _sizeStateManager;

    void Init();
    void CleanUp();
    void Collapse();
    void ControlEraGoalsAndSetSize();
    void SetupEraCard(const Game::Model::Identifiers::EraId& eraId);

    // Reads the cached flags and does not ask the models, so the answer is as recent as the last
    // update of each flag. With three goals met and the freight line still open the result is
    // false.
    bool IsEraGoalsCompleted() const noexcept {
        return _isEraPassCompleted && _isCampaignCompleted && _isCargoAutomationCompleted &&
               _isPassengerAutomationCompleted;
    }
    // Returns a reference to the member, not a snapshot: it changes with the card and must not be
    // kept beyond the card's life. An empty value means that no era is shown.
    const std::optional<Game::Model::Identifiers::EraId>& ShownEra() const noexcept { return _eraId; }
    std::string CurrentSize() const;

    void OnEraMapLoaded(const Game::Model::Era::EraModelEvents::EraMapLoadedEvent& evt);
    // Takes the era-changed event in spite of its name; the map-loaded event goes to
    // OnEraMapLoaded.
    void LoadEraMap(const Game::Model::Era::EraModelEvents::EraChangedEvent& evt);
    void OnEraPassChanged(const Game::Model::EraPass::EraPassEvents::EraPassChangedEvent& evt);
    void OnCargoLineChanged(const Game::Model::CargoAutomation::CargoAutomationLineEvents::CargoAutomationLineChangedEvent& evt);
    void OnPassengerLineChanged(
        const Game::Model::PassengerAutomation::PassengerAutomationDepotEvents::PassengerAutomationLineChangedEvent& evt);

    // Has to list the same references as the copy constructor. One that is copied but not mapped
    // would go on pointing at whatever the template pointed at.
    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_eraPassCard);
        map(_campaignCard);
        map(_passengerLineCard);
        map(_freightLineCard);
        map(_enterButton);
        map(_showHideButton);
        map(_backgroundShine);
        map(_starsShine);
        map(_stateManager);
        map(_sizeStateManager);
    }
    std::string TypeName() const override { return "MapEraCardBehaviour"; }

protected:
    // Runs the same path as an explicit CleanUp, so CleanUp must cope with being called on a card
    // that is already cleaned up.
    void OnDestroy() override { CleanUp(); }

private:
    void SetupEraPassCard();
    void SetupCampaignCard();
    void SetupFreightLineCard();
    void SetupPassengerLineCard();
    void SetNextEraButton();
    void RefreshState(bool isInit);
    void SetSize(bool big);
    void ToggleSize();
    void GoToCargoAutomation();
    void GoToPassengerAutomation();
    void GoToNewEra();
    void EraComingSoon();
    bool CargoAutomationOpen() const;
    bool PassengerAutomationOpen() const;
    // The previous era's requirement (0 without one) and this era's.
    std::pair<int, int> Requirements(int ::Definitions::EraDefinition::*field) const;

    std::optional<Game::Model::Identifiers::EraId> _eraId;
    // Shared ownership keeps the definition alive for as long as the card holds it, and the const
    // type stops the card from changing it. It is null until an era is set.
    std::shared_ptr<const ::Definitions::EraDefinition> _eraDefinition;
    // This flag and the next three start false, so a goal that has not been evaluated yet counts
    // as unmet.
    bool _isEraPassCompleted = false;
    bool _isCampaignCompleted = false;
    bool _isCargoAutomationCompleted = false;
    bool _isPassengerAutomationCompleted = false;
    bool _subscribed = false;
};

} // namespace Game::Presentation::UI::Popups
