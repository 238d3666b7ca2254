#pragma once
// The dispatch screen's train step: the player's locomotives that may serve the chosen job, as a
// scrolling row of cards in three blocks (available, in maintenance, in use) and a block for the
// mega jobs, 20 locomotives a page with a show-more button. A locomotive has at most one card, in
// the block of its current category; locomotive events move cards between blocks without sorting.
// Picking an available card shows the locomotive in the train builder and reports it to the screen.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Animations/UXLibAnimations.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Scripts/Definitions/EventRunDefinition.h"
#include "Scripts/Definitions/JobDefinition.h"
#include "Scripts/Definitions/LocationDefinition.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModelEvents.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveSessionData.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Popups/DispatchTrain/InfoMegaJobCardBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/JobCards/JobTrainCards.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/ListCategoryBehaviour.h"

namespace Game::Presentation::Popups {

class IDispatchTrainPopup;
class JobCargoDetailBehaviour;
class JobMaterialDetailBehaviour;
class TrainRequirementBadgeBehaviour;

class JobTrainSelectionBehaviour final
    : public Engine::Cloneable<JobTrainSelectionBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>> {
public:
    using LocomotiveData = Game::Model::Locomotive::LocomotiveSessionData::LocomotiveData;
    using Card = Game::Presentation::SharedWidgets::BaseJobTrainCardBehaviour;
    using ListCategory = Game::Presentation::SharedWidgets::ListCategoryBehaviour;

    enum class JobTrainCardCategoryEnum : int { available = 0, maintenance = 1, use = 2 };

    // The screen's callbacks.
    struct Callbacks {
        std::function<void(const LocomotiveData&)> OnLocomotiveSelected;
        std::function<void(const LocomotiveData&, std::optional<std::int32_t>)> OnEditWagonsClicked;
        std::function<void(const Game::Model::Identifiers::LocomotiveReferenceId&)> OnSendClicked;
        std::function<void()> OnBackClicked;
    };

    static constexpr const char* SelectCardEvent = "OnPlaySelectCard";
    static constexpr const char* InUseIndicatorsAttribute = "jobInUseCardIndicators";
    static constexpr const char* PlayInUseIndicatorsEvent = "OnPlayInUseIndicators";

    // Set on the template (the first four are the base's).
    Quarrowe::Common::UxLibrary::UXLibAnimations _jobCardAnimations;
    Quarrowe::Common::UxLibrary::UXLibAnimations _jobInUseCardAnimations;
    Engine::Ref<Game::Presentation::SharedWidgets::JobTrainAvailableCardBehaviour> _jobTrainAvailableCardTemplate;
    Engine::Ref<Game::Presentation::SharedWidgets::JobTrainInUseCardBehaviour> _jobTrainInUseCardTemplate;
    Engine::Ref<Game::Presentation::SharedWidgets::JobTrainInMaintenanceCardBehaviour> _jobTrainInMaintenanceCardTemplate;
    Engine::Ref<InfoMegaJobCardBehaviour> _megaJobCardTemplate;
    Engine::Ref<ListCategory> _jobTrainCategoryTemplate;
    Engine::Ref<TrainRequirementBadgeBehaviour> _trainRequirementBadgeTemplate;
    Engine::Ref<Game::Presentation::SharedWidgets::EventShopCardBehaviour> _eventShopCardTemplate;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> _jobTrainContent;
    Engine::Ref<JobCargoDetailBehaviour> _jobCargoDetail;
    Engine::Ref<Engine::SceneObject> _cargoInfoButton;
    Engine::Ref<JobMaterialDetailBehaviour> _jobMaterialDetail;
    Engine::Ref<Engine::SceneObject> _materialInfoButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _backButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _showMoreButtonTemplate;
    Engine::Ref<Engine::ScrollRect> _scrollRect;
    Engine::Ref<Engine::Image> _eventImage;
    // The state the step shows for an era job and for an event job.
    std::string _eraState;
    std::string _eventState;

    JobTrainSelectionBehaviour() = default;
    // A copy takes the template's fields, not the state.
    JobTrainSelectionBehaviour(const JobTrainSelectionBehaviour& other);
    JobTrainSelectionBehaviour& operator=(const JobTrainSelectionBehaviour&) = delete;

    void Init(const Game::Model::Identifiers::WagonCategoryId& wagonCategoryId,
              const std::optional<LocomotiveData>& selectedLocomotiveData, const Game::Model::Identifiers::JobId& jobId,
              IDispatchTrainPopup* dispatchTrainPopup, bool forceRefreshTrainList, Callbacks callbacks);
    // Separators of the active blocks: available, maintenance, in use, mega jobs.
    std::vector<Engine::Ref<Engine::Transform>> GetSeparatorTransforms() const;
    void Deinit();

    // What the step shows now.
    const std::map<JobTrainCardCategoryEnum, std::vector<Engine::Ref<Card>>>& CardsCache() const noexcept {
        return _cardsCache;
    }
    Card* SelectedTrainCard() const { return _selectedTrainCard.Get(); }
    // The cards of the running mega jobs; none before the first build and after Deinit.
    const std::vector<Engine::Ref<InfoMegaJobCardBehaviour>>& MegaJobCards() const noexcept { return _megaJobCards; }
    InfoMegaJobCardBehaviour* SelectedMegaJobCard() const { return _selectedMegaJobCard.Get(); }
    ListCategory* MegaJobsHolder() const { return _holderMegaJobs.Get(); }
    Quarrowe::Common::UxLibrary::UXLibButton* ShowMoreButton() const { return _showMoreButton.Get(); }
    ListCategory* Holder(JobTrainCardCategoryEnum category) const;
    std::int32_t DurabilityCost() const noexcept { return _durabilityCost; }
    const std::string& CurrentState() const noexcept { return _currentState; }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "JobTrainSelectionBehaviour"; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ClearTrains();
    void BuildList();
    void CreateOrRefreshCard(const LocomotiveData& locomotive, bool realign);
    JobTrainCardCategoryEnum CategoryOf(const LocomotiveData& locomotive) const;
    void AlignOrHideCategories();
    void BuildMegaJobCards();
    void ClearMegaJobCards();
    // Every mega-job card after the given one keeps its place, then follows the right edge while
    // the given card changes width.
    void SetupCardsForAnimation(InfoMegaJobCardBehaviour& card);
    void OnMegaJobCardSelected(InfoMegaJobCardBehaviour& card);
    void RefreshWagonCapacity();
    void OnTrainCardSelected(const Game::Model::Identifiers::LocomotiveReferenceId& reference,
                             const LocomotiveData& locomotive, bool isAvailableToSend);
    // The card's click callback: the locomotive as the model holds it now (the card's copy when
    // the model no longer has it).
    Card::LocomotiveClicked CardClicked(const LocomotiveData& locomotive, bool isAvailableToSend);
    static bool IsCardOf(const Card& card, const Game::Model::Identifiers::LocomotiveReferenceId& reference);
    void OnShowMoreClicked(bool isEnabled);
    void OnBackClicked(bool isEnabled);
    void OnLocomotiveStatChanged(const Game::Model::Locomotive::LocomotiveModelEvents::LocomotiveStatChangedEvent& evt);
    void OnCargoTrainDisassemble(const Game::Model::Locomotive::LocomotiveModelEvents::CargoTrainDisassembleEvent& evt);
    void OnLocomotiveChanged(const Game::Model::Identifiers::LocomotiveReferenceId& reference);
    void PlayInUseIndicatorAnimations();
    void StopInUseIndicatorAnimations();
    std::vector<LocomotiveData> Candidates() const;
    ListCategory* NewCategory();

    Engine::Ref<ListCategory> _holderAvailable;
    Engine::Ref<ListCategory> _holderMaintenance;
    Engine::Ref<ListCategory> _holderInUse;
    Engine::Ref<ListCategory> _holderMegaJobs;
    Callbacks _callbacks;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _showMoreButton;
    std::int32_t _trainListLimitCounter = 0;
    IDispatchTrainPopup* _dispatchTrainPopup = nullptr;
    Engine::Ref<Card> _selectedTrainCard;
    Engine::Ref<InfoMegaJobCardBehaviour> _selectedMegaJobCard;
    std::vector<Engine::Ref<InfoMegaJobCardBehaviour>> _megaJobCards;
    Game::Model::Identifiers::JobId _jobId;
    Game::Model::Identifiers::WagonCategoryId _wagonCategoryId;
    std::optional<Game::Model::Identifiers::LocomotiveReferenceId> _locomotiveReferenceId;
    std::optional<LocomotiveData> _locomotiveData;
    const std::int32_t _TRAIN_LIST_LIMIT = 20;
    std::shared_ptr<const ::Definitions::JobDefinition> _jobDefinition;
    std::shared_ptr<const ::Definitions::LocationDefinition> _locationDefinition;
    std::shared_ptr<const ::Definitions::EventRunDefinition> _eventRunDefinition;
    std::int32_t _durabilityCost = 0;
    std::map<JobTrainCardCategoryEnum, std::vector<Engine::Ref<Card>>> _cardsCache;
    std::vector<Engine::Ref<Engine::UIRect>> jobInUseCardIndicators;
    std::string _currentState;
};

} // namespace Game::Presentation::Popups
