/*
 * Fills two popups from their parameters in Init and unhooks their buttons in OnClosed. The follow
 * popup turns a train id into a translated name by searching several kinds of definitions, and
 * hides the widgets it has no use for. The new-line popup writes its texts first and aligns each
 * layout afterwards, then waits for the confirm click. Widgets are optional throughout: an unset
 * reference skips that part and the rest is still filled in.
 */
#include "Scripts/Game/Presentation/UI/Popups/TrainFollow/TrainFollowPopupBehaviour.h"

#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Definitions/PassengerTrainDefinition.h"
#include "Scripts/Definitions/WagonDefinitions.h"
#include "Scripts/Game/Model/ValueObjects/Item.h"
#include "Scripts/Game/Presentation/Camera/WorldCameraEvents.h"
#include "Scripts/Game/Presentation/Managers/IAssetManager.h"
#include "Scripts/Game/Presentation/Popups/TrainPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "System/String.h"

namespace Game::Presentation::UI::Popups {

namespace Actions = UI::Popup::PopupActions;
using Quarrowe::Common::UxLibrary::UXLibBasicComponent;

namespace {

void SetVisible(UXLibBasicComponent* component, bool visible) {
    if (component != nullptr) component->SetIsVisible(visible);
}

} // namespace

// OnClosed reads the target through here too, so missing parameters have to give an empty
// reference and not fail.
Engine::Ref<Engine::Transform> TrainFollowPopupBehaviour::GetFollowedTrain() const {
    const auto* parameters = ParametersOrNull();
    return parameters != nullptr ? parameters->FollowTarget : Engine::Ref<Engine::Transform>();
}

void TrainFollowPopupBehaviour::HideTrainButton() { SetVisible(_trainsButton.Get(), false); }

std::string TrainFollowPopupBehaviour::NameKey(const std::string& trainId, bool isCargoTrain) const {
    PresentationContext* context = Base::Context();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    // Without definitions the key is empty, the same result as for an unknown id, so callers have
    // one case to handle.
    if (definitions == nullptr) return {};
    // The order decides when an id exists in several definition kinds. A cargo train whose id
    // matches no locomotive is not given up: it goes on to the passenger train and wagon lookups.
    // For any other train the locomotives are never searched.
    if (isCargoTrain) {
        if (const auto locomotive = ::Definitions::LocomotiveDefinitionExtension::GetFirstOrDefaultLocomotive(*definitions, trainId))
            return locomotive->NameLocaKey;
    }
    if (const auto passengerTrain = definitions->Find<::Definitions::PassengerTrainDefinition>(trainId))
        return passengerTrain->NameLocaKey;
    if (const auto wagon = ::Definitions::WagonDefinitionExtension::GetFirstOrDefaultWagon(*definitions, trainId))
        return wagon->NameLocaKey;
    return {};
}

void TrainFollowPopupBehaviour::Init() {
    const auto& parameters = Parameters();
    // With no id there is nothing to name or list, so both widgets are hidden and the button gets
    // no click action.
    if (parameters.TrainId.empty()) {
        SetVisible(_trainsButton.Get(), false);
        SetVisible(_trainName.Get(), false);
    } else {
        PresentationContext* context = Base::Context();
        const std::string name = Actions::Translate(context, NameKey(parameters.TrainId, parameters.IsCargoTrain));
        SetVisible(_trainsButton.Get(), true);
        SetVisible(_trainName.Get(), true);
        if (auto* button = _trainsButton.Get()) {
            Engine::Ref<TrainFollowPopupBehaviour> self(this);
            // The lambda holds an engine reference and checks it on each click, so a click that
            // arrives after the popup is gone does nothing.
            button->SetOnClickAction([self](bool isEnabled) {
                if (auto* popup = self.Get()) popup->OnClickTrainList(isEnabled);
            });
        }
        if (auto* label = _trainName.Get()) {
            if (auto* text = label->Text.Get())
                text->SetText(System::String::Format(Actions::Translate(context, "GUI420"), name));
            // Aligned after SetText, because the layout has to measure the new name and not the
            // previous one.
            if (auto* layout = label->Layout.Get()) layout->LateAlign();
        }
    }
    // Has to come after the block above, which shows the button for a train with an id. A region
    // train keeps its name but loses the way to the list.
    if (parameters.IsRegionTrain) SetVisible(_trainsButton.Get(), false);
}

void TrainFollowPopupBehaviour::OnClickTrainList(bool) {
    PresentationContext* context = Base::Context();
    if (context == nullptr || context->Services().NewPopups == nullptr) return;
    context->Services().NewPopups->Open(::Game::Presentation::Popups::TrainListPopupParameters{0});
}

void TrainFollowPopupBehaviour::OnClosed() {
    Base::OnClosed();
    // The event carries the followed transform, so a listener can tell which target is meant. It
    // is empty when the popup has no parameters.
    TriggerEvent(std::make_shared<Camera::WorldCameraEvents::CameraStopFollowEvent>(GetFollowedTrain()));
    if (auto* button = _trainsButton.Get()) button->RemoveAllListeners();
}

// ---------------------------------------------------------------------------------------------

std::string StartingNewLinePopupBehaviour::PeriodText(std::int32_t incomeInSeconds) {
    // Integer division drops the remainder: 7200 gives " / 2h", 5400 gives " / 1h", and anything
    // under 3600 gives " / 0h".
    return " / " + std::to_string(incomeInSeconds / 3600) + "h";
}

void StartingNewLinePopupBehaviour::Init() {
    const StartingNewLinePopupParameters& parameters = Parameters();
    PresentationContext* context = Base::Context();
    if (auto* text = _firstInfoText.Get()) text->SetText(Actions::Translate(context, parameters.FirstInfoTextLocaKey));
    if (auto* text = _secondInfoText.Get()) text->SetText(Actions::Translate(context, parameters.SecondInfoTextLocaKey));
    // Checked once for both icons below. Without assets the texts are still set and the images
    // stay as they are.
    const bool assets = context != nullptr && context->HasAssets();
    if (auto* income = _incomePerTime.Get()) {
        const auto& items = parameters.IncomePerHour.Items();
        // The item list may be null as well as empty. In both cases the amount and its icon keep
        // their current content, while the period text is still written.
        if (items != nullptr && !items->empty()) {
            const auto& first = items->front();
            if (!income->Texts.empty() && income->Texts[0])
                income->Texts[0]->SetText(::Utils::NumberExtensions::ToCV3Format(first.Amount));
            if (!income->Images.empty() && income->Images[0] && assets) {
                ItemVisualData visualData;
                // The item's value is read as a material id, so the income icon is that material's
                // sprite. The visual data only serves the call and is dropped afterwards.
                context->Assets().LoadSprite(
                    income->Images[0].Get(),
                    Game::Model::ValueObjects::Item(Game::Model::Identifiers::MaterialId(first.Value)), visualData);
            }
        }
        // The container's texts go by position: index 0 is the amount, index 1 the period. The
        // size is tested before the element so that a shorter container is left alone.
        if (income->Texts.size() > 1 && income->Texts[1]) income->Texts[1]->SetText(PeriodText(parameters.IncomeInSeconds));
        if (auto* layout = income->Layout.Get()) layout->Align();
    }
    if (auto* amount = _amount.Get()) {
        if (auto* text = amount->Text.Get()) text->SetText(::Utils::NumberExtensions::ToCV3Format(parameters.Amount));
        if (auto* image = amount->Image.Get(); image != nullptr && assets)
            context->Assets().LoadSprite(image, parameters.AmountSpriteId.Id(), false);
        if (auto* layout = amount->Layout.Get()) layout->Align();
    }
    if (auto* button = _confirmButton.Get()) {
        Engine::Ref<StartingNewLinePopupBehaviour> self(this);
        button->SetOnClickAction([self](bool isEnabled) {
            if (auto* popup = self.Get()) popup->OnClickConfirm(isEnabled);
        });
    }
}

void StartingNewLinePopupBehaviour::OnClickConfirm(bool) {
    // The callback may open another popup: this one is on its way out first.
    const std::function<void()> confirm = Parameters().ConfirmCallback;
    // The callback was copied out of the parameters beforehand, so it can still run even if
    // closing or the callback itself replaces them.
    CloseSelf();
    if (confirm) confirm();
}

void StartingNewLinePopupBehaviour::OnClosed() {
    Base::OnClosed();
    // Also releases the reference to this popup held by the click action; Init binds a new one.
    if (auto* button = _confirmButton.Get()) button->RemoveAllListeners();
}

} // namespace Game::Presentation::UI::Popups
