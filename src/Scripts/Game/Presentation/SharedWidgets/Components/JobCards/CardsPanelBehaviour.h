#pragma once
// The horizontal strip of job cards the region map popups show for one location or a whole
// region, grouped into a region card, mega jobs, cargo, raw-material and passenger jobs. Each fill
// starts with a clean-up, so a fill rebuilds the strip from the models. Every card's dispatch
// action routes to the screen that serves it.
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Job/JobSessionData.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobSessionData.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Region/LocationCardBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/JobCards/MegaJobCardBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/JobCards/PanelAutomationCards.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/JobCards/PanelJobCards.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/ListCategoryBehaviour.h"

namespace Game::Presentation::SharedWidgets {

class CardsPanelBehaviour final
    : public Engine::Cloneable<CardsPanelBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>> {
public:
    using MegaJobData = Game::Model::MegaJob::LocomotiveMegaJobSessionData::LocomotiveMegaJobData;

    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> _cardParentLayout;
    Engine::Ref<Game::Presentation::Region::LocationCardBehaviour> _locationCard;
    Engine::Ref<CargoJobCardBehaviour> _cargoJobCardTemplate;
    Engine::Ref<MaterialJobCardBehaviour> _materialJobCardTemplate;
    Engine::Ref<PassengersJobCardBehaviour> _passengersJobCardTemplate;
    Engine::Ref<MegaJobCardBehaviour> _megaJobCardTemplate;
    // The automation line cards' templates; the fills place none.
    Engine::Ref<PassengersAutomatizationCardBehaviour> _passengersAutomationCardTemplate;
    Engine::Ref<MaterialAutomatizationCardBehaviour> _cargoAutomationCardTemplate;
    Engine::Ref<ListCategoryBehaviour> _locationCategory;
    Engine::Ref<ListCategoryBehaviour> _cargoJobsCategory;
    Engine::Ref<ListCategoryBehaviour> _rawMaterialJobsCategory;
    Engine::Ref<ListCategoryBehaviour> _passengerJobsCategory;
    Engine::Ref<ListCategoryBehaviour> _megaJobsCategory;
    Engine::Ref<Engine::UIRect> _scrollContent;

    CardsPanelBehaviour() = default;
    // A copy keeps the template's fields, not the cards.
    CardsPanelBehaviour(const CardsPanelBehaviour& other);
    CardsPanelBehaviour& operator=(const CardsPanelBehaviour&) = delete;

    // Location mode: every card starts selected; firstShow raises the claimed event per job.
    void Init(const Game::Model::Identifiers::LocationId& locationId, bool firstShow);
    // Region mode: the card at selectedItemIndex is selected and scrolled to; an index outside the
    // list selects nothing.
    void Init(const Game::Model::Identifiers::RegionId& regionId, int selectedItemIndex);
    void CleanUp();
    bool AreAnyJobsListed() const;
    std::vector<Engine::Ref<Engine::Transform>> GetSeparatorTransforms() const;

    void OnCardSelected(ICard& card);
    void OnJobCardClicked(const Game::Model::Job::JobData& jobData, bool showWarningMessage);
    void OnMegaJobTrainyardButtonClicked(const MegaJobData& megaJobData);
    void OnCargoAutomationCardClicked(const Game::Model::Identifiers::CargoAutomationLineId& lineId);
    void OnPassengerAutomationCardClicked(const Game::Model::Identifiers::PassengerAutomationLineId& lineId);

    // The cards placed and still alive, in placement order.
    std::vector<ICard*> Cards() const;

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "CardsPanelBehaviour"; }

protected:
    void Update() override;

private:
    // The cards of the mega jobs and jobs, each placed by its type; counts per category.
    struct Counts {
        int MegaJobs = 0;
        int Cargo = 0;
        int RawMaterial = 0;
        int Passenger = 0;
    };
    Counts PlaceCards(const std::vector<std::shared_ptr<MegaJobData>>& megaJobs,
                      const std::vector<Game::Model::Job::JobData>& jobs, bool locationMode, bool firstShow);
    static void LateAlign(const Engine::Ref<ListCategoryBehaviour>& category);
    static void SetActive(const Engine::Ref<ListCategoryBehaviour>& category, bool active);

    // Each an ICard; a card destroyed elsewhere reads as gone.
    std::vector<Engine::Ref<Engine::Component>> _cards;
};

} // namespace Game::Presentation::SharedWidgets
