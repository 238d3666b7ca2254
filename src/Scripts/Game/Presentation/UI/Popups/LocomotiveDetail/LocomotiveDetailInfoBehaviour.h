/*
 * Keeps one vehicle's definition, the owner's callback and the history lines built for it, next to
 * the widget references taken from the template. One of the two Init overloads starts each
 * vehicle; UpdateLevelText can change the level later without a new Init. The badge, the info
 * lookup and the line building are public steps that Init itself also uses.
 */
#pragma once
// The detail popup's header: a vehicle's name, level, engine type and live-event badge, an advanced
// colour once its main stat is in the advanced range, and a history view of its technical data
// toggled by the history button.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibVerticalLayout.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Definitions/EventRunDefinition.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Definitions/PassengerTrainDefinition.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/UI/Popups/LocomotiveDetail/LocomotiveDetailHistoryEntry.h"

namespace Game::Presentation::UI::Popups {

// The technical data of a locomotive or passenger train, as stored (texts).
struct TrainInfoData {
    // The field order is part of the contract: ToInfo fills the struct by position.
    std::string BuildDate;
    std::string Country;
    // A text key, translated before it is shown.
    std::string Engine;
    std::string Whyte;
    std::string Length;
    std::string Weight;
    std::string TractiveEffort;
    // The text kN marks TractiveEffort as a force; with any other text it is shown as a power.
    std::string PowerUnits;
};

class LocomotiveDetailInfoBehaviour final
    : public Engine::Cloneable<LocomotiveDetailInfoBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    // Used with both state managers, which each need a state of this name: the plain view for
    // _stateManager and the normal colour for _colorStateManager.
    static constexpr const char* DefaultState = "Default";
    static constexpr const char* HistoryState = "History";
    static constexpr const char* AdvancedColorState = "Advanced";

    LocomotiveDetailInfoBehaviour() = default;
    // Copies just the widget references. Definitions, callback and lines start empty in a clone,
    // which therefore needs its own Init; sharing the lines would let one header destroy those of
    // the other.
    LocomotiveDetailInfoBehaviour(const LocomotiveDetailInfoBehaviour& other)
        : Cloneable(other), _nameComponent(other._nameComponent), _levelComponent(other._levelComponent),
          _typeComponent(other._typeComponent), _historyButton(other._historyButton),
          _historyEntriesHolder(other._historyEntriesHolder), _historyEntryTemplate(other._historyEntryTemplate),
          _stateManager(other._stateManager), _colorStateManager(other._colorStateManager) {}

    // Name text, event badge image and layout.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _nameComponent;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _levelComponent;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _typeComponent;
    Engine::Ref<Engine::Button> _historyButton;
    // AddHistoryEntry needs both this holder and the template below; with either missing no line
    // is made.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibVerticalLayout> _historyEntriesHolder;
    Engine::Ref<LocomotiveDetailHistoryEntry> _historyEntryTemplate;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _stateManager;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _colorStateManager;

    // The definition is kept by shared ownership, because the history is rebuilt from it on later
    // clicks.
    void Init(std::shared_ptr<const ::Definitions::LocomotiveDefinition> locomotiveDefinition, bool isAdvancedLevel,
              std::int32_t level, std::function<void()> onHistoryButtonClick);
    void Init(std::shared_ptr<const ::Definitions::PassengerTrainDefinition> passengerTrainDefinition,
              bool isAdvancedLevel, std::int32_t level, std::function<void()> onHistoryButtonClick);
    void UpdateLevelText(std::int32_t level);
    void SetEventBadge(const std::shared_ptr<const ::Definitions::EventRunDefinition>& eventRunDefinition);
    void SetupInfoText(const Game::Model::Identifiers::LocomotiveId& locomotiveId);
    void SetupInfoText(const Game::Model::Identifiers::PassengerTrainId& passengerTrainId);
    void ClearHistoryEntries();
    // Null is ignored; the struct is read during the call and not kept.
    void SetUpHistory(const TrainInfoData* info);
    void AddHistoryEntry(const std::string& title, const std::string& description);
    void OnLocomotiveHistoryButtonClick();
    void OnPassengerHistoryButtonClick();

    // The history lines now shown, in order (title, value).
    const std::vector<Engine::Ref<LocomotiveDetailHistoryEntry>>& HistoryEntries() const noexcept { return _entries; }

    // Lists the same eight references as the copy constructor; one added to the class belongs in
    // both.
    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_nameComponent);
        map(_levelComponent);
        map(_typeComponent);
        map(_historyButton);
        map(_historyEntriesHolder);
        map(_historyEntryTemplate);
        map(_stateManager);
        map(_colorStateManager);
    }
    std::string TypeName() const override { return "LocomotiveDetailInfoBehaviour"; }

protected:
    void OnDestroy() override;

private:
    void InitCommon(const std::string& nameLocaKey, const std::string& engineType, bool isAdvancedLevel,
                    std::int32_t level, std::function<void()> onHistoryButtonClick);
    void ToggleHistory();
    void ChangeState(const char* state);

    // At most one of the two definitions is set, and both are empty before the first Init.
    std::shared_ptr<const ::Definitions::LocomotiveDefinition> _locomotiveDefinition;
    std::shared_ptr<const ::Definitions::PassengerTrainDefinition> _passengerTrainDefinition;
    // May be empty; replaced by InitCommon on each new vehicle.
    std::function<void()> _onHistoryButtonClick;
    // Lines made by AddHistoryEntry, in the order they were added; the template is not among them.
    std::vector<Engine::Ref<LocomotiveDetailHistoryEntry>> _entries;
};

} // namespace Game::Presentation::UI::Popups
