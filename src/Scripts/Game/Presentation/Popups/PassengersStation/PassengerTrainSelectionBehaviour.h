/*
 * Splits the train step into a cloneable base, a detail panel and the step itself. The base
 * carries what a clone needs to make cards; the step sorts trains into categories, keeps their
 * cards in a cache and holds one selected card, while the panel keeps the job and takes a new
 * train on its own. The popup drives it: Init once a train build exists, then
 * GetSeparatorTransforms for the show animation, and Deinit on close. Init can come several times
 * before one Deinit, since the popup starts the step again when a dispatched job still has
 * passengers left.
 */
#pragma once
// The passenger station's train step: for the chosen passenger job, the player's passenger trains
// as train cards in three groups (available, maintenance, in use) beside the job's detail. A tap
// selects a card; an available card also shows its train in the station's train builder, and its
// send button hands the train to the popup. The step is rebuilt on every Init; a refresh adds and
// moves cards but removes none.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Animations/UXLibAnimations.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Layouts/BaseUXLibLayout.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Scripts/Definitions/JobDefinition.h"
#include "Scripts/Definitions/LocationDefinition.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Job/JobSessionData.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainModelEvents.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainSessionData.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/JobCards/JobTrainCards.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/ListCategoryBehaviour.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardPassengerTrainEvents.h"

namespace Game::Presentation::Popups {

// A forward declaration is enough, because the step only holds and receives the popup by pointer
// here.
class IPassengersStationPopup;

// What the train steps share: the card templates and animations, and the in-use indicators.
class BaseTrainSelectionBehaviour
    : public Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext> {
public:
    static constexpr const char* InUseIndicatorsAttribute = "jobInUseCardIndicators";
    static constexpr const char* PlayInUseIndicatorsEvent = "OnPlayInUseIndicators";

    // Set on the template.
    Quarrowe::Common::UxLibrary::UXLibAnimations _jobCardAnimations;
    Quarrowe::Common::UxLibrary::UXLibAnimations _jobInUseCardAnimations;
    Engine::Ref<Game::Presentation::SharedWidgets::JobTrainAvailableCardBehaviour> _jobTrainAvailableCardTemplate;
    Engine::Ref<Game::Presentation::SharedWidgets::JobTrainInUseCardBehaviour> _jobTrainInUseCardTemplate;
    Engine::Ref<Game::Presentation::SharedWidgets::JobTrainInMaintenanceCardBehaviour> _jobTrainInMaintenanceCardTemplate;

    // Redirects the references copied from a template to the clone's own objects. A new reference
    // field has to be handled in the copy constructor and here alike.
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    BaseTrainSelectionBehaviour() = default;
    // Instances are copied by construction only. Assignment is deleted, so the references of an
    // existing step cannot be overwritten by those of another.
    BaseTrainSelectionBehaviour(const BaseTrainSelectionBehaviour& other);
    BaseTrainSelectionBehaviour& operator=(const BaseTrainSelectionBehaviour&) = delete;

    void PlayInUseIndicatorAnimations();
    void StopInUseIndicatorAnimations();

    std::vector<Engine::Ref<Engine::UIRect>> jobInUseCardIndicators;
};

// The job's progress, visible material rewards, durability cost and the selected train's travel time.
class JobPassengersDetailBehaviour final
    : public Engine::Cloneable<JobPassengersDetailBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>> {
public:
    // Text for the travel time when there is none to show, as when no train is selected.
    static constexpr const char* NoTime = "-- : --";

    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar> _progressBar;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _durability;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _timer;
    Engine::Ref<Quarrowe::Common::UxLibrary::BaseUXLibLayout> _rewardLayoutHolder;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _rewardItem;

    JobPassengersDetailBehaviour() = default;
    JobPassengersDetailBehaviour(const JobPassengersDetailBehaviour& other);

    // The train is optional because the panel appears before any card is tapped; an empty value
    // means that no train is selected.
    void Init(const Game::Model::Job::JobData& jobData,
              const std::optional<Game::Model::Identifiers::PassengerTrainReferenceId>& passengerTrainReferenceId);
    // Takes the train alone, so the job has to come from an earlier Init.
    void RefreshSelectedTrain(
        const std::optional<Game::Model::Identifiers::PassengerTrainReferenceId>& passengerTrainReferenceId);

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "JobPassengersDetailBehaviour"; }

private:
    // Empty until Init has supplied a job. The two definitions below are shared and const, so this
    // panel can read but not change them.
    std::optional<Game::Model::Job::JobData> _jobData;
    std::shared_ptr<const ::Definitions::JobDefinition> _jobDefinition;
    std::shared_ptr<const ::Definitions::LocationDefinition> _locationDefinition;
};

