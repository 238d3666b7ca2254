/*
 * Fills the header for one vehicle at a time. Either Init stores its definition, clears the other
 * kind's, sets the common texts, attaches the history click handler, looks up an event for the
 * badge and builds the history lines. A click goes through ToggleHistory, which rebuilds the lines
 * when opening and then runs the owner's callback. Numbers are stored as text and turned into
 * metric or imperial values as the lines are built. Missing services, definitions or widgets are
 * skipped over, not treated as errors.
 */
#include "Scripts/Game/Presentation/UI/Popups/LocomotiveDetail/LocomotiveDetailInfoBehaviour.h"

#include <utility>

#include "Engine/Instantiate.h"
#include "Quarrowe.Common.Utils/SceneObjectUtils.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocomotiveInfoDefinition.h"
#include "Scripts/Definitions/PassengerTrainUpgradePriceDefinition.h"
#include "Scripts/Game/Model/Event/Definitions/EventRunExtension.h"
#include "Scripts/Game/Model/Event/IEventModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Presentation/UI/Popups/LocomotiveDetail/LocomotiveDetailSupport.h"
#include "Scripts/Game/Presentation/UI/Utils/ConversionExtension.h"
#include "Scripts/Utils/MathfExtensions.h"
#include "System/Enum.h"
#include "System/NumberFormat.h"

