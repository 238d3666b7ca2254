#pragma once
// The dispatch screen's job step: a scrolling row of job cards grouped into cargo, raw material
// and one group per running live event, with reminder cards for regions that have locations to
// unlock at the front. The filter button changes only the order of the groups. A tapped card hands
// its job to the screen.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/UI/ScrollRect.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibClickFilterManager.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Scripts/Game/Model/Job/JobModelEvents.h"
#include "Scripts/Game/Model/Job/JobSessionData.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/JobCards/PanelJobCards.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/ListCategoryBehaviour.h"

namespace Definitions {
class EventRunDefinition;
}

namespace Game::Presentation::Popups {

struct JobSelectionFilterType {
    JobSelectionFilterType() = delete;
    static constexpr std::string_view FILTER_ITEM_ID_DEFAULT = "default";
    static constexpr std::string_view FILTER_ITEM_ID_STORY = "story";
    static constexpr std::string_view FILTER_ITEM_ID_EVENT = "event";
    static constexpr std::string_view FILTER_ITEM_ID_MATERIAL = "materials";
};

class JobSelectionBehaviour final
    : public Engine::Cloneable<JobSelectionBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>> {
public:
    using OnJobSelected = std::function<void(const Game::Model::Job::JobData&, bool)>;
    using ListCategory = Game::Presentation::SharedWidgets::ListCategoryBehaviour;

    // Set on the template.
    Engine::Ref<Game::Presentation::SharedWidgets::MapJobsReminderCardBehaviour> _mapJobsReminderCardTemplate;
    Engine::Ref<Game::Presentation::SharedWidgets::CargoJobCardBehaviour> _cargoJobCardTemplate;
    Engine::Ref<Game::Presentation::SharedWidgets::MaterialJobCardBehaviour> _materialJobCardTemplate;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> _jobCardContent;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _filterButton;
    Engine::Ref<Engine::ScrollRect> _scrollRect;
    Engine::Ref<ListCategory> _cargoHolder;
    Engine::Ref<ListCategory> _rawMaterialHolder;
    // Their number is the template's.
    std::vector<Engine::Ref<ListCategory>> _eventJobHolder;

    JobSelectionBehaviour() = default;
    // A copy takes the template's fields, not the state.
    JobSelectionBehaviour(const JobSelectionBehaviour& other);
    JobSelectionBehaviour& operator=(const JobSelectionBehaviour&) = delete;

    // selectedFilterItemId none keeps the filter chosen last ("default" at the first opening).
    void Init(OnJobSelected onJobSelected, const std::optional<std::string>& selectedFilterItemId);
    // The separators of the active event groups in list order, then the cargo and raw-material ones.
    std::vector<Engine::Ref<Engine::Transform>> GetSeparatorTransforms() const;
    void Deinit();

    void OnClickFilterButton(const std::string& filterItemId);
    const std::optional<std::string>& SelectedFilterItemId() const noexcept { return _selectedFilterItemId; }
    const std::vector<Engine::Ref<Game::Presentation::SharedWidgets::MapJobsReminderCardBehaviour>>& MapJobsReminders()
        const noexcept {
        return _mapJobsReminders;
    }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "JobSelectionBehaviour"; }

protected:
    void Update() override;

private:
    void InitializeFilter(const std::string& selectedFilterItemId);
    void Refresh();
    void ClearCards();
    void OnJobsChanged(const Game::Model::Job::JobModelEvents::JobsChangedEvent& evt);
    // The event group of the run (given to it when none has it yet), counted; null when all are taken.
    Engine::UIRect* SetEventCategory(const ::Definitions::EventRunDefinition& eventRunDefinition);
    std::vector<Game::Model::Job::JobData> SortListDefault(std::vector<Game::Model::Job::JobData> jobs) const;
    void OrderGroups(const std::string& filter);

    std::map<std::string, int> _eventHolderCounters;
    OnJobSelected _onJobSelected;
    std::unique_ptr<Quarrowe::Common::UxLibrary::UXLibClickFilterManager<std::string>> _filter;
    std::optional<std::string> _selectedFilterItemId;
    std::vector<Engine::Ref<Game::Presentation::SharedWidgets::MapJobsReminderCardBehaviour>> _mapJobsReminders;
};

} // namespace Game::Presentation::Popups
