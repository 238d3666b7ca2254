/*
 * Presents one train of a job's train step as a card and turns taps on it into calls back to the
 * hosting step. The shared base keeps the train data, the ids, the callbacks and the selection
 * flag, and each derived card adds its own widgets, click handlers and update function. Control
 * starts at the derived card's Init; after that a host can work through the base's virtual
 * functions, while card taps travel back through the stored std::function objects. Cards are
 * cloned from a template: copying and RemapReferences give a clone its widget references, and Init
 * gives it its state.
 */
#pragma once
// The cards of the train steps: one card per locomotive (cargo dispatch) or per passenger train
// (passenger station), of one of three kinds: available (can take the job now), in maintenance
// (durability below the job's cost) and in use (on a trip). Exactly one of the locomotive and the
// passenger train is set on a card; every operation has a branch for each.
//
// A card refreshes its live values once a second from Init until it is destroyed. While selected
// it ignores its own tap, and its buttons stay disabled until the train builder reports the
// train's assets loaded.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Animations/UXLibAnimations.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveSessionData.h"
#include "Scripts/Game/Model/PassengerStation/PassengerStationEvents.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainSessionData.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/TrainBuilder/TrainBuilderEvents.h"
#include "Scripts/Game/Presentation/TrainCardOperations.h"
#include "System/DateTime.h"

namespace Game::Presentation::TrainAI {
// A forward declaration is enough here because the in-use card holds only a pointer to the
// station; code that calls the station needs the full definition.
class ITrainyardStation;
}

namespace Game::Presentation::SharedWidgets {

// The UI rects of one card as the hosting step's animation graph reads them. The animation link is
// the step's, lent in Init: the step owns its cards (they are its children) and outlives them.
class JobTrainCardAnimBehaviour {
public:
    // Each rect reference below has to be covered by RemapReferences. A copied reference still
    // names the template's rect, so one left out would make a clone animate the wrong object.
    Engine::Ref<Engine::UIRect> _mainHolder;
    Engine::Ref<Engine::UIRect> _contentTopHolder;
    Engine::Ref<Engine::UIRect> _contentMiddleHolder;
    Engine::Ref<Engine::UIRect> _buttonsHolder;
    Engine::Ref<Engine::UIRect> _infoSelectedHolder;
    Engine::Ref<Engine::UIRect> _trainImageRT;
    // A plain value handed to the graph beside the rects. Copying alone carries it to a clone, so
    // RemapReferences has no work for it; the same holds for _isTooltip.
    bool _isMaterialAndFuelCostSelected = false;
    Engine::Ref<Engine::UIRect> _materialAndFuelCostHolder;
    bool _isTooltip = false;
    Engine::Ref<Engine::UIRect> _tooltipHolder;

    // Has to run before the first Play that should have an effect. Passing null is allowed and
    // turns Play into a no-op again.
    void Initialize(Quarrowe::Common::UxLibrary::UXLibAnimations* animationComponent) {
        _animations = animationComponent;
    }
    bool HasAnimations() const noexcept { return _animations != nullptr; }
    // Sets the rects and flags as attributes, then plays the event without stopping running
    // animations; nothing without a link.
    void Play(const std::string& animEventName);
    bool IsPlaying() const;
    Engine::UIRect* MainHolder() const { return _mainHolder.Get(); }

