#pragma once
// One vehicle of the locomotive depot's list: an owned locomotive or passenger train with its
// boosted main stat and status marks, or an offered one with its price (or its era badge while the
// offer's era year is not reached). A tap takes the player to the depot screen on this vehicle,
// with the popup's whole list.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Ref.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModelEvents.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainModelEvents.h"
#include "Scripts/Game/Model/Player/PlayerEvents.h"
#include "Scripts/Game/Presentation/Popups/TrainPopupParameters.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/EraBadgeBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/GameNotificationBehaviour.h"

namespace Game::Presentation::UI::Popups {

class LocomotiveDepotCardBehaviour final
    : public Engine::Cloneable<LocomotiveDepotCardBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    using DetailList = std::vector<::Game::Presentation::Popups::LocomotiveDetailData>;
    static constexpr const char* DefaultState = "Default";
    static constexpr const char* BuyAbleState = "BuyAble";
    static constexpr const char* LockedState = "Locked";
    static constexpr const char* CargoTypeState = "Cargo";
    static constexpr const char* PassengerTypeState = "Passenger";
    static constexpr float LockedAlpha = 0.4F;

    LocomotiveDepotCardBehaviour() = default;
    // The template's references and settings; the vehicle is the instance's own.
    LocomotiveDepotCardBehaviour(const LocomotiveDepotCardBehaviour& other);

    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _mainStat;
    Engine::Ref<Engine::TextComponent> _trainName;
    Engine::Ref<SharedWidgets::EraBadgeBehaviour> _eraBadge;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _price;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> _cardCoreInfoImagesLayout;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::Image> _eventImage;
    Engine::Ref<Engine::Image> _upgradeAvailableImage;
    Engine::Ref<Engine::Image> _durabilityImage;
    Engine::Ref<Engine::Image> _automationImage;
    Engine::Ref<Engine::Image> _locomotiveImage;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _button;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _stateManager;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _typeStateManager;
    // Optional.
    Engine::Ref<SharedWidgets::GameNotificationBehaviour> _gameNotification;
    Engine::Color _redColor{0.9921875F, 0.3828125F, 0.0F, 1.0F};

    // A locomotive card; the reference is none for a vehicle not owned.
    void Init(const Game::Model::Identifiers::EraId& selectedEra, const Game::Model::Identifiers::LocomotiveId& locomotiveId,
              const Game::Model::Identifiers::LocomotiveReferenceId& reference, int index,
              std::shared_ptr<const DetailList> list);
    // A passenger-train card.
    void Init(const Game::Model::Identifiers::EraId& selectedEra,
              const Game::Model::Identifiers::PassengerTrainId& passengerTrainId,
              const Game::Model::Identifiers::PassengerTrainReferenceId& reference, int index,
              std::shared_ptr<const DetailList> list);
    void RefreshCard();

    bool IsPassengerTrain() const noexcept { return _passengerTrainId.HasValue(); }
    const std::string& TrainId() const noexcept { return _trainId; }
    int Index() const noexcept { return _index; }
    // The tap: to the depot screen on this card's entry.
    void OnTap();

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "LocomotiveDepotCardBehaviour"; }

protected:
    void OnDestroy() override;

private:
    void OnLocomotiveStatChanged(const Game::Model::Locomotive::LocomotiveModelEvents::LocomotiveStatChangedEvent& evt);
    void OnPassengerTrainStatChanged(
        const Game::Model::PassengerTrain::PassengerTrainModelEvents::PassengerTrainStatChangedEvent& evt);
    void OnDebugTextsToggled(const Game::Model::Player::PlayerEvents::DebugTextsToggledEvent& evt);
    void Subscribe();
    void Unsubscribe();
    void RefreshLocomotive();
    void RefreshPassengerTrain();
    void SetupOwnedLocomotive();
    void SetupOwnedPassengerTrain();
    // The offered part of either kind: state, badge, marks, main stat and price.
    void SetupOffered(const Game::Model::Identifiers::RegularContentOfferId& offerId, std::int32_t mainStat);
    void SetupPrice(const Game::Model::Identifiers::RegularContentOfferId& offerId);
    void SetupEventBadge(const Game::Model::Identifiers::EventRunId& eventRunId);
    void WriteName();
    void FinishDrawing(const std::string& tutorialId);

    Game::Model::Identifiers::LocomotiveId _locomotiveId;
    Game::Model::Identifiers::LocomotiveReferenceId _locomotiveReferenceId;
    Game::Model::Identifiers::PassengerTrainId _passengerTrainId;
    Game::Model::Identifiers::PassengerTrainReferenceId _passengerTrainReferenceId;
    Game::Model::Identifiers::EraId _selectedEra;
    int _index = 0;
    std::shared_ptr<const DetailList> _list;
    std::string _usedLocaKey;
    std::string _trainId;
    bool _subscribed = false;
};

} // namespace Game::Presentation::UI::Popups
