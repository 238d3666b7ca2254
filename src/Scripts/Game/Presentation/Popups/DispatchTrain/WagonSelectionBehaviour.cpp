/*
 * Lets the player choose how many advanced wagons a locomotive takes on a job. Init binds the step
 * to the DispatchTrainData shared with the screen, and from then on slider moves and depot changes
 * both end in RefreshWagonsCount. That method recomputes the limits, writes the count into the
 * shared data, announces it and updates the cargo preview. Confirm and back leave through
 * callbacks kept in the same data. Init must run before the other handlers have anything to work
 * on, and Deinit detaches the slider and the depot event.
 */
#include "Scripts/Game/Presentation/Popups/DispatchTrain/WagonSelectionBehaviour.h"

#include <algorithm>
#include <utility>

#include "Engine/SceneObject.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/JobDefinition.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Definitions/WagonDefinitions.h"
#include "Scripts/Game/Model/GameModelExtensions.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Job/JobModel.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotModel.h"
#include "Scripts/Game/Presentation/Managers/INotificationManager.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Popups/DispatchTrain/DispatchRules.h"
#include "Scripts/Game/Presentation/Popups/DispatchTrain/DispatchTrainData.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "System/String.h"

namespace Game::Presentation::Popups {

using Quarrowe::Common::UxLibrary::UXLibBasicComponent;

namespace {

// The layout is aligned after the text is set, since a new text can change the width it has to
// arrange.
void SetComponentText(UXLibBasicComponent* component, const std::string& text) {
    if (component == nullptr) return;
    if (Engine::TextComponent* label = component->Text.Get()) label->SetText(text);
    if (auto* layout = component->Layout.Get()) layout->Align();
}

} // namespace

// The locomotive reference is not used; picture and name come from the job alone. The material is
// looked up with Find and its picture is skipped when there is no row.
void WagonSelectionTrainInfoBehaviour::Init(const Game::Model::Identifiers::LocomotiveReferenceId&,
                                            const Game::Model::Job::JobData& jobData) {
    const PresentationServices* services = DispatchRules::Services();
    if (services == nullptr || services->Definitions == nullptr) return;
    const auto job = services->Definitions->Get<::Definitions::JobDefinition>(jobData.DefinitionId.Id());
    PresentationContext* context = Context();
    auto* material = _material.Get();
    if (auto* image = material != nullptr ? material->Image.Get() : nullptr; image != nullptr && context != nullptr && context->HasAssets()) {
        if (const auto row = services->Definitions->Find<::Definitions::MaterialDefinition>(jobData.MaterialProgress.DefinitionId.Id()))
            context->Assets().LoadSprite(image, row->SpriteId, false);
    }
    if (Engine::TextComponent* location = _jobLocation.Get()) {
        location->SetText(DispatchRules::Translate(services, job->NameLocaKey));
    }
}

void WagonSelectionTrainInfoBehaviour::SetAmount(std::int32_t amount) {
    SetComponentText(_material.Get(), ::Utils::NumberExtensions::ToCV3Format(amount));
}

// Copies only the references set on the template. The shared data, limits and last slider value
// start fresh, so a clone needs its own Init.
WagonSelectionBehaviour::WagonSelectionBehaviour(const WagonSelectionBehaviour& other)
    : Engine::Cloneable<WagonSelectionBehaviour,
                        Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>>(other),
      _locationNameText(other._locationNameText), _advancedWagonAmountText(other._advancedWagonAmountText),
      _confirmButton(other._confirmButton), _backButton(other._backButton),
      _countWagonsButton(other._countWagonsButton), _slider(other._slider), _progressBar(other._progressBar),
      _wagonSelectionTrainInfo(other._wagonSelectionTrainInfo) {}

// After copying, the references still point at the template's components; this redirects them for
// the clone. A new component reference has to be added both here and in the copy constructor.
void WagonSelectionBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(_locationNameText);
    map(_advancedWagonAmountText);
    map(_confirmButton);
    map(_backButton);
    map(_countWagonsButton);
    map(_slider);
    map(_progressBar);
    map(_wagonSelectionTrainInfo);
}