namespace Game::Presentation::UI::Popups {

namespace {

namespace Support = LocomotiveDetailSupport;
using Quarrowe::Common::Utils::SceneObjectUtils;
using MeasurementType = ConversionExtension::MeasurementType;

// Needs the same eight field names on both kinds of info row. The values are matched by position,
// and as the targets are all strings, a changed order here or in TrainInfoData would still compile
// and put texts under the wrong titles.
template <class TInfo>
TrainInfoData ToInfo(const TInfo& row) {
    return TrainInfoData{row.BuildDate, row.Country,  row.Engine,         row.Whyte,
                         row.Length,    row.Weight,   row.TractiveEffort, row.PowerUnits};
}

// Any style but currency and hex, in the invariant culture.
bool ParseNumber(const std::string& text, float& value) {
    using System::NumberStyles;
    return System::Single::TryParse(text, NumberStyles::FloatAndThousands, value);
}

} // namespace

void LocomotiveDetailInfoBehaviour::Init(std::shared_ptr<const ::Definitions::LocomotiveDefinition> locomotiveDefinition,
                                         bool isAdvancedLevel, std::int32_t level,
                                         std::function<void()> onHistoryButtonClick) {
    // Cleared so that at most one definition is set; ToggleHistory picks the vehicle's kind by
    // which of the two is not null.
    _passengerTrainDefinition = nullptr;
    _locomotiveDefinition = std::move(locomotiveDefinition);
    // With no definition nothing further is set up, so the widgets keep their last contents.
    if (_locomotiveDefinition == nullptr) return;
    // InitCommon has to come first, since it removes the button's listener and would undo the one
    // attached below.
    InitCommon(_locomotiveDefinition->NameLocaKey, System::ToString(_locomotiveDefinition->EngineType()),
               isAdvancedLevel, level, std::move(onHistoryButtonClick));
    if (_historyButton) {
        SceneObjectUtils::SetOnClickListener(
            _historyButton,
            System::Delegate<void()>::Bind<&LocomotiveDetailInfoBehaviour::OnLocomotiveHistoryButtonClick>(this));
    }
    PresentationServices* services = Support::Services(Context());
    if (services != nullptr && services->Definitions != nullptr) {
        SetEventBadge(Game::Model::Event::EventRunExtension::GetEventRunDefinitionByLocomotiveId(
            *services->Definitions, _locomotiveDefinition->Id()));
    } else {
        // Without definitions no event can be looked up, and null hides a badge left from the
        // vehicle before.
        SetEventBadge(nullptr);
    }
    SetupInfoText(_locomotiveDefinition->Id());
}

// Mirrors the locomotive overload with the passenger train's own event lookup, info table and
// click handler. The parameter type picks the overload, so a bare nullptr as first argument would
// be ambiguous.
void LocomotiveDetailInfoBehaviour::Init(
    std::shared_ptr<const ::Definitions::PassengerTrainDefinition> passengerTrainDefinition, bool isAdvancedLevel,
    std::int32_t level, std::function<void()> onHistoryButtonClick) {
    _locomotiveDefinition = nullptr;
    _passengerTrainDefinition = std::move(passengerTrainDefinition);
    if (_passengerTrainDefinition == nullptr) return;
    InitCommon(_passengerTrainDefinition->NameLocaKey, System::ToString(_passengerTrainDefinition->EngineType()),
               isAdvancedLevel, level, std::move(onHistoryButtonClick));
    if (_historyButton) {
        SceneObjectUtils::SetOnClickListener(
            _historyButton,
            System::Delegate<void()>::Bind<&LocomotiveDetailInfoBehaviour::OnPassengerHistoryButtonClick>(this));
    }
    PresentationServices* services = Support::Services(Context());
    if (services != nullptr && services->Definitions != nullptr) {
        SetEventBadge(Game::Model::Event::EventRunExtension::GetEventRunDefinitionByPassengerTrainId(
            *services->Definitions, _passengerTrainDefinition->Id()));
    } else {
        SetEventBadge(nullptr);
    }
    SetupInfoText(_passengerTrainDefinition->Id());
}

void LocomotiveDetailInfoBehaviour::InitCommon(const std::string& nameLocaKey, const std::string& engineType,
                                               bool isAdvancedLevel, std::int32_t level,
                                               std::function<void()> onHistoryButtonClick) {
    PresentationContext* context = Context();
    if (auto* name = _nameComponent.Get(); name != nullptr && name->Text) {
        name->Text->SetText(Support::Translate(context, nameLocaKey));
    }
    UpdateLevelText(level);
    // Colour has its own state manager, so this choice and the default or history view do not
    // disturb each other.
    if (auto* colors = _colorStateManager.Get()) colors->ChangeStateTo(isAdvancedLevel ? AdvancedColorState : DefaultState);
    if (auto* type = _typeComponent.Get()) {
        if (type->Text) type->Text->SetText(engineType);
        if (type->Layout) type->Layout->Align();
    }
    _onHistoryButtonClick = std::move(onHistoryButtonClick);
    // A new vehicle starts with its history closed, even if it was open for the one before.
    ChangeState(DefaultState);
    if (_historyButton) SceneObjectUtils::RemoveOnClickListener(_historyButton);
}

void LocomotiveDetailInfoBehaviour::UpdateLevelText(std::int32_t level) {
    if (auto* component = _levelComponent.Get(); component != nullptr && component->Text) {
        component->Text->SetText(System::ToString(level));
    }
}

// Three outcomes: a null event hides the badge, an event with a sprite shows it, and one with no
// sprite changes nothing.
void LocomotiveDetailInfoBehaviour::SetEventBadge(
    const std::shared_ptr<const ::Definitions::EventRunDefinition>& eventRunDefinition) {
    auto* name = _nameComponent.Get();
    if (name == nullptr) return;
    Engine::Image* badge = name->Image.Get();
    if (eventRunDefinition == nullptr) {
        if (badge != nullptr) badge->SceneObject()->SetActive(false);
        if (name->Layout) name->Layout->Align();
        return;
    }
    PresentationContext* context = Context();
    PresentationServices* services = Support::Services(context);
    const auto* events = services != nullptr && services->GameModel != nullptr
                             ? services->GameModel->GetReadOnly<Game::Model::Event::IEventModel>()
                             : nullptr;
    const std::string sprite = events != nullptr ? events->GetEventBadgeSprite(eventRunDefinition->Id()) : std::string();
    // An event without a badge sprite leaves the badge as it was.
    if (sprite.empty()) return;
    if (badge != nullptr) {
        badge->SceneObject()->SetActive(true);
        Support::LoadSprite(context, badge, sprite);
    }
    if (name->Layout) name->Layout->Align();
}

// The row is found by the locomotive's own id. With no row the old lines are still cleared, so the
// history ends up empty and not filled with another vehicle's data.
void LocomotiveDetailInfoBehaviour::SetupInfoText(const Game::Model::Identifiers::LocomotiveId& locomotiveId) {
    PresentationServices* services = Support::Services(Context());
    std::shared_ptr<const ::Definitions::LocomotiveInfoDefinition> row;
    if (services != nullptr && services->Definitions != nullptr) {
        row = services->Definitions->Find<::Definitions::LocomotiveInfoDefinition>(locomotiveId.Id());
    }
    ClearHistoryEntries();
    if (row != nullptr) {
        const TrainInfoData info = ToInfo(*row);
        SetUpHistory(&info);
    }
    if (_historyEntriesHolder) _historyEntriesHolder->Align();
}

void LocomotiveDetailInfoBehaviour::SetupInfoText(const Game::Model::Identifiers::PassengerTrainId& passengerTrainId) {
    PresentationServices* services = Support::Services(Context());
    std::shared_ptr<const ::Definitions::PassengerTrainInfoDefinition> row;
    if (services != nullptr && services->Definitions != nullptr) {
        row = services->Definitions->Find<::Definitions::PassengerTrainInfoDefinition>(passengerTrainId.Id());
    }
    ClearHistoryEntries();
    if (row != nullptr) {
        const TrainInfoData info = ToInfo(*row);
        SetUpHistory(&info);
    }
    if (_historyEntriesHolder) _historyEntriesHolder->Align();
}

void LocomotiveDetailInfoBehaviour::ClearHistoryEntries() {
    // Deactivated now, gone at the end of the frame.
    for (const auto& entry : _entries) {
        if (entry) {
            entry->SceneObject()->SetActive(false);
            Engine::Object::Destroy(entry->SceneObject());
        }
    }
    // The objects still exist until the frame ends, but HistoryEntries already stops listing them.
    _entries.clear();
}

// Adds the lines in a fixed order: tractive effort or power, weight, length, Whyte, engine,
// country, build date. It appends and clears nothing, so the SetupInfoText overloads run
// ClearHistoryEntries first.
void LocomotiveDetailInfoBehaviour::SetUpHistory(const TrainInfoData* info) {
    if (info == nullptr) return;
    PresentationContext* context = Context();
    const auto translate = [context](std::string_view key) { return Support::Translate(context, key); };
    const bool metric = Support::MetricUnits(context);
    // Exact match: any other unit text, an empty one included, is treated as power.
    const bool kiloNewton = info->PowerUnits == "kN";

    // A stored number that does not read as one is shown as stored.
    float tractive = 0.0F;
    std::string tractiveText = info->TractiveEffort;
    // Metric keeps the stored text unparsed, so 120 with kN shows 120 and the GUI725 unit. The
    // imperial branch has to parse it in order to convert.
    if (metric) {
        tractiveText += " " + translate(kiloNewton ? "GUI725" : "GUI726");
    } else {
        if (ParseNumber(info->TractiveEffort, tractive)) {
            tractiveText = ConversionExtension::ToImperialUnit(
                tractive, kiloNewton ? MeasurementType::TractionEffort : MeasurementType::Power);
        }
        tractiveText += " " + translate(kiloNewton ? "GUI727" : "GUI728");
    }
    AddHistoryEntry(translate("GUI214"), tractiveText);

    float weight = 0.0F;
    std::string weightText = info->Weight;
    if (ParseNumber(info->Weight, weight)) {
        // Metric needs no conversion, just rounding; the imperial helper returns finished text.
        // The unit is added after it from a separate key either way.
        weightText = metric ? System::ToString(Utils::MathfExtensions::RoundLikePHP(weight))
                            : ConversionExtension::ToImperialUnit(weight, MeasurementType::Weight);
    }
    AddHistoryEntry(translate("GUI215"), weightText + " " + translate(metric ? "GUI724" : "GUI729"));

    float length = 0.0F;
    std::string lengthText = info->Length;
    if (ParseNumber(info->Length, length)) {
        lengthText = metric ? System::ToString(Utils::MathfExtensions::ToOneDecimal(length))
                            : ConversionExtension::ToImperialUnit(length, MeasurementType::Length);
    }
    AddHistoryEntry(translate("GUI216"), lengthText + " " + translate(metric ? "GUI723" : "GUI731"));

    AddHistoryEntry(translate("GUI217"), info->Whyte);
    // The stored engine value is a text key and gets translated; its neighbours are shown as
    // stored.
    AddHistoryEntry(translate("GUI218"), translate(info->Engine));
    AddHistoryEntry(translate("GUI219"), info->Country);
    AddHistoryEntry(translate("GUI220"), info->BuildDate);
}

void LocomotiveDetailInfoBehaviour::AddHistoryEntry(const std::string& title, const std::string& description) {
    if (!_historyEntryTemplate || !_historyEntriesHolder) return;
    auto* entry = Engine::Instantiate(_historyEntryTemplate,
                                      Engine::Ref<Engine::Transform>(_historyEntriesHolder->Transform()));
    // Activating the copy makes the line show even when the template itself is kept inactive.
    entry->SceneObject()->SetActive(true);
    if (entry->EntryText) entry->EntryText->SetText(title);
    if (entry->EntryValue) entry->EntryValue->SetText(description);
    _entries.emplace_back(entry);
}

// Closing just switches the state. Opening rebuilds the lines first, so a change of the unit
// setting shows up the next time the history is opened. With no state manager each click takes the
// opening path and still reaches the callback.
void LocomotiveDetailInfoBehaviour::ToggleHistory() {
    if (_stateManager && _stateManager->CurrentStateName() == HistoryState) {
        ChangeState(DefaultState);
    } else {
        if (_locomotiveDefinition != nullptr) {
            SetupInfoText(_locomotiveDefinition->Id());
        } else if (_passengerTrainDefinition != nullptr) {
            SetupInfoText(_passengerTrainDefinition->Id());
        }
        ChangeState(HistoryState);
    }
    // Copied: the callback may set this header up anew.
    const std::function<void()> callback = _onHistoryButtonClick;
    // Runs last, when the new state is in place; an empty function would throw if called, hence
    // the test.
    if (callback) callback();
}

// Separate handlers for the two kinds lead to the same toggle, since the stored definitions
// already tell them apart.
void LocomotiveDetailInfoBehaviour::OnLocomotiveHistoryButtonClick() { ToggleHistory(); }

void LocomotiveDetailInfoBehaviour::OnPassengerHistoryButtonClick() { ToggleHistory(); }

void LocomotiveDetailInfoBehaviour::ChangeState(const char* state) {
    if (auto* manager = _stateManager.Get()) manager->ChangeStateTo(state);
}

// The listener is bound to a raw this, so a click after destruction would call into an object that
// is gone.
void LocomotiveDetailInfoBehaviour::OnDestroy() {
    if (_historyButton) SceneObjectUtils::RemoveOnClickListener(_historyButton);
}

} // namespace Game::Presentation::UI::Popups