    // Not a virtual override: this class is a plain member of the card and no component itself, so
    // the card's own RemapReferences has to forward the map to it.
    void RemapReferences(const Engine::ReferenceMap& map);

private:
    // Borrowed and not deleted here. Being a raw pointer and not an Engine::Ref, it is outside
    // reference remapping, so a clone gets its proper link from Initialize.
    Quarrowe::Common::UxLibrary::UXLibAnimations* _animations = nullptr;
};

// Holds what the three card kinds share and lets a host drive them through one type. Init is not
// virtual: each derived card declares an Init with a different parameter list that hides this one,
// so a call through a base reference would set up the shared part only.
class BaseJobTrainCardBehaviour
    : public Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext> {
public:
    using LocomotiveData = Game::Model::Locomotive::LocomotiveSessionData::LocomotiveData;
    using PassengerTrainData = Game::Model::PassengerTrain::PassengerTrainSessionData::PassengerTrainData;
    using LocomotiveClicked = std::function<void(const Game::Model::Identifiers::LocomotiveReferenceId&)>;
    using PassengerTrainClicked = std::function<void(const Game::Model::Identifiers::PassengerTrainReferenceId&)>;
    using EditWagonsClicked = std::function<void(const LocomotiveData&, std::optional<std::int32_t>)>;

    Engine::Ref<Engine::TextComponent> _trainName;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _fuel;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _material;
    Engine::Ref<Engine::Image> _trainImage;
    Engine::Ref<Engine::Button> _cardButton;
    JobTrainCardAnimBehaviour _animationBehaviour;

    // Does work only in the maintenance card; the available and in-use cards override it with an
    // empty body, so calling it does not force their values to update.
    virtual void Refresh() = 0;
    // Select and Deselect are not pure because only the available card extends them; the
    // maintenance and in-use cards run these base versions as they are.
    virtual void Select(const std::string& eventNameSelected);
    virtual void Deselect();
    // The argument is the number of advanced wagons, not a finished capacity figure; each card
    // kind works out for itself what to show.
    virtual void SetCapacityAmount(std::int32_t advancedWagonsCount) = 0;
    // Lets code that knows only the base reach buttons that a derived class holds. Only the
    // available card acts on it; the other two have empty bodies, so their buttons do not follow
    // this call.
    virtual void SetButtonsInteractable(bool interactable) = 0;

    // The callbacks are taken by value so that they can be moved into the members. An empty
    // std::function is accepted by the type, but calling one throws std::bad_function_call.
    void Init(const std::optional<LocomotiveData>& paramLocomotiveData,
              const std::optional<PassengerTrainData>& paramPassengerTrainData, LocomotiveClicked onLocomotiveCardClicked,
              PassengerTrainClicked onPassengerTrainCardClicked, const Game::Model::Identifiers::JobId& jobId,
              const Game::Model::Identifiers::WagonCategoryId& wagonCategoryId,
              Quarrowe::Common::UxLibrary::UXLibAnimations* animationComponent);
    void SetFuelCost(const Game::Model::Identifiers::JobId& jobId);
    // A locomotive card reports a LocomotiveReferenceId and a passenger-train card a
    // PassengerTrainReferenceId, each through its own callback.
    void OnCardClicked();
    // None for a passenger-train card.
    std::optional<Game::Model::Identifiers::LocomotiveReferenceId> GetLocomotiveReferenceId() const;
    // None for a locomotive card. Check for a value before comparing: two empty optionals compare
    // equal, so searching with an empty id would match the first locomotive card instead of
    // finding nothing.
    std::optional<Game::Model::Identifiers::PassengerTrainReferenceId> GetPassengerTrainReferenceId() const;
    bool IsAnimationPlaying() const { return _animationBehaviour.IsPlaying(); }
    Engine::UIRect* MainHolder() const { return _animationBehaviour.MainHolder(); }

    bool IsSelected() const noexcept { return _isSelected; }
    // Refers to the card's own member, so the reference must not outlive the card. It is empty on
    // a passenger-train card; test it before dereferencing.
    const std::optional<LocomotiveData>& Locomotive() const noexcept { return _locomotiveData; }
    const std::optional<PassengerTrainData>& PassengerTrain() const noexcept { return _passengerTrainData; }
    const Game::Model::Identifiers::JobId& JobId() const noexcept { return _jobId; }
    const LocomotiveClicked& OnLocomotiveCardClicked() const noexcept { return _onLocomotiveCardClicked; }

    // A derived override has to run this one too, because the base's references and those inside
    // _animationBehaviour are not part of its own fields.
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    BaseJobTrainCardBehaviour() = default;
    // A copy keeps the template's fields, not the state.
    BaseJobTrainCardBehaviour(const BaseJobTrainCardBehaviour& other);
    // Rules out overwriting a live card with another one; the implicit assignment of the derived
    // cards is deleted along with it. Copying is left to the constructor that cloning uses.
    BaseJobTrainCardBehaviour& operator=(const BaseJobTrainCardBehaviour&) = delete;

    // Derived cards run this first in their own.
    void OnDestroy() override;

    // These helpers are static and receive their target, so derived cards can use them on their
    // own widgets as well as on the base's.
    static void SetText(Quarrowe::Common::UxLibrary::UXLibBasicComponent* component, const std::string& text);
    static void AlignLayout(Quarrowe::Common::UxLibrary::UXLibBasicComponent* component);
    // The material's icon into the component's image (nothing without an asset manager).
    static void LoadMaterialSprite(Quarrowe::Common::UxLibrary::UXLibBasicComponent* component,
                                   const Game::Model::Identifiers::MaterialId& materialId);
    static void LoadUISprite(Engine::Image* image, const std::string& spriteId);
    static PresentationServices& Services();

    Game::Model::Identifiers::WagonCategoryId _wagonCategoryId;
    LocomotiveClicked _onLocomotiveCardClicked;
    std::optional<LocomotiveData> _locomotiveData;
    PassengerTrainClicked _onPassengerTrainCardClicked;
    std::optional<PassengerTrainData> _passengerTrainData;
    // Starts false, so a new card accepts its first tap.
    bool _isSelected = false;
    Game::Model::Identifiers::JobId _jobId;

private:
    void OnTrainAssetsLoaded(const Game::Presentation::TrainBuilder::TrainBuilderEvents::OnTrainAssetsLoaded& evt);
};

// The kind that can start a trip, so it alone carries send and edit callbacks and the tooltips.
// Wagon editing is for locomotives: EditWagonsClicked takes LocomotiveData and has no
// passenger-train counterpart.
class JobTrainAvailableCardBehaviour final
    : public Engine::Cloneable<JobTrainAvailableCardBehaviour, BaseJobTrainCardBehaviour> {
public:
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _wagonsDefault;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _wagonsAdvanced;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _durabilityStatus;
    Engine::Ref<Engine::Button> _editWagonButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _sendButton;
    // Each tooltip has a scene object and a separate component. Remap both together, or a clone
    // could show one tooltip while writing into another.
    Engine::Ref<Engine::SceneObject> _trainCapacityTooltip;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _trainCapacityTooltipComponent;
    Engine::Ref<Engine::SceneObject> _notEnoughMaterialTooltip;
    Engine::Ref<Engine::TextComponent> _notEnoughMaterialHeaderText;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _notEnoughMaterialTooltipComponent;

    JobTrainAvailableCardBehaviour() = default;
    // Follows the base's rule for copies. A new reference field needs a place both here and in
    // RemapReferences, while callbacks, tooltip flags and the wagon count wait for Init.
    JobTrainAvailableCardBehaviour(const JobTrainAvailableCardBehaviour& other);

    // The card-tap and send callbacks of a train type share one C++ type, so swapping them
    // compiles and would make a tap on the card send the train. The order also differs from the
    // base Init, where the tap callbacks come before the job id.
    void Init(const std::optional<LocomotiveData>& paramLocomotiveData,
              const std::optional<PassengerTrainData>& paramPassengerTrainData,
              const Game::Model::Identifiers::JobId& jobId,
              const Game::Model::Identifiers::WagonCategoryId& wagonCategoryId, std::int32_t advancedWagonsCount,
              Quarrowe::Common::UxLibrary::UXLibAnimations* animationComponent, LocomotiveClicked onLocomotiveCardClicked,
              PassengerTrainClicked onPassTrainCardClicked, EditWagonsClicked onEditWagonConfirmClicked,
              LocomotiveClicked onLocomotiveSendClicked, PassengerTrainClicked onPassengerTrainSendClicked);

    void Refresh() override {}
    void Select(const std::string& eventNameSelected) override;
    void Deselect() override;
    void SetCapacityAmount(std::int32_t advancedWagonsCount) override;
    void SetButtonsInteractable(bool interactable) override;
    void OnSendClick(bool isEnabled);
    void OnEditWagonClick();
    // Not virtual and not declared in the base, so each card kind has to schedule its own version.
    // It must not be called once the card is destroyed, since it works on the card's members.
    void UpdateEverySec();

    std::int32_t AdvancedWagonsCount() const noexcept { return _advancedWagonsCount; }
    bool CapacityTooltipVisible() const noexcept { return _capacityTooltipVisible; }
    bool NotEnoughMaterialTooltipVisible() const noexcept { return _notEnoughMaterialTooltipVisible; }
    const LocomotiveClicked& OnLocomotiveSendClicked() const noexcept { return _onLocomotiveSendClicked; }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "JobTrainAvailableCardBehaviour"; }

protected:
    void OnDestroy() override;

private:
    // Only the locomotive path takes a wagon count; SetPassengerTrainCapacity has no parameter, so
    // a count of 3 given to SetCapacityAmount cannot reach it as an argument.
    void SetLocomotiveCapacity(std::int32_t advancedWagonsCount);
    void SetPassengerTrainCapacity();
    void SetTooltipVisibility();
    void OnPassengerChanged(const Game::Model::PassengerStation::PassengerStationEvents::PassengerChangedEvent& evt);

