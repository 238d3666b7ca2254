/*
 * Fills and runs a card that shows one mega job. Init stores the record and callbacks, looks up
 * the job's definition, location and region for the texts, rebuilds the reward tiles, wires the
 * buttons and then sets the selection and type looks. The code listens to no model events, so the
 * card shows the job as it was at the last Init. Clicks go out through the stored callbacks,
 * except for the force-complete button, which sends a command to the command processor.
 */
#include "Scripts/Game/Presentation/SharedWidgets/Components/JobCards/MegaJobCardBehaviour.h"

#include <utility>

#include "Engine/Instantiate.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Localization/ILocalizationProvider.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocationDefinition.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Definitions/RegionDefinition.h"
#include "Scripts/Definitions/UnlockableContentDefinitions.h"
#include "Scripts/Game/Model/Event/Definitions/EventDefinition.h"
#include "Scripts/Game/Model/Event/Definitions/EventRunExtension.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobModel.h"
#include "Scripts/Game/Model/MegaJob/MegaJobCommands.h"
#include "Scripts/Game/Presentation/Managers/IAssetManager.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/EraBadgeBehaviour.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "System/String.h"

namespace Game::Presentation::SharedWidgets {

using ::Definitions::ItemCategoryEnum;
using ::Utils::NumberExtensions;
using ButtonListener = System::Delegate<void()>;

// Members left out of the list start from their defaults: no callbacks, no definition, empty state
// strings. A clone therefore needs its own Init before it can answer clicks. A new template field
// has to be added here by hand, or clones lose it.
MegaJobCardBehaviour::MegaJobCardBehaviour(const MegaJobCardBehaviour& other)
    : Engine::Cloneable<MegaJobCardBehaviour,
                        Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>>(other),
      ICard(other), _locomotiveCountText(other._locomotiveCountText), _powerText(other._powerText),
      _megajobNameText(other._megajobNameText), _locationName(other._locationName), _eraBadge(other._eraBadge),
      _eventImage(other._eventImage), DEBUG_Text(other.DEBUG_Text),
      DEBUG_ForceCompleteButton(other.DEBUG_ForceCompleteButton), _cardButton(other._cardButton),
      _trainYardButton(other._trainYardButton), _rewardTemplate(other._rewardTemplate),
      _layoutRewards(other._layoutRewards), _selectionStateManager(other._selectionStateManager),
      _selectedState(other._selectedState), _deselectedState(other._deselectedState),
      _selectedImmediatelyState(other._selectedImmediatelyState),
      _deselectedImmediatelyState(other._deselectedImmediatelyState), _typeStateManager(other._typeStateManager),
      _defaultMegaJobState(other._defaultMegaJobState), _eventMegaJobState(other._eventMegaJobState) {}

// The plain strings hold state names and need no mapping, so just the Ref fields go through. A new
// Ref field needs a line here as well as in the copy constructor.
void MegaJobCardBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(_locomotiveCountText);
    map(_powerText);
    map(_megajobNameText);
    map(_locationName);
    map(_eraBadge);
    map(_eventImage);
    map(DEBUG_Text);
    map(DEBUG_ForceCompleteButton);
    map(_cardButton);
    map(_trainYardButton);
    map(_rewardTemplate);
    map(_layoutRewards);
    map(_selectionStateManager);
    map(_typeStateManager);
}

// The name is recorded even when no state manager is set, because OnClickCard decides from
// _selectionState whether the card is already selected.
void MegaJobCardBehaviour::ChangeSelectionState(const std::string& state) {
    _selectionState = state;
    if (auto* manager = _selectionStateManager.Get()) manager->ChangeStateTo(state);
}

void MegaJobCardBehaviour::ChangeTypeState(const std::string& state) {
    _typeState = state;
    if (auto* manager = _typeStateManager.Get()) manager->ChangeStateTo(state);
}

