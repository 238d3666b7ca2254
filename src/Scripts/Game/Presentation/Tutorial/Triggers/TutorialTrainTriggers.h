/*
 * Declares one small class per train event that can start a tutorial step, all built on
 * TutorialTrigger. Each class overrides Register to read its parameters and bind handlers, and the
 * handlers decide whether the event fits. The id fields are filled in Register and afterwards just
 * compared, so the handlers depend on Register having run first. Kinds with both On0 and On1
 * listen to a locomotive event and its passenger counterpart, with one id field serving both.
 */
#pragma once
// The trigger kinds about the player's trains: bought, dispatched, unloaded, worn, upgraded, shown.
// Kinds that look a train up in the rolling-stock models ignore an event whose train is not found.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Scripts/Game/Model/Locomotive/LocomotiveModelEvents.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainModelEvents.h"
#include "Scripts/Game/Model/RegularContentOffer/RegularContentOfferEvents.h"
#include "Scripts/Game/Presentation/Train/TrainEvents.h"
#include "Scripts/Game/Presentation/Trainyard/DepotEvents.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardCargoTrainEvents.h"
#include "Scripts/Game/Presentation/Tutorial/Triggers/TutorialTrigger.h"
#include "Scripts/Game/Presentation/UI/Popups/LocomotiveDetail/LocomotiveDetailEvents.h"

namespace Game::Presentation::Trainyard {
// A forward declaration is enough here because the header uses the type only through a pointer;
// code that reads the train needs the full header.
class TrainyardTrain;
}