    LocomotiveClicked _onLocomotiveSendClicked;
    PassengerTrainClicked _onPassengerTrainSendClicked;
    EditWagonsClicked _onEditWagonConfirmClicked;
    // Kept beside the scene objects so that the tooltip state can be read through the accessors
    // without asking the scene.
    bool _capacityTooltipVisible = false;
    bool _notEnoughMaterialTooltipVisible = false;
    std::int32_t _advancedWagonsCount = 0;
};

class JobTrainInMaintenanceCardBehaviour final
    : public Engine::Cloneable<JobTrainInMaintenanceCardBehaviour, BaseJobTrainCardBehaviour> {
public:
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _inMaintenanceDurabilityStatus;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _inMaintenanceSelectedTimer;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _fixButton;

    JobTrainInMaintenanceCardBehaviour() = default;
    JobTrainInMaintenanceCardBehaviour(const JobTrainInMaintenanceCardBehaviour& other);

    // The durability cost is passed in because the train's own data does not say how much this job
    // needs. With a cost of 40 and a durability of 25, the train is 15 short and belongs on this
    // card.
    void Init(const std::optional<LocomotiveData>& paramLocomotiveData,
              const std::optional<PassengerTrainData>& passengerTrainData,
              const Game::Model::Identifiers::JobId& jobId,
              const Game::Model::Identifiers::WagonCategoryId& wagonCategoryId, std::int32_t advancedWagonsCount,
              Quarrowe::Common::UxLibrary::UXLibAnimations* animationComponent, LocomotiveClicked onLocomotiveCardClicked,
              PassengerTrainClicked onPassengerTrainCardClicked, std::int32_t durabilityCost);

    void Refresh() override;
    void SetCapacityAmount(std::int32_t advancedWagonsCount) override;
    void SetButtonsInteractable(bool) override {}
    void OnClickFix(bool isEnabled);
    void UpdateEverySec();

    System::DateTime TimeInMaintenance() const noexcept { return _timeInMaintenance; }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "JobTrainInMaintenanceCardBehaviour"; }

