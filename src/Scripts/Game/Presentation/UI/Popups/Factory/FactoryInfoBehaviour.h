/*
 * Declares a panel that is driven from outside by Init with a factory id and afterwards keeps
 * itself current through Refresh. The Ref fields come from the template and are copied and
 * remapped with each clone; the private fields describe the one factory shown and start empty in a
 * clone, which therefore needs its own Init.
 */
#pragma once
// The factory screen's info panel: the factory's name and level, its free workers against the
// maximum with the time to the next worker, and the upgrade button. A tap on the workers bar opens
// the factory's consumables, an enabled upgrade button its upgrade screen.
#include <memory>
#include <optional>
#include <string>

#include "Engine/Ref.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Scripts/Definitions/FactoryDefinitions.h"
#include "Scripts/Game/Model/Factory/FactoryModelEvents.h"
#include "Scripts/Game/Model/Factory/FactorySessionData.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/UpgradeButton.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/GameNotificationBehaviour.h"

namespace Game::Presentation::UI::Popups {

class FactoryInfoBehaviour final
    : public Engine::Cloneable<FactoryInfoBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    FactoryInfoBehaviour() = default;
    // Leaves out the factory state and the subscription flag, so a clone does not take itself for
    // subscribed.
    FactoryInfoBehaviour(const FactoryInfoBehaviour& other)
        : Cloneable(other), _workersBar(other._workersBar), _nameText(other._nameText), _levelText(other._levelText),
          _nextWorkerTimerText(other._nextWorkerTimerText), _upgradeButton(other._upgradeButton),
          _upgradeNotification(other._upgradeNotification) {}

    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar> _workersBar;
    Engine::Ref<Engine::TextComponent> _nameText;
    Engine::Ref<Engine::TextComponent> _levelText;
    Engine::Ref<Engine::TextComponent> _nextWorkerTimerText;
    Engine::Ref<SharedWidgets::UpgradeButton> _upgradeButton;
    Engine::Ref<SharedWidgets::GameNotificationBehaviour> _upgradeNotification;

    // Has to run before the panel shows anything, and again when the factory or its level changes.
    void Init(const Game::Model::Identifiers::FactoryId& factoryId);
    void Refresh();

    // Lists the same six references as the copy constructor; a new one has to be added to both.
    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_workersBar);
        map(_nameText);
        map(_levelText);
        map(_nextWorkerTimerText);
        map(_upgradeButton);
        map(_upgradeNotification);
    }
    std::string TypeName() const override { return "FactoryInfoBehaviour"; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnUpgradeClicked(bool isEnabled);
    // Runs for enabled and disabled taps alike, unlike the upgrade handler.
    void OnWorkersClicked(bool isEnabled);
    void OnWorkersChanged(const Game::Model::Factory::FactoryModelEvents::FactoryWorkersChangedEvent& evt);
    void Unsubscribe();

    Game::Model::Identifiers::FactoryId _factoryId;
    std::shared_ptr<const ::Definitions::FactoryDefinition> _definition;
    // A copy of the factory's data, not a live view; Refresh replaces it, and it is empty when the
    // model knows no such factory.
    std::optional<Game::Model::Factory::FactoryData> _factoryData;
    // Set by Init alone. While it is null, Refresh stops before it touches the display.
    std::shared_ptr<const ::Definitions::FactoryLevelDefinition> _levelDefinition;
    // True between registration and Unsubscribe, so the handler is removed once for each time it
    // was added.
    bool _subscribed = false;
};

} // namespace Game::Presentation::UI::Popups