// Works for one popup and one job at a time; both are given by Init, so the rest of the interface
// has meaning only after that call.
class PassengerTrainSelectionBehaviour final
    : public Engine::Cloneable<PassengerTrainSelectionBehaviour, BaseTrainSelectionBehaviour> {
public:
    using PassengerTrainData = Game::Model::PassengerTrain::PassengerTrainData;
    using Card = Game::Presentation::SharedWidgets::BaseJobTrainCardBehaviour;
    using ListCategory = Game::Presentation::SharedWidgets::ListCategoryBehaviour;

    // The numeric order matters: the cache is a std::map keyed by this enum, so iterating it gives
    // available, maintenance, use, whichever card came first.
    enum class PassengerTrainCardCategoryEnum : int { available = 0, maintenance = 1, use = 2 };

    static constexpr const char* SelectAvailableCardEvent = "OnPlaySelectPassengerAvailableCard";
    static constexpr const char* SelectCardEvent = "OnPlaySelectCard";

    // Set on the template.
    Engine::Ref<ListCategory> _jobTrainCategoryTemplate;
    Engine::Ref<Engine::TextComponent> _headerText;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> _jobTrainContent;
    Engine::Ref<Engine::ScrollRect> _scrollRect;
    Engine::Ref<JobPassengersDetailBehaviour> _jobPassengersDetail;

    PassengerTrainSelectionBehaviour() = default;
    PassengerTrainSelectionBehaviour(const PassengerTrainSelectionBehaviour& other);

    // destinationName is display text, already translated by the popup, and is empty when the job
    // has no definition. The popup pointer is not owned, so the popup has to outlive its use here.
    void Init(IPassengersStationPopup* passengersStationPopup, const std::string& destinationName,
              const Game::Model::Identifiers::JobId& jobId);
    // The popup calls this whenever it closes, even from the job list when Init never ran, so it
    // has to cope with a step that was not started.
    void Deinit();
    // The separators of the active groups: available, maintenance, in use.
    std::vector<Engine::Ref<Engine::Transform>> GetSeparatorTransforms() const;
    void RefreshCards();

    // What the step shows now.
    const std::map<PassengerTrainCardCategoryEnum, std::vector<Engine::Ref<Card>>>& CardsCache() const noexcept {
        return _cardsCache;
    }
    // Hands out a plain pointer without ownership; null while no card is selected.
    Card* SelectedTrainCard() const { return _selectedTrainCard.Get(); }
    ListCategory* Holder(PassengerTrainCardCategoryEnum category) const;
    std::int32_t DurabilityCost() const noexcept { return _durabilityCost; }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "PassengerTrainSelectionBehaviour"; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    PassengerTrainCardCategoryEnum GetJobTrainCardCategory(const PassengerTrainData& train) const;
    void ClearTrains();
    ListCategory* NewCategory();
    void CreateOrRefreshCard(const PassengerTrainData& train, bool alignCategories);
    void AlignOrHideCategoryHolders();
    void OnSelectTrainCard(const Game::Model::Identifiers::PassengerTrainReferenceId& reference, bool isAvailableToSend);
    // The availability flag is fixed when the handler is made, not when the card is tapped, so a
    // card that changes group needs a handler made for its new state.
    Card::PassengerTrainClicked CardClicked(bool isAvailableToSend);
    // Matches by train reference and uses no state of the step, hence static.
    static bool IsCardOf(const Card& card, const Game::Model::Identifiers::PassengerTrainReferenceId& reference);
    void OnTrainDespawned(const Game::Presentation::Trainyard::TrainyardPassengerTrainEvents::TrainDespawnedFromStationEvent& evt);
    void OnParkToDepot(const Game::Model::PassengerTrain::PassengerTrainModelEvents::PassengerTrainParkToDepotEvent& evt);
    void OnStatChanged(const Game::Model::PassengerTrain::PassengerTrainModelEvents::PassengerTrainStatChangedEvent& evt);
    // One switch for both directions. Init may be repeated with no Deinit between, so turning it
    // on twice must not leave a handler registered twice.
    void RegisterEvents(bool on);

    Engine::Ref<ListCategory> _holderAvailable;
    Engine::Ref<ListCategory> _holderMaintenance;
    Engine::Ref<ListCategory> _holderInUse;
    // Not owned; null until Init.
    IPassengersStationPopup* _passengersStationPopup = nullptr;
    Game::Model::Identifiers::JobId _jobId;
    std::shared_ptr<const ::Definitions::JobDefinition> _jobDefinition;
    std::int32_t _durabilityCost = 0;
    Engine::Ref<Card> _selectedTrainCard;
    std::map<PassengerTrainCardCategoryEnum, std::vector<Engine::Ref<Card>>> _cardsCache;
    // The order the categories entered the cache, which the popup's card animation follows.
    std::vector<PassengerTrainCardCategoryEnum> _cacheOrder;
    bool _registered = false;
};

} // namespace Game::Presentation::Popups
