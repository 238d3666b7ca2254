#pragma once
// The job cards of the jobs panel, the dispatch job step and the passenger job step: one job each
// (cargo, raw material, passenger), showing where it goes, what it needs, how far it has come and
// what it pays. The action button dispatches; the body tap asks the owner to select the card (when
// the owner gave a selection callback) or dispatches. The map reminder card flies to a region
// with locations still to unlock.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/Layouts/BaseUXLibLayout.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Job/JobSessionData.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Definitions {
class RegionDefinition;
}

namespace Game::Presentation::SharedWidgets {

class EraBadgeBehaviour;
class RequirementItemBehaviour;

// A card of the jobs panel that its owner selects and deselects.
class ICard {
public:
    virtual ~ICard() = default;
    virtual void Select() = 0;
    virtual void Deselect() = 0;
    virtual void SelectImmediately() = 0;
    virtual void DeselectImmediately() = 0;
};

// Runs a copy of a card's click callback with its data (the callback may replace the card's own).
template <class TData>
void ClickCardData(const std::function<void(const TData&, bool)>& onClick, const TData& data) {
    if (!onClick) return;
    const auto callback = onClick;
    callback(data, true);
}

// A selectable card's tap: a card with an action button asks to be selected, unless it is; one
// without clicks its data.
template <class TData>
void TapSelectableCard(ICard& card, bool usesActionButton, bool isSelected, const std::function<void(ICard&)>& onSelect,
                       const std::function<void(const TData&, bool)>& onClick, const TData& data) {
    if (usesActionButton) {
        if (isSelected || !onSelect) return;
        const auto callback = onSelect;
        callback(card);
        return;
    }
    ClickCardData(onClick, data);
}

// What the three job cards share: the selection look, the era-or-event look, the job and the two
// callbacks.
class JobCardBehaviour : public Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>,
                         public ICard {
public:
    // The dispatch action: the job, and whether a refusal may be shown.
    using ClickCallback = std::function<void(const Game::Model::Job::JobData&, bool)>;
    using SelectCallback = std::function<void(ICard&)>;

    Engine::Ref<Engine::Button> _cardButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _actionButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _selectionStateManager;
    std::string _selectedState = "Selected";
    std::string _deselectedState = "Deselected";
    std::string _selectedImmediatelyState = "SelectedImmediately";
    std::string _deselectedImmediatelyState = "DeselectedImmediately";
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _typeStateManager;
    std::string _eraState;
    std::string _eventState;

    virtual void Init(const Game::Model::Job::JobData& jobData, ClickCallback onClickCallback, bool isUsedActionButton,
                      SelectCallback onActionButtonClickCallback) = 0;

    void Select() override { ChangeSelectionState(_selectedState); }
    void Deselect() override { ChangeSelectionState(_deselectedState); }
    void SelectImmediately() override { ChangeSelectionState(_selectedImmediatelyState); }
    void DeselectImmediately() override { ChangeSelectionState(_deselectedImmediatelyState); }

    // A tap on the body: asks the owner to select a card that is not selected, or dispatches when
    // the owner gave no selection callback.
    void OnClickCard();
    // The action button: dispatches whatever the selection.
    void OnClickAction(bool isEnabled);

    const Game::Model::Job::JobData& JobCardData() const noexcept { return _jobData; }
    const std::string& SelectionState() const noexcept { return _selectionState; }
    // Whether a body tap reaches a callback.
    bool IsClickable() const noexcept {
        return _isUsedActionButton ? static_cast<bool>(_onActionButtonClickCallback) : static_cast<bool>(_onClickCallback);
    }
    const std::string& TypeState() const noexcept { return _typeState; }

    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    JobCardBehaviour() = default;
    // A copy keeps the template's fields, not the job or the callbacks.
    JobCardBehaviour(const JobCardBehaviour& other);
    JobCardBehaviour& operator=(const JobCardBehaviour&) = delete;

    void OnDestroy() override;

    void Store(const Game::Model::Job::JobData& jobData, ClickCallback onClickCallback, bool isUsedActionButton,
               SelectCallback onActionButtonClickCallback);
    void WireCardButton();
    void WireActionButton();
    void ChangeSelectionState(const std::string& state);
    // The event look with the run's event sprite in the image, else the era look with the era of
    // the location's region on the badge. True with an event run.
    bool SetEventOrEra(Engine::Image* eventImage, EraBadgeBehaviour* eraBadge);
    void ChangeTypeState(const std::string& state);
    // The job's place in its line ("level/count" in the given format); empty for a job outside a line.
    std::string JobLineProgress(bool grouped) const;
    // Fills the reward items from the template; the developer label reads "VISUAL" for a visual upgrade.
    void FillRewards(Quarrowe::Common::UxLibrary::UXLibBasicComponent* rewardTemplate, Engine::Transform* content,
                     Engine::TextComponent* debugText);
    void ForceComplete(bool isEnabled);
    static PresentationServices& Services();
    static std::string Translate(std::string_view key);
    static void LoadSprite(Engine::Image* image, const std::string& spriteId);
    static void LoadMaterialSprite(Engine::Image* image, const Game::Model::Identifiers::MaterialId& materialId);

    Game::Model::Job::JobData _jobData;
    ClickCallback _onClickCallback;
    SelectCallback _onActionButtonClickCallback;
    bool _isUsedActionButton = false;
    std::string _selectionState;
    std::string _typeState;
};

class CargoJobCardBehaviour final : public Engine::Cloneable<CargoJobCardBehaviour, JobCardBehaviour> {
public:
    Engine::Ref<Engine::TextComponent> _locationNameText;
    Engine::Ref<Engine::TextComponent> _jobLineText;
    Engine::Ref<Engine::TextComponent> _jobLineProgressText;
    Engine::Ref<Engine::TextComponent> _enRouteText;
    Engine::Ref<EraBadgeBehaviour> _eraBadge;
    Engine::Ref<Engine::Image> _eventImage;
    Engine::Ref<Engine::SceneObject> _trainRequirementHolder;
    Engine::Ref<Engine::Image> _trainRequirementImage;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar> _progressBar;
    Engine::Ref<RequirementItemBehaviour> _requiredMaterial;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _warehouseStatus;
    Engine::Ref<Engine::TextComponent> DEBUG_Text;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> DEBUG_ForceCompleteButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _rewardTemplate;
    Engine::Ref<Engine::Transform> _rewardContent;
    Engine::Ref<Quarrowe::Common::UxLibrary::BaseUXLibLayout> _layoutRewards;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _jobProgressionStateManager;
    std::string _defaultProgressState = "Default";
    std::string _enRouteProgressState = "EnRoute";

