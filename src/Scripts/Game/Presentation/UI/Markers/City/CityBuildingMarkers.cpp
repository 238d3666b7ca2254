/*
 * Fills and drives the markers over city buildings from the city model and the game definitions. A
 * building's visual data give its reference and its kind, residential or service; these pick the
 * session record, whose ids lead to the translated name and to the range of the fill. Init does
 * the first fill, events redraw it later, and in the two markers that hide themselves Update
 * counts down to a removal through the marker manager. The edit marker reads no model: it passes
 * button clicks to the callbacks from its parameters. A flag pairs each event registration with
 * its release in OnDestroy.
 */
#include "Scripts/Game/Presentation/UI/Markers/City/CityBuildingMarkers.h"

#include <algorithm>
#include <optional>

#include "Engine/Time.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/City/Definitions/BuildingDefinitions.h"
#include "Scripts/Game/Model/City/ICityModel.h"
#include "Scripts/Game/Presentation/City/CityModelLookups.h"
#include "Scripts/Game/Presentation/City/Buildings/CityBuildingBehaviour.h"
#include "Scripts/Game/Presentation/Managers/MarkerManager.h"
#include "Scripts/Game/Presentation/Managers/SoundManager.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "System/Exception.h"

namespace Game::Presentation::UI::Markers {

namespace {

using Game::Model::City::CityBuildingsSessionData;
using Game::Model::City::CityMapSessionData;
using Game::Model::City::ICityModel;

using City::BuildingsOf;
using City::CityModelOf;
using City::FindByReference;
using City::MapOf;

// Gives null for a null building as well as for one without visual data, so callers need one test
// for both. They use the raw pointer within a single call and do not store it.
const Game::Model::City::Grid::Data::CityBuildingVisualData* VisualOf(const City::Buildings::CityBuildingBehaviour* building) {
    return building != nullptr ? building->CityBuildingVisualData().get() : nullptr;
}

// The building's record among the residential or the service buildings, as its visual data say.
std::shared_ptr<Game::Model::City::CityBuildingSessionData> RecordOf(PresentationContext* context,
                                                                     const City::Buildings::CityBuildingBehaviour* building) {
    const auto* visual = VisualOf(building);
    const CityBuildingsSessionData* buildings = BuildingsOf(CityModelOf(context));
    if (visual == nullptr || buildings == nullptr) return nullptr;
    // The flag picks the list, so a service building's reference is not looked for among the
    // residential ones, or the reverse.
    if (visual->IsResidential) return FindByReference(buildings->ResidentialBuildings, visual->Reference);
    return FindByReference(buildings->ServiceBuildings, visual->Reference);
}

// The translated name of the record's building definition; empty without a definition.
std::string NameOf(PresentationContext* context, const Game::Model::City::CityBuildingSessionData& record,
                   bool isResidential) {
    if (context == nullptr || context->Services().Definitions == nullptr) return std::string();
    ::Definitions::GameDefinitions& definitions = *context->Services().Definitions;
    std::string key;
    if (isResidential) {
        if (const auto row = definitions.Find<::Definitions::BuildingResidentialDefinition>(record.DefinitionId)) key = row->NameLocaKey;
    } else if (const auto row = definitions.Find<::Definitions::BuildingServiceDefinition>(record.DefinitionId)) {
        key = row->NameLocaKey;
    }
    // An empty key, from a missing row or a row without a name, is returned as it is and never
    // reaches the translation.
    return key.empty() ? key : Popup::PopupActions::Translate(context, key);
}

void WriteName(PresentationContext* context, const Game::Model::City::CityBuildingSessionData& record, bool isResidential,
               Engine::TextComponent* text, Quarrowe::Common::UxLibrary::BaseUXLibLayout* layout) {
    // The text is set before the layout is aligned, so that the alignment works with the new name.
    // Either part may be absent.
    if (text != nullptr) text->SetText(NameOf(context, record, isResidential));
    if (layout != nullptr) layout->Align();
}

// The place of value between start and max, clamped to 0..1: with start 20 and max 120, a value of
// 70 gives 50 / 100 = 0.5 and 130 gives 1. Converting before subtracting keeps the differences
// clear of integer overflow. When max equals start, a value above them shows full, and one equal
// or below shows empty.
float Fraction(std::int32_t value, std::int32_t start, std::int32_t max) {
    const float span = static_cast<float>(max) - static_cast<float>(start);
    const float fill = (static_cast<float>(value) - static_cast<float>(start)) / span;
    // A zero span divides to an infinity or NaN; NaN is taken as empty.
    return fill == fill ? std::clamp(fill, 0.0f, 1.0f) : 0.0f;
}

// Counts down while the building is not picked up; true once the time is out.
bool AutoHideElapsed(float& timeLeft, const City::Buildings::CityBuildingBehaviour* building) {
    // Zero or less means that no countdown is running. This also makes the result true only once
    // per countdown, as the call that reaches zero leaves timeLeft there: from 3.0 with frames of
    // 0.5 seconds, the sixth call returns true. While the building is picked up the time stands
    // still, and it goes on from the same value afterwards.
    if (timeLeft <= 0.0f || building == nullptr || building->IsPickedUp()) return false;
    timeLeft -= Engine::Time::DeltaTime();
    return timeLeft <= 0.0f;
}

// The manager finds the marker by the building's transform. Both Update methods call this as their
// last step, so they touch no member of the marker after its removal.
void RemoveMarkerOf(PresentationContext* context, City::Buildings::CityBuildingBehaviour* building) {
    if (context != nullptr && context->Markers() != nullptr && building != nullptr) context->Markers()->Remove(building->Transform());
}

} // namespace

// ---- Population indicator ---------------------------------------------------------------------------

void PopulationIndicatorMarker::Awake() {
    // Without a context nothing is registered and _registered stays false, which makes OnDestroy
    // skip the unregistering too.
    if (Context() == nullptr) return;
    RegisterEvent<&PopulationIndicatorMarker::OnResidentialDataChanged>();
    RegisterEvent<&PopulationIndicatorMarker::OnServiceDataChanged>();
    _registered = true;
}

void PopulationIndicatorMarker::OnDestroy() {
    if (!_registered) return;
    _registered = false;
    UnregisterEvent<&PopulationIndicatorMarker::OnResidentialDataChanged>();
    UnregisterEvent<&PopulationIndicatorMarker::OnServiceDataChanged>();
}

// Needs two records of the same building: the session record, which names the stat definition, and
// the map record, which holds the current value. If either lookup fails, the state is still
// switched but the fill and the amount keep what they showed before.
void PopulationIndicatorMarker::Init(const std::shared_ptr<PopulationIndicatorMarkerParameters>& data) {
    if (data == nullptr) return;
    _building = data->Building;
    const auto* visual = VisualOf(_building);
    if (visual != nullptr) {
        const ICityModel* model = CityModelOf(Context());
        const CityBuildingsSessionData* buildings = BuildingsOf(model);
        const CityMapSessionData* map = MapOf(model);
        auto* states = _stateManager.Get();
        if (visual->IsResidential) {
            if (states != nullptr) states->ChangeStateTo(_residentialBuildingState);
            // The raw pointers are good for this call only: a temporary holder returned by a
            // lookup lives until the end of the full expression.
            UpdatePopulation(buildings != nullptr ? FindByReference(buildings->ResidentialBuildings, visual->Reference).get() : nullptr,
                             map != nullptr ? FindByReference(map->ResidentialBuildings, visual->Reference).get() : nullptr);
        } else {
            if (states != nullptr) states->ChangeStateTo(_serviceBuildingState);
            UpdateAura(buildings != nullptr ? FindByReference(buildings->ServiceBuildings, visual->Reference).get() : nullptr,
                       map != nullptr ? FindByReference(map->ServiceBuildings, visual->Reference).get() : nullptr);
        }
    }
    // Set outside the visual data test, so a marker whose building has no visual data still goes
    // away in time.
    if (data->AutoHide) _autoHideTimeLeft = AutoHideSeconds;
}

void PopulationIndicatorMarker::Show(float fill, std::int32_t amount) {
    if (auto* image = _fillImage.Get()) image->SetFillAmount(fill);
    if (auto* text = _amountText.Get()) text->SetText(::Utils::NumberExtensions::ToCV3Format(amount));
}

void PopulationIndicatorMarker::UpdatePopulation(const Game::Model::City::CityResidentialBuildingSessionData* building,
                                                 const Game::Model::City::CityMapResidentialBuildingSessionData* map) {
    PresentationContext* context = Context();
    // Reached from Init and from the data events, both of which may bring null records; the last
    // shown values then stay.
    if (building == nullptr || map == nullptr || context == nullptr || context->Services().Definitions == nullptr) return;
    const auto stat =
        context->Services().Definitions->Find<::Definitions::BuildingResidentialStatDefinition>(building->StatDefinitionId);
    if (stat == nullptr) {
        Log::Error("PopulationIndicatorMarker.UpdatePopulation: residentialStatDefinition is null for " +
                   building->StatDefinitionId);
        return;
    }
    // The amount is the raw population while the fill is relative to the stat: 30 people in a
    // range of 10 to 50 show the number 30 and a fill of 0.5.
    Show(Fraction(map->Population, stat->StartPopulation, stat->MaxPopulation), map->Population);
}

void PopulationIndicatorMarker::UpdateAura(const Game::Model::City::CityServiceBuildingSessionData* building,
                                           const Game::Model::City::CityMapServiceBuildingSessionData* map) {
    PresentationContext* context = Context();
    if (building == nullptr || map == nullptr || context == nullptr || context->Services().Definitions == nullptr) return;
    // The stat is looked up on each update, so a building whose StatDefinitionId has changed gets
    // its new range with the next event.
    const auto stat = context->Services().Definitions->Find<::Definitions::BuildingServiceStatDefinition>(building->StatDefinitionId);
    if (stat == nullptr) {
        Log::Error("PopulationIndicatorMarker.UpdateAura: serviceStatDefinition is null for " + building->StatDefinitionId);
        return;
    }
    Show(Fraction(map->AuraStrength, stat->StartAura, stat->MaxAura), map->AuraStrength);
}

void PopulationIndicatorMarker::OnResidentialDataChanged(const Game::Model::City::CityResidentialBuildingDataChangedEvent& evt) {
    // The event is not addressed to one marker, so each compares the visual data with its
    // building's own. The null test on the event is needed: without it, an event lacking visual
    // data would match a building that has none.
    if (_building == nullptr || evt.CityBuildingVisualData == nullptr ||
        evt.CityBuildingVisualData != _building->CityBuildingVisualData())
        return;
    UpdatePopulation(evt.BuildingSessionData.get(), evt.MapSessionData.get());
}

void PopulationIndicatorMarker::OnServiceDataChanged(const Game::Model::City::CityServiceBuildingDataChangedEvent& evt) {
    if (_building == nullptr || evt.CityBuildingVisualData == nullptr ||
        evt.CityBuildingVisualData != _building->CityBuildingVisualData())
        return;
    UpdateAura(evt.BuildingSessionData.get(), evt.MapSessionData.get());
}

void PopulationIndicatorMarker::Update() {
    // Without AutoHide the time left starts at zero, and this does nothing.
    if (AutoHideElapsed(_autoHideTimeLeft, _building)) RemoveMarkerOf(Context(), _building);
}

// ---- Population info ---------------------------------------------------------------------------------

void BuildingPopulationInfoMarker::Init(const std::shared_ptr<BuildingPopulationInfoMarkerParameters>& data) {
    if (data == nullptr) return;
    _parameters = data;
    const auto* visual = VisualOf(data->Building);
    // A missing record skips only the name; the indicator is still set up and the countdown still
    // starts.
    if (const auto record = RecordOf(Context(), data->Building); record != nullptr && visual != nullptr)
        WriteName(Context(), *record, visual->IsResidential, _buildingNameText.Get(), _buildingNameLayout.Get());
    if (auto* indicator = _populationIndicator.Get()) {
        auto parameters = std::make_shared<PopulationIndicatorMarkerParameters>();
        parameters->Building = data->Building;
        // The inner indicator must not count down itself: it would remove by the same building
        // transform, and this marker's own timer already does that.
        parameters->AutoHide = false;
        indicator->Init(parameters);
    }
    _autoHideTimeLeft = PopulationIndicatorMarker::AutoHideSeconds;
}

void BuildingPopulationInfoMarker::Update() {
    City::Buildings::CityBuildingBehaviour* building = _parameters ? _parameters->Building : nullptr;
    if (AutoHideElapsed(_autoHideTimeLeft, building)) RemoveMarkerOf(Context(), building);
}

// ---- Edit-mode request ----------------------------------------------------------------------------------

void BuildingEditModeRequestMarker::Init(const std::shared_ptr<BuildingEditModeRequestMarkerParameters>& data) {
    const auto fail = [](const char* message) { Log::Error(std::string("BuildingEditModeRequestMarker.Init: ") + message); };
    if (!_progressImage) return fail("_progressImage is null");
    if (!_buildingNameText) return fail("_buildingNameText is null");
    if (!_buildingNameLayout) return fail("_buildingNameLayout is null");
    if (data == nullptr || data->Building == nullptr) return fail("parameters.Building is null");
    // Init may run again on the same marker; the flag keeps the handler from being registered
    // twice.
    if (!_registered && Context() != nullptr) {
        RegisterEvent<&BuildingEditModeRequestMarker::OnPressedUpdate>();
        _registered = true;
    }
    const auto* visual = VisualOf(data->Building);
    const auto record = RecordOf(Context(), data->Building);
    // The handler is already registered here, so a marker that stops at this point still follows
    // the press progress, but its name and fill are left as they were.
    if (visual == nullptr || record == nullptr) {
        Log::Error("BuildingEditModeRequestMarker.Init: sessionData is null for building " +
                   (visual != nullptr ? visual->Reference.value_or("") : std::string()));
        return;
    }
    WriteName(Context(), *record, visual->IsResidential, _buildingNameText.Get(), _buildingNameLayout.Get());
    // Clears the fill of an earlier press; the press events raise it from here.
    _progressImage->SetFillAmount(0.0f);
}

void BuildingEditModeRequestMarker::OnPressedUpdate(const City::Buildings::CityBuildingPressedUpdateEvent& evt) {
    if (auto* image = _progressImage.Get()) image->SetFillAmount(evt.NormalizedProgress);
}

void BuildingEditModeRequestMarker::OnDestroy() {
    if (!_registered) return;
    _registered = false;
    UnregisterEvent<&BuildingEditModeRequestMarker::OnPressedUpdate>();
}

// ---- Edit building ------------------------------------------------------------------------------------

void EditBuildingMarker::Init(const std::shared_ptr<EditBuildingMarkerParameters>& data) {
    if (data == nullptr) return;
    Confirm = data->Confirm;
    Cancel = data->Cancel;
    Rotate = data->Rotate;
    // Each click action keeps its own copy of this reference and asks it for the marker at click
    // time, doing nothing when it gives null.
    Engine::Ref<EditBuildingMarker> self(this);
    const auto hook = [&self](Quarrowe::Common::UxLibrary::UXLibButton* button, void (EditBuildingMarker::*reaction)(bool)) {
        if (button == nullptr) return;
        button->SetOnClickAction([self, reaction](bool interactable) {
            if (EditBuildingMarker* marker = self.Get()) (marker->*reaction)(interactable);
        });
    };
    // The validity is read only here; a later change to the parameters does not reach the button
    // without another Init.
    if (auto* confirm = _confirmButton.Get()) confirm->SetInteractable(data->IsPositionValid);
    hook(_confirmButton.Get(), &EditBuildingMarker::OnConfirm);
    hook(_cancelButton.Get(), &EditBuildingMarker::OnCancel);
    hook(_rotateButton.Get(), &EditBuildingMarker::OnRotate);
}

void EditBuildingMarker::Play(Game::Model::ValueObjects::UISoundEffects sound) {
    PresentationContext* context = Context();
    if (SoundManager* sounds = context != nullptr ? context->Sounds() : nullptr) sounds->PlayAudioClip(sound);
}

void EditBuildingMarker::OnConfirm(bool interactable) {
    // The click action also runs for a disabled button and passes false, so this test is what
    // holds back the callback and the sound.
    if (!interactable) return;
    // The owner may remove the marker from its action; a copy survives that.
    const std::function<void()> confirm = Confirm;
    if (confirm) confirm();
    Play(Game::Model::ValueObjects::UISoundEffects::ui_building_place);
}

// Unlike confirm and rotate, cancel plays no sound from here.
void EditBuildingMarker::OnCancel(bool interactable) {
    if (!interactable) return;
    const std::function<void()> cancel = Cancel;
    if (cancel) cancel();
}

void EditBuildingMarker::OnRotate(bool interactable) {
    if (!interactable) return;
    const std::function<void(bool)> rotate = Rotate;
    if (rotate) rotate(false);
    Play(Game::Model::ValueObjects::UISoundEffects::ui_building_rotate);
}

void EditBuildingMarker::OnDestroy() {
    // Drops the click actions set in Init; a button that was never assigned is skipped.
    for (auto* button : {_confirmButton.Get(), _cancelButton.Get(), _rotateButton.Get()}) {
        if (button != nullptr) button->RemoveAllListeners();
    }
}

} // namespace Game::Presentation::UI::Markers