protected:
    void OnDestroy() override;

private:
    // Returns nothing and leaves its result in _timeInMaintenance, so it has to run before
    // TimeInMaintenance() is read; that accessor only hands back the stored value.
    void ComputeTimeInMaintenance();

    System::DateTime _timeInMaintenance;
    std::int32_t _durabilityCost = 0;
};

// The second base lies outside the Cloneable chain. The copy constructor has to name it
// explicitly, or a clone would get it default-constructed, and any references in it need remapping
// as well.
class JobTrainInUseCardBehaviour final
    : public Engine::Cloneable<JobTrainInUseCardBehaviour, BaseJobTrainCardBehaviour>,
      public TrainStateNameFieldsWithUnload {
public:
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _viewTrainButton;
    // Its first sub-component holds the price text.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _speedUpButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _timer;
    Engine::Ref<Engine::UIRect> _inUseIndicatorsHolder;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _trainStateManager;

    JobTrainInUseCardBehaviour() = default;
    JobTrainInUseCardBehaviour(const JobTrainInUseCardBehaviour& other);

    // The host supplies callbacks for card taps only. Speeding up and viewing the train have none,
    // so those clicks are handled by the card's own methods.
    void Init(const std::optional<LocomotiveData>& locomotiveData,
              const std::optional<PassengerTrainData>& passengerTrainData,
              const Game::Model::Identifiers::JobId& jobId,
              const Game::Model::Identifiers::WagonCategoryId& wagonCategoryId, std::int32_t advancedWagonsCount,
              Quarrowe::Common::UxLibrary::UXLibAnimations* animationComponent, LocomotiveClicked onLocomotiveCardClicked,
              PassengerTrainClicked onPassengerTrainCardClicked);

    void Refresh() override {}
    void SetCapacityAmount(std::int32_t advancedWagonsCount) override;
    void SetButtonsInteractable(bool) override {}
    void OnClickSpeedUp(bool isEnabled);
    void OnClickViewTrain(bool isEnabled);
    void UpdateEverySec();

    Engine::UIRect* InUseIndicatorsRT() const { return _inUseIndicatorsHolder.Get(); }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "JobTrainInUseCardBehaviour"; }

protected:
    void OnDestroy() override;

private:
    // Takes finished text, so the caller formats the price. It relies on the speed-up button
    // having at least one sub-component.
    void SetSpeedUpPrice(const std::string& text);

    // The trainyard manager's station; none outside the trainyard.
    TrainAI::ITrainyardStation* _trainyardStation = nullptr;
};

// The card the cargo train step shows instead of trains at an event location where no train
// qualifies: a tap opens the event's pass.
class EventShopCardBehaviour final : public Engine::Cloneable<EventShopCardBehaviour> {
public:
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _eventShopButton;

    EventShopCardBehaviour() = default;
    // Copies the button reference but not _eventRunId, which a clone starts with
    // default-constructed.
    EventShopCardBehaviour(const EventShopCardBehaviour& other)
        : Engine::Cloneable<EventShopCardBehaviour>(other), _eventShopButton(other._eventShopButton) {}

    // Has to come before a tap can open the right pass: OpenEventPass takes no argument, and
    // _eventRunId is the only id the card keeps.
    void Init(const Game::Model::Identifiers::EventRunId& eventRunId);
    void OpenEventPass();
    const Game::Model::Identifiers::EventRunId& EventRunId() const noexcept { return _eventRunId; }

    // The copied reference still names the template's button; the map replaces it with the clone's
    // own.
    void RemapReferences(const Engine::ReferenceMap& map) override { map(_eventShopButton); }
    std::string TypeName() const override { return "EventShopCardBehaviour"; }

protected:
    void OnDestroy() override;

private:
    Game::Model::Identifiers::EventRunId _eventRunId;
};

} // namespace Game::Presentation::SharedWidgets