namespace Game::Presentation::Tutorial {

// The definition id of a trainyard train's locomotive, else of its passenger train, as the
// rolling-stock models know them; none for a train of neither or one the models do not know.
std::optional<std::string> TrainyardTrainDefinitionId(const Trainyard::TrainyardTrain* train);

// Fires when a train of the definition (required) has a durability strictly below the threshold.
class DurabilityBelowTutorialTrigger final : public TutorialTrigger {
    CORVALE_TUTORIAL_KIND(DurabilityBelowTutorialTrigger)

protected:
    // Reads the id first and the threshold second; the definition's parameter list must keep that
    // order.
    void Register() override;

private:
    void On0(const Game::Model::Locomotive::LocomotiveModelEvents::LocomotiveStatChangedEvent& evt);
    void On1(const Game::Model::PassengerTrain::PassengerTrainModelEvents::PassengerTrainStatChangedEvent& evt);
    // Shared end of both handlers, so the threshold and id rules are the same for locomotives and
    // passenger trains.
    void Check(const std::string& definitionId, std::int32_t durability);
    // Missing or empty means the trigger cannot fire, the reverse of the optional id in most kinds
    // below.
    std::optional<std::string> _id;
    // Exclusive upper bound. At 0, which is also what a missing parameter gives, only a negative
    // durability would pass.
    std::int32_t _value = 0;
};

// Fires when a consumable restores the durability of a locomotive or passenger train, if its id
// fits the optional parameter.
class DurabilityConsumableUsedTutorialTrigger final : public TutorialTrigger {
    CORVALE_TUTORIAL_KIND(DurabilityConsumableUsedTutorialTrigger)

protected:
    void Register() override;

private:
    void On0(const Game::Model::Locomotive::LocomotiveModelEvents::LocomotiveDurabilityRestoredWithConsumableEvent& evt);
    void On1(const Game::Model::PassengerTrain::PassengerTrainModelEvents::PassengerTrainDurabilityRestoredWithConsumableEvent& evt);
    // Also compared with passenger train definition ids in On1, so it may name either sort of
    // train.
    std::optional<std::string> _locomotiveId;
};

// Fires when the locomotive detail popup reports itself loaded; without an id parameter any
// locomotive will do.
class DepotLocomotiveDetailTutorialTrigger final : public TutorialTrigger {
    CORVALE_TUTORIAL_KIND(DepotLocomotiveDetailTutorialTrigger)

protected:
    void Register() override;

private:
    void On0(const std::shared_ptr<Game::Presentation::UI::Popups::LocomotiveDetailEvents::LocomotiveDetailLoaded>& evt);
    std::optional<std::string> _locomotiveId;
};

// Fires on the selection of a locomotive for dispatch, before and apart from the dispatch itself,
// which TrainDispatchedTutorialTrigger handles.
class DispatchTrainLocomotiveSelectedTutorialTrigger final : public TutorialTrigger {
    CORVALE_TUTORIAL_KIND(DispatchTrainLocomotiveSelectedTutorialTrigger)

protected:
    void Register() override;

private:
    void On0(const Game::Presentation::Train::TrainEvents::DispatchTrainLocomotiveSelectedEvent& evt);
    std::optional<std::string> _id;
};

// Fires when a train is collected after its cinematic; the optional id is compared with the
// definition carried in the event.
class LocomotiveCinematicClaimedTutorialTrigger final : public TutorialTrigger {
    CORVALE_TUTORIAL_KIND(LocomotiveCinematicClaimedTutorialTrigger)

protected:
    void Register() override;

private:
    void On0(const std::shared_ptr<Game::Presentation::Trainyard::DepotEvents::TrainCollectedAfterCinematicEvent>& evt);
    std::optional<std::string> _locomotiveId;
};

// One handler covers both sorts of train, since the upgrade event says which it is about and
// carries an id for either.
class LocomotiveUpgradedTutorialTrigger final : public TutorialTrigger {
    CORVALE_TUTORIAL_KIND(LocomotiveUpgradedTutorialTrigger)

protected:
    void Register() override;

private:
    void On0(const Game::Presentation::Train::TrainEvents::TrainStatUpgradedEvent& evt);
    std::optional<std::string> _id;
};

// Holds no state of its own: the event's content is not looked at, so a step cannot be limited to
// one train by parameter.
class TrainInMaintenanceTutorialTrigger final : public TutorialTrigger {
    CORVALE_TUTORIAL_KIND(TrainInMaintenanceTutorialTrigger)

protected:
    void Register() override;

private:
    void On0(const Game::Presentation::Train::TrainEvents::MaintenanceTrainCardShownEvent& evt);
};

// Needs an id parameter to fire, and accepts a locomotive's or a passenger train's definition.
class TrainArrivedAtUnloadPointTutorialTrigger final : public TutorialTrigger {
    CORVALE_TUTORIAL_KIND(TrainArrivedAtUnloadPointTutorialTrigger)

protected:
    void Register() override;

private:
    void On0(const Game::Presentation::Trainyard::TrainyardCargoTrainEvents::TrainArrivedAtUnloadPointEvent& evt);
    std::optional<std::string> _id;
};

// Differs from the arrival kind in its event alone; the required id and the lookup are the same.
class TrainSpawnedAtStationTutorialTrigger final : public TutorialTrigger {
    CORVALE_TUTORIAL_KIND(TrainSpawnedAtStationTutorialTrigger)

protected:
    void Register() override;

private:
    void On0(const Game::Presentation::Trainyard::TrainyardCargoTrainEvents::TrainSpawnedAtStationEvent& evt);
    std::optional<std::string> _id;
};

// Before firing, the condition receives "current_train_durability": the locomotive's durability.
class TrainDisassembledTutorialTrigger final : public TutorialTrigger {
    CORVALE_TUTORIAL_KIND(TrainDisassembledTutorialTrigger)

protected:
    void Register() override;

private:
    void On0(const Game::Model::Locomotive::LocomotiveModelEvents::CargoTrainDisassembleEvent& evt);
    std::optional<std::string> _id;
};

// Fires when a cargo or passenger train is assembled. Both handlers resolve the event's reference
// to a definition id before comparing it with the optional parameter.
class TrainDispatchedTutorialTrigger final : public TutorialTrigger {
    CORVALE_TUTORIAL_KIND(TrainDispatchedTutorialTrigger)

protected:
    void Register() override;

private:
    void On0(const Game::Model::Locomotive::LocomotiveModelEvents::TrainAssembleEvent& evt);
    void On1(const Game::Model::PassengerTrain::PassengerTrainModelEvents::PassengerTrainAssembleEvent& evt);
    std::optional<std::string> _id;
};

// Before firing, the condition receives "current_train_durability": the locomotive's durability.
class TrainUnloadCompletedTutorialTrigger final : public TutorialTrigger {
    CORVALE_TUTORIAL_KIND(TrainUnloadCompletedTutorialTrigger)

protected:
    void Register() override;

private:
    void On0(const Game::Presentation::Train::TrainEvents::TrainUnloadCompletedEvent& evt);
    // Optional: when empty, any train with a known locomotive fires, while one without a
    // locomotive still does not.
    std::optional<std::string> _id;
};

// Fires for locomotive trains only, with an optional id; unlike the completion kind it gives the
// condition no durability.
class TrainUnloadStartedTutorialTrigger final : public TutorialTrigger {
    CORVALE_TUTORIAL_KIND(TrainUnloadStartedTutorialTrigger)

protected:
    void Register() override;

private:
    void On0(const Game::Presentation::Train::TrainEvents::TrainUnloadStartedEvent& evt);
    std::optional<std::string> _id;
};

// Fires when a counted buy is of a wagon offer.
class WagonBoughtTutorialTrigger final : public TutorialTrigger {
    CORVALE_TUTORIAL_KIND(WagonBoughtTutorialTrigger)

protected:
    void Register() override;

private:
    // The event carries only the offer's id for this purpose, so the handler looks up the
    // definition to learn the offer's type.
    void On0(const Game::Model::RegularContentOffer::RegularContentOfferEvents::RegularContentOfferChangedEvent& evt);
};

} // namespace Game::Presentation::Tutorial