// May be called again on the same card: old reward tiles are removed, listeners replaced and both
// looks reset. A missing context throws, and the job, its location and its region must all have
// definition rows, since each is used without a null check.
void MegaJobCardBehaviour::Init(const MegaJobRecord& megaJobData, ClickCallback onClickCallback,
                                bool isUsedActionButton, SelectCallback onActionButtonClickCallback) {
    PresentationContext* context = Context();
    if (context == nullptr) throw System::NullReferenceException();
    const PresentationServices& services = context->Services();
    auto& definitions = Require(services.Definitions);
    const auto translate = [&](std::string_view key) {
        return services.Localization != nullptr ? services.Localization->Translate(key) : std::string(key);
    };
    MegaJobData = megaJobData;
    _onClickCallback = std::move(onClickCallback);
    _isUsedActionButton = isUsedActionButton;
    _onActionButtonClickCallback = std::move(onActionButtonClickCallback);
    _megaJobDefinition = definitions.Get<::Definitions::LocomotiveMegaJobDefinition>(MegaJobData.DefinitionId.Id());

    const auto slots = Require(services.MegaJobModel).GetLocomotiveSlotsForJob(MegaJobData.DefinitionId, false);
    const auto location = definitions.Get<::Definitions::LocationDefinition>(_megaJobDefinition->LocationId().Id());
    const auto region = definitions.Get<::Definitions::RegionDefinition>(location->RegionId().Id());
    if (auto* text = _locationName.Get()) text->SetText(translate(region->NameLocaKey));
    // Cleared before CreateRewards runs, which may write "VISUAL" here; the other order would wipe
    // that mark.
    if (auto* text = DEBUG_Text.Get()) text->SetText("");
    if (auto* text = _locomotiveCountText.Get()) {
        // The translated text is itself the format string. If it were "{0} locomotives", three
        // slots would give "3 locomotives".
        text->SetText(System::String::Format(translate("GUI239"), static_cast<std::int32_t>(slots.size())));
    }
    const bool begun = Game::Model::MegaJob::LocomotiveMegaJobDataExtension::JobHasBegun(MegaJobData);
    if (auto* text = _powerText.Get()) {
        // A job under way shows a fixed text in place of its power demand. Otherwise label and
        // number are joined: with no localization service the key stands in for the label, so a
        // MinPower of 500 gives "GUI240 500".
        text->SetText(begun ? translate("GUI226") : System::String::Format("{0} {1}", translate("GUI240"), MegaJobData.MinPower));
    }
    if (auto* button = _trainYardButton.Get(); button != nullptr && button->Text) {
        button->Text->SetText(translate(begun ? "GUI117" : "GUI093"));
    }
    const auto& rewards = _megaJobDefinition->Rewards().Items();
    // A definition without a reward list still passes an empty vector, so tiles from an earlier
    // Init are removed.
    CreateRewards(rewards ? *rewards : std::vector<Game::Model::ValueObjects::Item>{});
    if (auto* text = _megajobNameText.Get()) text->SetText(translate(_megaJobDefinition->NameLocaKey));

    if (auto* button = DEBUG_ForceCompleteButton.Get()) {
        // Listeners are removed first so that a second Init does not make one click fire twice.
        button->OnClick().RemoveAllListeners();
        button->OnClick().AddListener(ButtonListener::Bind<&MegaJobCardBehaviour::OnClickForceComplete>(this));
    }
    if (auto* button = _cardButton.Get()) {
        button->OnClick().RemoveAllListeners();
        button->OnClick().AddListener(ButtonListener::Bind<&MegaJobCardBehaviour::OnClickCard>(this));
    }
    if (auto* button = _trainYardButton.Get()) {
        // The lambda keeps a Ref and resolves it at each click, so it does nothing when the Ref no
        // longer yields a card.
        button->SetOnClickAction([self = Engine::Ref<MegaJobCardBehaviour>(this)](bool isEnabled) {
            if (MegaJobCardBehaviour* card = self.Get()) card->OnClickTrainYard(isEnabled);
        });
    }
    DeselectImmediately();
    if (auto* badge = _eraBadge.Get()) badge->SetBadge(_megaJobDefinition->EraId());

    // The default look is set first and replaced if the job belongs to an event run whose event
    // definition is found. A reused card thus drops an earlier event look.
    ChangeTypeState(_defaultMegaJobState);
    const auto run =
        Game::Model::Event::EventRunExtension::GetEventRunDefinitionByMegaJobLocomotiveIds(definitions, MegaJobData.DefinitionId);
    if (run != nullptr) {
        if (const auto event = definitions.Find<::Definitions::EventDefinition>(run->EventId().Id())) {
            ChangeTypeState(_eventMegaJobState);
            if (auto* image = _eventImage.Get(); image != nullptr && context->HasAssets()) {
                context->Assets().LoadSprite(image, event->PreviewSpriteId(), false);
            }
        }
    }
}