    CargoJobCardBehaviour() {
        _eraState = "Era";
        _eventState = "Event";
    }
    CargoJobCardBehaviour(const CargoJobCardBehaviour& other);

    void Init(const Game::Model::Job::JobData& jobData, ClickCallback onClickCallback, bool isUsedActionButton,
              SelectCallback onActionButtonClickCallback) override;
    const std::string& ProgressState() const noexcept { return _progressState; }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "CargoJobCardBehaviour"; }

protected:
    void OnDestroy() override;

private:
    std::string _progressState;
};

class MaterialJobCardBehaviour final : public Engine::Cloneable<MaterialJobCardBehaviour, JobCardBehaviour> {
public:
    Engine::Ref<Engine::Image> _materialImage;
    Engine::Ref<Engine::Image> _eraEventImage;
    Engine::Ref<EraBadgeBehaviour> _eraBadge;
    Engine::Ref<Engine::TextComponent> _locationNameText;
    Engine::Ref<Engine::TextComponent> _materialNameText;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _warehouseStatus;

    MaterialJobCardBehaviour() = default;
    MaterialJobCardBehaviour(const MaterialJobCardBehaviour& other);

    void Init(const Game::Model::Job::JobData& jobData, ClickCallback onClickCallback, bool isUsedActionButton,
              SelectCallback onActionButtonClickCallback) override;
    const Game::Model::Job::JobData& LocationJobData() const noexcept { return _jobData; }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "MaterialJobCardBehaviour"; }
};

class PassengersJobCardBehaviour final : public Engine::Cloneable<PassengersJobCardBehaviour, JobCardBehaviour> {
public:
    Engine::Ref<Engine::Image> _destinationImage;
    Engine::Ref<Engine::TextComponent> _locationNameText;
    Engine::Ref<Engine::Image> _eventImage;
    Engine::Ref<EraBadgeBehaviour> _eraBadge;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar> _progressBar;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _rewardItem;
    Engine::Ref<Quarrowe::Common::UxLibrary::BaseUXLibLayout> _rewardLayout;
    Engine::Ref<Engine::Transform> _rewardHolder;
    Engine::Ref<Engine::TextComponent> _progressAmount;
    Engine::Ref<Engine::TextComponent> _destinationName;
    Engine::Ref<Engine::TextComponent> DEBUG_Text;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> DEBUG_ForceCompleteButton;

    PassengersJobCardBehaviour() {
        _eraState = "Era";
        _eventState = "Event";
    }
    PassengersJobCardBehaviour(const PassengersJobCardBehaviour& other);

    void Init(const Game::Model::Job::JobData& jobData, ClickCallback onClickCallback, bool isUsedActionButton,
              SelectCallback onActionButtonClickCallback) override;

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "PassengersJobCardBehaviour"; }

protected:
    void OnDestroy() override;
};

class MapJobsReminderCardBehaviour final
    : public Engine::Cloneable<MapJobsReminderCardBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>> {
public:
    Engine::Ref<Engine::Button> _cardButton;
    Engine::Ref<Engine::TextComponent> _infoText;
    Engine::Ref<Engine::TextComponent> _locationNameText;
    Engine::Ref<EraBadgeBehaviour> _eraBadge;
    Engine::Ref<Engine::Image> _eventImage;

    MapJobsReminderCardBehaviour() = default;
    MapJobsReminderCardBehaviour(const MapJobsReminderCardBehaviour& other);

    void Init(const Game::Model::Identifiers::RegionId& regionId, std::int32_t locationsCount);
    // Flies to the region when it has graphics.
    void OnCardClicked();
    Game::Model::Identifiers::RegionId RegionId() const;

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "MapJobsReminderCardBehaviour"; }

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<const ::Definitions::RegionDefinition> _regionDefinition;
};

} // namespace Game::Presentation::SharedWidgets