PresentationServices* WagonSelectionBehaviour::Services() const { return DispatchRules::Services(); }

// The listener is removed before it is added, so calling Init again leaves one subscription and
// each slider move is handled once. Passing false only removes it.
void WagonSelectionBehaviour::ListenToSlider(bool listen) {
    auto* slider = _slider.Get();
    Engine::Slider* engineSlider = slider != nullptr ? slider->Slider.Get() : nullptr;
    if (engineSlider == nullptr) return;
    const auto listener = Engine::Slider::SliderEvent::Listener::Bind<&WagonSelectionBehaviour::OnSliderChanged>(this);
    engineSlider->OnValueChanged().RemoveListener(listener);
    if (listen) engineSlider->OnValueChanged().AddListener(listener);
}

// Takes shared ownership of the data. The order below matters: locomotive power before the limits,
// limits before the slider's range, and the range before the start value.
void WagonSelectionBehaviour::Init(std::shared_ptr<DispatchTrainData> dispatchTrainData,
                                   std::optional<std::int32_t> advancedWagonsCount) {
    if (dispatchTrainData == nullptr) throw System::ArgumentNullException("dispatchTrainData");
    PresentationServices& services = Require(Services());
    _dispatchTrainData = std::move(dispatchTrainData);
    const auto& progress = _dispatchTrainData->JobData.MaterialProgress;
    _materialDefinition = Require(services.Definitions).Get<::Definitions::MaterialDefinition>(progress.DefinitionId.Id());

    // The button actions capture this Ref, so a click that outlives the step finds null and is
    // ignored.
    const Engine::Ref<WagonSelectionBehaviour> self(this);
    if (auto* button = _confirmButton.Get()) {
        button->SetOnClickAction([self](bool isEnabled) {
            if (WagonSelectionBehaviour* step = self.Get()) step->OnConfirmButtonClicked(isEnabled);
        });
    }
    if (auto* button = _backButton.Get()) {
        button->SetOnClickAction([self](bool isEnabled) {
            if (WagonSelectionBehaviour* step = self.Get()) step->OnBackClicked(isEnabled);
        });
    }
    if (auto* button = _countWagonsButton.Get()) {
        button->SetOnClickAction([self](bool isEnabled) {
            if (WagonSelectionBehaviour* step = self.Get()) step->OnWagonCountClicked(isEnabled);
        });
    }

    _locoPower = Game::Model::Locomotive::BoostedStats::GetStatPower(Require(services.GameModel),
                                                                    _dispatchTrainData->LocomotiveData);
    if (auto* bar = _progressBar.Get()) {
        // CurrentAmount is what is still to be delivered, so the bar gets the difference: a total
        // of 100 with 30 left shows 70. A total of -1 hides the bar.
        bar->SetProgressImmediately(progress.TotalAmount - progress.CurrentAmount, progress.TotalAmount, true);
        bar->SetIsVisible(progress.TotalAmount != -1);
    }

    RefreshMaximumWagonsCount();
    if (auto* slider = _slider.Get()) slider->SetMaxValue(static_cast<float>(_availableWagonsAmountByCategory));
    ListenToSlider(true);

    // The smaller of the data's default and the requested count, with the available count standing
    // in when none is requested. A default of 8 with 5 available starts at 5; an explicit request
    // for 3 starts at 3.
    const std::int32_t startValue = std::min(_dispatchTrainData->DefaultAdvancedWagonsCount,
                                             advancedWagonsCount.value_or(_availableWagonsAmountByCategory));
    // Recorded before the slider is moved, so the change it reports matches the last value and
    // OnSliderChanged returns early. The explicit refresh below then does the work once.
    _lastSliderValue = startValue;
    if (auto* slider = _slider.Get()) slider->SetValue(static_cast<float>(startValue));

    RefreshWagonsCount(true);
    if (auto* info = _wagonSelectionTrainInfo.Get()) {
        info->Init(_dispatchTrainData->LocomotiveData.Reference, _dispatchTrainData->JobData);
    }
    // Unregistering first keeps a repeated Init from registering the handler twice.
    UnregisterEvent<&WagonSelectionBehaviour::OnWagonDepotChanged>();
    RegisterEvent<&WagonSelectionBehaviour::OnWagonDepotChanged>();
}