// Empties the layout, then adds one tile per visible material. With layout and template set, a
// material, a visual upgrade and a hidden material give one tile, plus "VISUAL" in the debug text.
// Other reward kinds are skipped.
void MegaJobCardBehaviour::CreateRewards(const std::vector<Game::Model::ValueObjects::Item>& rewards) {
    PresentationContext* context = Context();
    if (context == nullptr) throw System::NullReferenceException();
    auto& definitions = Require(context->Services().Definitions);
    auto* layout = _layoutRewards.Get();
    if (layout != nullptr) {
        Engine::Transform* parent = layout->Transform();
        for (int i = 0; i < parent->ChildCount(); ++i) {
            Engine::SceneObject* child = parent->GetChild(i)->SceneObject();
            child->SetActive(false);
            Engine::Object::Destroy(child);
        }
    }
    for (const auto& reward : rewards) {
        if (reward.Id == ItemCategoryEnum::location_visual_upgrade) {
            if (auto* text = DEBUG_Text.Get()) text->SetText("VISUAL");
            continue;
        }
        if (reward.Id != ItemCategoryEnum::material) continue;
        const auto material = definitions.Find<::Definitions::MaterialDefinition>(reward.Value);
        // An unknown or hidden material is passed over quietly, and so is every material when the
        // layout or the tile template is not set.
        if (material == nullptr || material->Hidden || layout == nullptr || !_rewardTemplate) continue;
        auto* tile = Engine::Instantiate(_rewardTemplate, Engine::Ref<Engine::Transform>(layout->Transform()));
        tile->SceneObject()->SetActive(true);
        if (tile->Text) tile->Text->SetText(NumberExtensions::ToCV3Format(reward.Amount));
        if (tile->Image && context->HasAssets()) {
            ItemVisualData visualData;
            context->Assets().LoadSprite(tile->Image.Get(), reward, visualData);
        }
    }
    if (layout != nullptr) layout->LateAlign();
}

// Whether the card is already selected is worked out here from the recorded state name; the shared
// helper gets that answer with both callbacks and picks the reaction.
void MegaJobCardBehaviour::OnClickCard() {
    TapSelectableCard(*this, _isUsedActionButton, _selectionState == _selectedState, _onActionButtonClickCallback,
                      _onClickCallback, MegaJobData);
}

void MegaJobCardBehaviour::OnClickTrainYard(bool) { ClickCardData(_onClickCallback, MegaJobData); }

// Sends just the definition id. Nothing on the card changes here, so showing the outcome takes
// another Init.
void MegaJobCardBehaviour::OnClickForceComplete() {
    PresentationContext* context = Context();
    if (context == nullptr) throw System::NullReferenceException();
    Require(context->Services().CommandProcessor)
        .Process(Game::Model::MegaJob::LocomotiveMegaJobForceCollectInput{MegaJobData.DefinitionId});
}

// The card and debug buttons hold listeners bound to this object's pointer, so they must be
// removed before the object goes away.
void MegaJobCardBehaviour::OnDestroy() {
    if (auto* button = _cardButton.Get()) button->OnClick().RemoveAllListeners();
    if (auto* button = _trainYardButton.Get()) button->RemoveAllListeners();
    if (auto* button = DEBUG_ForceCompleteButton.Get()) button->OnClick().RemoveAllListeners();
}

} // namespace Game::Presentation::SharedWidgets