// Keeps two limits: all advanced wagons of the category the depot has available, and that number
// capped by the locomotive's power. With 12 in the depot and a power of 8 they are 12 and 8. If
// the depot model or the data is missing, the previous limits stay.
void WagonSelectionBehaviour::RefreshMaximumWagonsCount() {
    const PresentationServices* services = Services();
    if (services == nullptr || services->WagonDepotModel == nullptr || _dispatchTrainData == nullptr) return;
    _maximumCustomWagonsCount =
        services->WagonDepotModel->GetAvailableAdvancedWagonsAmountByCategory(_dispatchTrainData->WagonCategoryId);
    _availableWagonsAmountByCategory = std::min(_maximumCustomWagonsCount, _locoPower);
}

// The flag is passed on with the announced change: Init and slider moves send true, a depot change
// sends false.
void WagonSelectionBehaviour::RefreshWagonsCount(bool focusOnLastAdvancedWagon) {
    RefreshMaximumWagonsCount();
    if (_dispatchTrainData == nullptr) return;
    const std::int32_t count = _slider ? _slider->ValueWholeNumber() : _lastSliderValue;
    // Shows what would be left in the depot, so it subtracts from the uncapped number: 12
    // available and 5 chosen gives 7, even if the locomotive could pull only 8.
    SetComponentText(_countWagonsButton.Get(), ::Utils::NumberExtensions::ToCV3Format(_maximumCustomWagonsCount - count));
    if (Engine::TextComponent* text = _advancedWagonAmountText.Get()) {
        text->SetText(::Utils::NumberExtensions::ToCV3Format(count));
    }
    if (auto* slider = _slider.Get()) slider->SetMaxValue(static_cast<float>(_availableWagonsAmountByCategory));
    // The count goes into the shared data before the change is announced and before the load is
    // computed, because both calls are made on that same data object.
    _dispatchTrainData->SetAdvancedWagonData(count);
    PresentationServices* services = Services();
    if (services != nullptr && services->EventAggregator != nullptr && services->GameModel != nullptr) {
        _dispatchTrainData->OnAdvancedWagonCountChange(
            *services->EventAggregator,
            Game::Model::GameModelExtensions::GetMaterialAmount(*services->GameModel,
                                                                _dispatchTrainData->JobData.MaterialProgress.DefinitionId),
            focusOnLastAdvancedWagon);
    }
    SetSliderCargoAmount();
}

void WagonSelectionBehaviour::SetSliderCargoAmount() {
    const PresentationServices* services = Services();
    if (services == nullptr || services->GameModel == nullptr || _dispatchTrainData == nullptr) return;
    // Starts from the job as it was when the step opened and prefers the model's current entry, so
    // deliveries made in the meantime count. The copy keeps the shared data unchanged.
    Game::Model::Job::JobData job = _dispatchTrainData->JobData;
    if (services->JobModel != nullptr) {
        if (const auto* current = services->JobModel->GetJobData(_dispatchTrainData->JobId)) job = *current;
    }
    const std::int32_t amount = _dispatchTrainData->GetTrainLoadAmount(*services->GameModel, job);
    const std::int32_t total = job.MaterialProgress.TotalAmount;
    const std::int32_t delivered = total - job.MaterialProgress.CurrentAmount;
    if (auto* bar = _progressBar.Get()) {
        // The second indicator marks where the job would stand after this trip. With a total of
        // 100, 60 left and a load of 25, delivered is 40, the indicator goes to 65 and the text
        // reads "40 + 25 / 100".
        bar->SetSecondaryIndicatorImmediately(delivered + amount, total);
        if (Engine::TextComponent* text = bar->Text.Get()) {
            text->SetText(System::String::Format("{0} + {1} / {2}", delivered, amount, total));
        }
        if (auto* layout = bar->Layout.Get()) layout->Align();
    }
    if (auto* info = _wagonSelectionTrainInfo.Get()) info->SetAmount(amount);
}

void WagonSelectionBehaviour::OnSliderChanged(float value) {
    // Converting a float outside the int range is undefined, so the value is clamped first. The
    // upper bound is 2147483520 because it is the largest float below 2^31; 2147483647 itself
    // would round up past the range.
    const auto whole = static_cast<std::int32_t>(std::clamp(value, -2147483648.0F, 2147483520.0F));
    // Movement within one whole number changes nothing: going from 4.2 to 4.7 gives 4 both times
    // and skips the refresh.
    if (whole == _lastSliderValue) return;
    if (value > static_cast<float>(_availableWagonsAmountByCategory)) {
        if (auto* slider = _slider.Get(); slider != nullptr && slider->Slider) {
            // Puts the handle back on the limit without notifying, as a notification would call
            // this handler again from inside itself.
            slider->Slider->SetValueWithoutNotify(static_cast<float>(_availableWagonsAmountByCategory));
        }
        const PresentationServices* services = Services();
        if (services != nullptr && services->Notifications != nullptr) {
            services->Notifications->ShowFloatingText(DispatchRules::Translate(services, "GUI299"), 2.0F);
        }
        return;
    }
    // Stored before the refresh, which sets the slider's maximum: a notification carrying the same
    // whole number then stops at the comparison above.
    _lastSliderValue = whole;
    RefreshWagonsCount(true);
}

void WagonSelectionBehaviour::OnConfirmButtonClicked(bool isEnabled) {
    if (!isEnabled || _dispatchTrainData == nullptr) return;
    // Dropped before the callback runs, so depot changes caused by confirming no longer refresh
    // this step.
    UnregisterEvent<&WagonSelectionBehaviour::OnWagonDepotChanged>();
    // The screen may replace its data while the callback runs: both are held here until it returns.
    const std::shared_ptr<DispatchTrainData> data = _dispatchTrainData;
    const auto callback = data->OnWagonConfirmClicked;
    // The slider is read at the moment of confirming; the last recorded value serves only when no
    // slider is set.
    const std::int32_t count = _slider ? static_cast<std::int32_t>(_slider->Value()) : _lastSliderValue;
    if (callback) callback(data->LocomotiveData.Reference, count);
}

void WagonSelectionBehaviour::OnBackClicked(bool isEnabled) {
    if (!isEnabled || _dispatchTrainData == nullptr) return;
    // Held for the same reason as in the confirm handler: going back may make the screen replace
    // its data while the callback is running.
    const std::shared_ptr<DispatchTrainData> data = _dispatchTrainData;
    const auto callback = data->OnBackClicked;
    if (callback) callback();
    UnregisterEvent<&WagonSelectionBehaviour::OnWagonDepotChanged>();
}

// The category to open is derived from the job's material, which Init loads; before Init, or for a
// material without a category, the click does nothing.
void WagonSelectionBehaviour::OnWagonCountClicked(bool isEnabled) {
    if (!isEnabled || _materialDefinition == nullptr) return;
    const PresentationServices* services = Services();
    if (services == nullptr || services->AutoPopupManager == nullptr || services->Definitions == nullptr) return;
    const auto category = ::Definitions::WagonCategoryDefinitionExtension::GetWagonCategoryByMaterial(
        *services->Definitions, _materialDefinition->Id());
    if (category != nullptr) services->AutoPopupManager->OpenWagonDepot(category->Id());
}

// The depot's stock affects both limits and the leftover count, so the full refresh runs, without
// asking for focus on the last wagon.
void WagonSelectionBehaviour::OnWagonDepotChanged(const Game::Model::WagonDepot::WagonDepotEvents::WagonDepotChangedEvent&) {
    RefreshWagonsCount(false);
}

// The slider listener is bound to this object directly, unlike the button actions, so it has to be
// removed before the step goes away.
void WagonSelectionBehaviour::Deinit() {
    if (auto* button = _confirmButton.Get()) button->RemoveAllListeners();
    if (auto* button = _countWagonsButton.Get()) button->RemoveAllListeners();
    ListenToSlider(false);
    UnregisterEvent<&WagonSelectionBehaviour::OnWagonDepotChanged>();
}

} // namespace Game::Presentation::Popups
