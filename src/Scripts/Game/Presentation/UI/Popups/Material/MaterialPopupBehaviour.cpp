/*
 * Runs the popup for one warehouse material: the stored amount, the places that supply it and the
 * income of its automation lines. The popup's Init passes the material id to three panels and then
 * picks one of four layout states from what the supply and automation panels found, so that choice
 * has to follow their Init. Panels read the game model directly and change it by sending inputs
 * through Actions::Process; the results come back as material and income events, on which they
 * redraw. OnClosed undoes what Init registered.
 */
#include "Scripts/Game/Presentation/UI/Popups/Material/MaterialPopupBehaviour.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "Engine/Logger.h"
#include "Engine/SceneObject.h"
#include "Engine/Tween/Tween.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Quarrowe.Common.Utils/TimeSpanExtensions.h"
#include "Scripts/Definitions/AutomationLineDefinitions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/FactoryDefinitions.h"
#include "Scripts/Definitions/JobDefinition.h"
#include "Scripts/Definitions/LocationDefinition.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Definitions/UnlockableContentDefinitions.h"
#include "Scripts/Game/Model/CargoAutomation/CargoAutomationLineCommands.h"
#include "Scripts/Game/Model/CargoAutomation/ICargoAutomationLineModel.h"
#include "Scripts/Game/Model/Factory/FactoryDataQueries.h"
#include "Scripts/Game/Model/Factory/IFactoryModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Job/JobModel.h"
#include "Scripts/Game/Model/Location/LocationModel.h"
#include "Scripts/Game/Model/Player/IPlayerModel.h"
#include "Scripts/Game/Model/VideoAd/IVideoAdModel.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Model/Warehouse/WarehouseCommands.h"
#include "Scripts/Game/Presentation/Managers/AssetManager.h"
#include "Scripts/Game/Presentation/Managers/AutoPopupManager.h"
#include "Scripts/Game/Presentation/Managers/IAdManager.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "System/String.h"
#include "Scripts/Utils/TextExtensions.h"

namespace Game::Presentation::UI::Popups {

using ::Utils::TextExtensions;

namespace Ids = Game::Model::Identifiers;
namespace Actions = UI::Popup::PopupActions;
using Quarrowe::Common::UxLibrary::UXLibBasicComponent;
using Quarrowe::Common::UxLibrary::UXLibButton;
using ::Utils::NumberExtensions;
using MaterialChanged = Game::Model::Warehouse::WarehouseEvents::MaterialChangedEvent;
using IncomeChanged = Game::Model::CargoAutomation::CargoAutomationLineEvents::CargoAutomationLineIncomeChangedEvent;

namespace {

// Accepts a missing component and a component without a layout, so callers can pass an optional
// slot straight in.
void Align(UXLibBasicComponent* component) {
    if (component != nullptr && component->Layout) component->Layout->Align();
}
void Show(Engine::Component* component, bool shown) {
    if (component != nullptr) component->SceneObject()->SetActive(shown);
}

// For click actions that carry an id and no panel: they fetch the context at the moment of the
// click.
PresentationContext* Presentation() { return Quarrowe::Common::NuvoEngineBehavior<PresentationContext>::Context(); }

// Gives null when the context, the game model or the warehouse model is missing, so every caller
// has to test the result.
const Game::Model::Warehouse::IWarehouseModel* Warehouse(PresentationContext* context) {
    return context != nullptr && context->Services().GameModel != nullptr
               ? context->Services().GameModel->GetReadOnly<Game::Model::Warehouse::IWarehouseModel>()
               : nullptr;
}
// Follows the same rule as Warehouse: a non-null result also proves that the context is there, and
// several methods below rely on that.
const Game::Model::CargoAutomation::ICargoAutomationLineModel* Lines(PresentationContext* context) {
    return context != nullptr && context->Services().GameModel != nullptr
               ? context->Services().GameModel->GetReadOnly<Game::Model::CargoAutomation::ICargoAutomationLineModel>()
               : nullptr;
}
// Without a player model nobody counts as a tester, so the test buttons stay hidden.
bool IsTester(PresentationContext* context) {
    const auto* player = context != nullptr && context->Services().GameModel != nullptr
                             ? context->Services().GameModel->GetReadOnly<Game::Model::Player::IPlayerModel>()
                             : nullptr;
    return player != nullptr && player->IsTester(false);
}
// If anything it needs is missing, or the material is unknown, the image keeps the sprite it has.
void LoadMaterialIcon(PresentationContext* context, Engine::Image* image, const Ids::MaterialId& materialId) {
    if (context == nullptr || image == nullptr || !context->HasAssets() || context->Services().Definitions == nullptr) return;
    const auto material = context->Services().Definitions->Find<::Definitions::MaterialDefinition>(materialId.Id());
    if (material != nullptr) context->Assets().LoadSprite(image, material->SpriteId, false);
}
// Ties a button to a member function through an Engine::Ref and not a bare pointer. The panel is
// looked up again on each click, so a click that arrives after it is gone does nothing.
template <class TSelf>
void Bind(UXLibButton* button, TSelf* self, void (TSelf::*action)(bool)) {
    if (button == nullptr) return;
    button->SetOnClickAction([ref = Engine::Ref<TSelf>(self), action](bool isEnabled) {
        if (TSelf* owner = ref.Get()) (owner->*action)(isEnabled);
    });
}

} // namespace

// ---- storage panel

MaterialStorageWarehousePanelBehaviour::MaterialStorageWarehousePanelBehaviour(
    const MaterialStorageWarehousePanelBehaviour& other)
    : Cloneable(other), _materialComponent(other._materialComponent), _deleteButtonsLayout(other._deleteButtonsLayout),
      _deleteMinorAmountButton(other._deleteMinorAmountButton), _deleteMajorAmountButton(other._deleteMajorAmountButton),
      _deleteAllButton(other._deleteAllButton), _DEBUG_addAmount1Button(other._DEBUG_addAmount1Button),
      _DEBUG_addAmount100Button(other._DEBUG_addAmount100Button),
      _DEBUG_addAmount1000Button(other._DEBUG_addAmount1000Button) {}

// The same eight slots appear in the copy constructor. A new slot has to be added in both places,
// or a clone would miss it or keep pointing at the source's object.
void MaterialStorageWarehousePanelBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(_materialComponent);
    map(_deleteButtonsLayout);
    map(_deleteMinorAmountButton);
    map(_deleteMajorAmountButton);
    map(_deleteAllButton);
    map(_DEBUG_addAmount1Button);
    map(_DEBUG_addAmount100Button);
    map(_DEBUG_addAmount1000Button);
}

// May run again on the same panel: the amount, texts and click actions are set afresh, while the
// event is registered just once.
void MaterialStorageWarehousePanelBehaviour::Init(const Ids::MaterialId& materialId, bool openFromWarehouse) {
    PresentationContext* context = Context();
    _materialId = materialId;
    _openFromWarehouse = openFromWarehouse;
    const auto* warehouse = Warehouse(context);
    // From here on _currentAmount is the panel's own copy of the stock, which OnMaterialChanged
    // keeps current.
    _currentAmount = warehouse != nullptr ? warehouse->GetAmount(materialId) : 0;
    if (auto* component = _materialComponent.Get()) LoadMaterialIcon(context, component->Image.Get(), materialId);
    RefreshText();
    // Deleting is offered only when the popup was opened from the warehouse; otherwise the whole
    // row is hidden and its buttons get no action.
    Show(_deleteButtonsLayout.Get(), openFromWarehouse);
    if (openFromWarehouse) {
        RefreshDeleteAmountsButtons();
        const Engine::Ref<MaterialStorageWarehousePanelBehaviour> self(this);
        // The amount is read from the panel at click time and not captured, so the button follows
        // the stock. Set up at a stock of 1000 it removes 1; once the stock has grown to 1001 the
        // same action removes 10.
        if (auto* button = _deleteMinorAmountButton.Get())
            button->SetOnClickAction([self](bool) { if (auto* p = self.Get()) p->DeleteAmount(p->_minorDeleteAmount); });
        if (auto* button = _deleteMajorAmountButton.Get())
            button->SetOnClickAction([self](bool) { if (auto* p = self.Get()) p->DeleteAmount(p->_majorDeleteAmount); });
        if (auto* button = _deleteAllButton.Get())
            button->SetOnClickAction([self](bool) { if (auto* p = self.Get()) p->DeleteAmount(p->_currentAmount); });
    }
    // Guards against a second registration when Init runs again without a Deinit in between.
    if (!_registered) {
        RegisterEvent<&MaterialStorageWarehousePanelBehaviour::OnMaterialChanged>();
        _registered = true;
    }
    const bool tester = IsTester(context);
    const std::pair<UXLibButton*, std::int32_t> adds[] = {{_DEBUG_addAmount1Button.Get(), 1},
                                                          {_DEBUG_addAmount100Button.Get(), 100},
                                                          {_DEBUG_addAmount1000Button.Get(), 1000}};
    for (const auto& [button, amount] : adds) {
        if (button == nullptr) continue;
        // Non-testers never see these buttons, though the action below is set for everyone.
        Show(button, tester);
        // A plain copy for the lambda, because a structured binding cannot be captured before
        // C++20.
        const std::int32_t added = amount;
        button->SetOnClickAction([self = Engine::Ref<MaterialStorageWarehousePanelBehaviour>(this), added](bool) {
            if (auto* p = self.Get()) p->AddAmount(added);
        });
    }
}

void MaterialStorageWarehousePanelBehaviour::RefreshText() {
    PresentationContext* context = Context();
    const auto material = context != nullptr && context->Services().Definitions != nullptr
                              ? context->Services().Definitions->Find<::Definitions::MaterialDefinition>(_materialId.Id())
                              : nullptr;
    // An unknown material shows its raw id in place of a translated name.
    const std::string name = material != nullptr ? Actions::Translate(context, material->NameLocaKey) : _materialId.Id();
    TextExtensions::SetText(_materialComponent.Get(), name + ": " + NumberExtensions::ToCV3Format(_currentAmount));
    // The new text can be wider or narrower than the old one, so the row is aligned after it is
    // set.
    Align(_materialComponent.Get());
}

// Picks the two step sizes from the stock and shows only steps the stock can cover. At 9 there is
// just -1; at 10 there are -1 and -10; at 1001 there are -10 and -100.
void MaterialStorageWarehousePanelBehaviour::RefreshDeleteAmountsButtons() {
    if (!_openFromWarehouse) return;
    _minorDeleteAmount = _currentAmount <= 1000 ? 1 : 10;
    _majorDeleteAmount = _currentAmount <= 1000 ? 10 : 100;
    TextExtensions::SetText(_deleteMinorAmountButton.Get(), "-" + NumberExtensions::ToCV3Format(_minorDeleteAmount));
    TextExtensions::SetText(_deleteMajorAmountButton.Get(), "-" + NumberExtensions::ToCV3Format(_majorDeleteAmount));
    Show(_deleteMinorAmountButton.Get(), _currentAmount > 0);
    // The larger step is 10 up to a stock of 1000, so it needs at least 10 in store. Above 1000 it
    // is 100, which is always covered.
    Show(_deleteMajorAmountButton.Get(), _currentAmount > 9);
    Show(_deleteAllButton.Get(), IsTester(Context()) && _currentAmount > 0);
    Align(_deleteMinorAmountButton.Get());
    Align(_deleteMajorAmountButton.Get());
    // Comes last, because hiding or resizing a button changes the space the row needs.
    if (auto* layout = _deleteButtonsLayout.Get()) layout->Align();
}

// Sends the removal and leaves _currentAmount alone; the number on screen changes when the
// warehouse answers with a MaterialChanged event. An amount of zero, such as delete-all on an
// empty stock, sends nothing.
void MaterialStorageWarehousePanelBehaviour::DeleteAmount(std::int32_t amount) {
    if (amount <= 0) return;
    Actions::Process(Context(), Game::Model::Warehouse::WarehouseRemoveMaterialInput(
                                    _materialId, amount,
                                    System::String::Format("Material Popup, Remove material {0} -> {1}", _materialId.Id(), amount)));
}

// Used by the tester buttons with 1, 100 or 1000. As with DeleteAmount, the display is updated by
// the event and not here.
void MaterialStorageWarehousePanelBehaviour::AddAmount(std::int32_t amount) {
    Game::Model::Warehouse::WarehouseForceAddMaterialsInput input;
    input.MaterialAmounts = Game::Model::ValueObjects::MaterialItems(
        std::vector<Game::Model::ValueObjects::Material>{Game::Model::ValueObjects::Material(_materialId, amount)});
    Actions::Process(Context(), input);
}

void MaterialStorageWarehousePanelBehaviour::OnMaterialChanged(const MaterialChanged& evt) {
    if (evt.MaterialId != _materialId) return;
    // The event carries the new total and not a difference, so it is taken over as it is.
    _currentAmount = evt.TotalAmount;
    RefreshText();
    RefreshDeleteAmountsButtons();
}

// Can be called more than once and also without an Init before it: the flag covers the event, and
// empty button slots are skipped.
void MaterialStorageWarehousePanelBehaviour::Deinit() {
    if (_registered) {
        UnregisterEvent<&MaterialStorageWarehousePanelBehaviour::OnMaterialChanged>();
        _registered = false;
    }
    for (auto* button : {_deleteMinorAmountButton.Get(), _deleteMajorAmountButton.Get(), _deleteAllButton.Get(),
                         _DEBUG_addAmount1Button.Get(), _DEBUG_addAmount100Button.Get(), _DEBUG_addAmount1000Button.Get()}) {
        if (button != nullptr) button->RemoveAllListeners();
    }
}

// ---- supply panel

MaterialSupplyPanelBehaviour::MaterialSupplyPanelBehaviour(const MaterialSupplyPanelBehaviour& other)
    : Cloneable(other), _destinationFactoryHolder(other._destinationFactoryHolder),
      _destinationButtonHolder(other._destinationButtonHolder), _destinationButton(other._destinationButton),
      _factoryButtonHolder(other._factoryButtonHolder), _factoryButton(other._factoryButton) {}

// The five slots match those in the copy constructor. The factory, job and location results are
// not carried over, since Init works them out.
void MaterialSupplyPanelBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(_destinationFactoryHolder);
    map(_destinationButtonHolder);
    map(_destinationButton);
    map(_factoryButtonHolder);
    map(_factoryButton);
}

// Looks for two independent sources of the material, a factory that makes it and a job that brings
// it, and shows a button for each one found. Both can be visible together.
void MaterialSupplyPanelBehaviour::Init(const Ids::MaterialId& materialId) {
    PresentationContext* context = Context();
    // Everything from an earlier material is cleared before the early return, so without a context
    // the panel reports no supply location.
    if (auto* holder = _destinationButtonHolder.Get()) holder->SetActive(false);
    if (auto* holder = _factoryButtonHolder.Get()) holder->SetActive(false);
    _productFactoryData.reset();
    _rawMaterialJobId = Ids::JobId();
    _hasSupplyLocation = false;
    if (context == nullptr) return;
    const PresentationServices& services = context->Services();
    auto& definitions = Require(services.Definitions);
    if (services.FactoryModel != nullptr) {
        const auto factories = Game::Model::Factory::FactoryDataQueries::GetFactoriesWithProduct(
            definitions, services.FactoryModel->GetFactories(), materialId);
        // When several factories make the material, the first one in the returned list is used.
        if (!factories.empty()) _productFactoryData = factories.front();
    }
    const auto* job = services.JobModel != nullptr ? services.JobModel->GetRawMaterialJobData(materialId) : nullptr;
    if (_productFactoryData) {
        const auto factory = definitions.Find<::Definitions::FactoryDefinition>(_productFactoryData->DefinitionId.Id());
        TextExtensions::SetText(_factoryButton.Get(),
                                factory != nullptr ? Actions::Translate(context, factory->NameLocaKey) : std::string());
        if (auto* holder = _factoryButtonHolder.Get()) holder->SetActive(true);
        // The popup reads this flag after Init to choose its layout; either source is enough to
        // set it.
        _hasSupplyLocation = true;
        const Engine::Ref<MaterialSupplyPanelBehaviour> self(this);
        const Ids::FactoryId factoryId = _productFactoryData->DefinitionId;
        if (auto* button = _factoryButton.Get()) {
            // Captures only the factory id. CloseAll also closes this popup, so what follows must
            // not depend on the panel and gets the context through Presentation().
            button->SetOnClickAction([factoryId](bool isEnabled) {
                if (!isEnabled) return;
                Actions::CloseAll();
                if (PresentationContext* owner = Presentation(); owner != nullptr && owner->AutoPopupManager() != nullptr)
                    owner->AutoPopupManager()->OpenFactoryWithIdInStation(factoryId);
            });
        }
    }
    if (job != nullptr) {
        const auto jobDefinition = definitions.Find<::Definitions::JobDefinition>(job->DefinitionId.Id());
        const auto* locations = services.GameModel != nullptr
                                    ? services.GameModel->GetReadOnly<Game::Model::Location::ILocationModel>()
                                    : nullptr;
        // The location id comes from the job's definition, so a job without a definition has no
        // location and gets no button.
        const auto* location = jobDefinition != nullptr && locations != nullptr ? locations->GetLocation(jobDefinition->LocationId())
                                                                                : nullptr;
        // A disabled location hides the button even though the job exists. The job id then stays
        // empty, and whether there is a supply location depends on the factory alone.
        if (location != nullptr && location->Enabled) {
            const auto locationDefinition = definitions.Find<::Definitions::LocationDefinition>(jobDefinition->LocationId().Id());
            TextExtensions::SetText(_destinationButton.Get(),
                                    locationDefinition != nullptr
                                        ? Actions::Translate(context, locationDefinition->NameLocaKey)
                                        : std::string());
            if (auto* holder = _destinationButtonHolder.Get()) holder->SetActive(true);
            _hasSupplyLocation = true;
            _rawMaterialJobId = job->DefinitionId;
            const Ids::JobId jobId = job->DefinitionId;
            if (auto* button = _destinationButton.Get()) {
                // Works like the factory button: the job id travels by value, and the context is
                // fetched after the popups are closed.
                button->SetOnClickAction([jobId](bool isEnabled) {
                    if (!isEnabled) return;
                    Actions::CloseAll();
                    if (PresentationContext* owner = Presentation(); owner != nullptr && owner->AutoPopupManager() != nullptr)
                        owner->AutoPopupManager()->OpenJob(jobId, std::string(), ::Definitions::JobTypeEnum::cargo);
                });
            }
        }
    }
    // Aligned once at the end, when it is settled which of the two holders are visible.
    if (auto* layout = _destinationFactoryHolder.Get()) layout->Align();
}

// The holders stay as they are; the next Init hides them before it decides anew.
void MaterialSupplyPanelBehaviour::Deinit() {
    if (auto* button = _factoryButton.Get()) button->RemoveAllListeners();
    if (auto* button = _destinationButton.Get()) button->RemoveAllListeners();
}

// ---- regular-supply panel

MaterialAutomatizationPanelBehaviour::MaterialAutomatizationPanelBehaviour(const MaterialAutomatizationPanelBehaviour& other)
    : Cloneable(other), _availableMaterial(other._availableMaterial), _timer(other._timer),
      _lineRefreshInfo(other._lineRefreshInfo), _slider(other._slider), _speedUpButton(other._speedUpButton),
      _collectButton(other._collectButton), _videoAdPanel(other._videoAdPanel), _videoAdButton(other._videoAdButton),
      _videoAdMaterialReward(other._videoAdMaterialReward), _videoAdPanelRt(other._videoAdPanelRt),
      _inAnimationTime(other._inAnimationTime), _inAnimationEase(other._inAnimationEase),
      _inAnimationFinalPosition(other._inAnimationFinalPosition), _outAnimationTime(other._outAnimationTime),
      _outAnimationEase(other._outAnimationEase), _outAnimationFinalPosition(other._outAnimationFinalPosition) {}

// The ten object slots go through the map. The times, eases and end positions of the slide are
// plain values and need only the copy constructor.
void MaterialAutomatizationPanelBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(_availableMaterial);
    map(_timer);
    map(_lineRefreshInfo);
    map(_slider);
    map(_speedUpButton);
    map(_collectButton);
    map(_videoAdPanel);
    map(_videoAdButton);
    map(_videoAdMaterialReward);
    map(_videoAdPanelRt);
}

// Collects the active lines for the material, wires the buttons, starts the timer tick and slides
// the ad panel in. The first full refresh comes before the events are registered.
void MaterialAutomatizationPanelBehaviour::Init(const Ids::MaterialId& materialId) {
    PresentationContext* context = Context();
    _materialId = materialId;
    // The list is rebuilt on each Init. OnIncomeChanged uses it to tell whether an event concerns
    // this material.
    _automatizationLines.clear();
    if (const auto* lines = Lines(context)) {
        for (const auto* line : lines->GetActiveLinesDataByMaterialIncome(materialId)) {
            if (line != nullptr) _automatizationLines.push_back(line->DefinitionId);
        }
    }
    if (auto* component = _availableMaterial.Get()) LoadMaterialIcon(context, component->Image.Get(), materialId);
    if (auto* button = _collectButton.Get()) LoadMaterialIcon(context, button->Image.Get(), materialId);
    Bind(_speedUpButton.Get(), this, &MaterialAutomatizationPanelBehaviour::OnSpeedUpClicked);
    Bind(_collectButton.Get(), this, &MaterialAutomatizationPanelBehaviour::OnCollectClicked);
    Bind(_videoAdButton.Get(), this, &MaterialAutomatizationPanelBehaviour::OnVideoAdClicked);
    // Keeps the countdown running between events. Deinit has to unschedule this same callback, or
    // the tick would go on after closing.
    Schedule(Callback<&MaterialAutomatizationPanelBehaviour::RefreshTimer>(), 1.0, 1.0);
    SlideAdPanel(_inAnimationFinalPosition, _inAnimationTime, _inAnimationEase);
    RefreshAll();
    if (!_registered) {
        RegisterEvent<&MaterialAutomatizationPanelBehaviour::OnMaterialChanged>();
        RegisterEvent<&MaterialAutomatizationPanelBehaviour::OnIncomeChanged>();
        _registered = true;
    }
}

// RefreshClaimable must come first: it stores the collectable amount, which the ad, speed-up and
// slider steps all read. In another order they would work with the previous value.
void MaterialAutomatizationPanelBehaviour::RefreshAll() {
    RefreshClaimable();
    RefreshAdReward();
    RefreshSpeedUpCost();
    SetupSlider();
    RefreshLineInfo();
    RefreshTimer();
}

void MaterialAutomatizationPanelBehaviour::RefreshClaimable() {
    const auto* lines = Lines(Context());
    // This maximum is the switch between two modes. Above zero the player can collect; at zero the
    // speed-up and the ad are offered.
    _maximumMaterialAmountInLines = lines != nullptr ? lines->GetMaximumMaterialAmountInLines(_materialId) : 0;
    TextExtensions::SetText(_availableMaterial.Get(), NumberExtensions::ToCV3Format(_maximumMaterialAmountInLines));
    Align(_availableMaterial.Get());
}

// Shows the ad offer only when nothing waits to be collected, a line with income exists and the
// placement is available. The reward shown belongs to the line with the highest income.
void MaterialAutomatizationPanelBehaviour::RefreshAdReward() {
    PresentationContext* context = Context();
    const auto* lines = Lines(context);
    const auto* highest = lines != nullptr ? lines->GetLineWithHeighestIncome(_materialId) : nullptr;
    const auto* videos = context != nullptr && context->Services().GameModel != nullptr
                             ? context->Services().GameModel->GetReadOnly<Game::Model::VideoAd::IVideoAdModel>()
                             : nullptr;
    System::DateTime from;
    const bool available = videos != nullptr && videos->IsAvailable(Ids::AdPlacementId::AutomationQuickIncome, from);
    const bool shown = highest != nullptr && _maximumMaterialAmountInLines == 0 && available;
    // Being shown implies that both models were found, so lines and context can be used below
    // without another test.
    if (shown) {
        const auto reward = lines->GetAdRewardItem(highest->DefinitionId);
        if (auto* component = _videoAdMaterialReward.Get(); component != nullptr && context->AssetManager() != nullptr &&
                                                           component->Image && component->Text) {
            // The item loader is used when the reward slot has both an image and a text; otherwise
            // just the amount is written.
            context->AssetManager()->LoadItem(component, reward, true);
        } else {
            TextExtensions::SetText(_videoAdMaterialReward.Get(), NumberExtensions::ToCV3Format(reward.Amount));
        }
        const auto* warehouse = Warehouse(context);
        // With a full warehouse the panel stays visible but its button is disabled, and a click on
        // it then gives a floating text instead of an ad.
        if (auto* button = _videoAdButton.Get()) button->SetInteractable(warehouse == nullptr || !warehouse->IsFull());
    }
    if (auto* panel = _videoAdPanel.Get()) panel->SetActive(shown);
}

// Prices the line that will finish soonest and has nothing uncollected. If there is no such line,
// or something can be collected, the button reads 0 and is disabled.
void MaterialAutomatizationPanelBehaviour::RefreshSpeedUpCost() {
    PresentationContext* context = Context();
    const auto* lines = Lines(context);
    const auto* closest = lines != nullptr ? lines->GetClosestLineToFinishWithZeroUncollectedIncome(_materialId) : nullptr;
    auto* button = _speedUpButton.Get();
    if (button == nullptr) return;
    std::string text = "0";
    bool interactable = false;
    if (closest != nullptr && _maximumMaterialAmountInLines == 0) {
        text = NumberExtensions::ToCV3Format(lines->CalculateLineSpeedUpCost(*closest, context->Services().ServerNow()));
        interactable = true;
    }
    // The price goes into the button's first sub-component if that has a text, and into the
    // button's own text otherwise.
    if (!button->SubComponents.empty() && button->SubComponents.front().Text) button->SubComponents.front().Text->SetText(text);
    else
        TextExtensions::SetText(button, text);
    button->SetInteractable(interactable);
}

// Limits the choice to what the lines hold and the warehouse can take, and starts in the middle.
// With 500 to collect and room for 120, the slider runs from 1 to 120, starts at 60, and the
// collect button shows 60.
void MaterialAutomatizationPanelBehaviour::SetupSlider() {
    const auto* warehouse = Warehouse(Context());
    const std::int32_t room = warehouse != nullptr ? warehouse->GetRemainingCapacity(_materialId) : 0;
    auto* slider = _slider.Get();
    if (room >= 1 && _maximumMaterialAmountInLines > 0) {
        const std::int32_t maximum = std::min(_maximumMaterialAmountInLines, room);
        if (slider != nullptr) {
            slider->ChangeStateToEnabled();
            slider->SetValues(1, maximum, maximum / 2);
        }
        TextExtensions::SetText(_collectButton.Get(), NumberExtensions::ToCV3Format(maximum / 2));
        if (auto* button = _collectButton.Get()) button->SetInteractable(true);
    } else {
        // Reached when there is nothing to collect or no room. The range goes to zero, so the
        // comparison in OnMaterialChanged sees a maximum of 0.
        if (slider != nullptr) {
            slider->SetValues(0, 0, 0);
            slider->ChangeStateToDisabled();
        }
        TextExtensions::SetText(_collectButton.Get(), "0");
        if (auto* button = _collectButton.Get()) button->SetInteractable(false);
    }
}

// Writes the summed income of the active lines and the shortest travel time in hours. Two active
// lines with incomes 200 and 300 and travel times of 7200 and 14400 seconds give a sum of 500 and
// 2h.
void MaterialAutomatizationPanelBehaviour::RefreshLineInfo() {
    PresentationContext* context = Context();
    const auto* lines = Lines(context);
    auto* text = _lineRefreshInfo.Get();
    if (text == nullptr) return;
    if (lines == nullptr || context->Services().Definitions == nullptr) {
        text->SetText("0/0");
        return;
    }
    auto& definitions = *context->Services().Definitions;
    // Takes every line that can bring the material, active or not, unlike the list kept by Init.
    const auto all = lines->GetLinesDataByMaterialIncome(_materialId);
    if (all.empty()) {
        text->SetText("0/0");
        return;
    }
    std::int32_t sum = 0;
    std::optional<std::int32_t> travel;
    for (const auto* line : all) {
        if (line == nullptr) continue;
        // A line with a current milestone counts, also once its cycle has ended uncollected.
        if (line->IsActive()) {
            const auto milestone =
                definitions.Find<::Definitions::CargoAutomationLineMilestoneDefinition>(line->CurrentMilestoneDefinitionId.Id());
            if (milestone != nullptr) sum += milestone->IncomeAmount();
        }
        const auto definition = definitions.Find<::Definitions::CargoAutomationLineDefinition>(line->DefinitionId.Id());
        // Inactive lines count here too, so the hours can come from a line that adds nothing to
        // the sum.
        if (definition != nullptr && (!travel || definition->TravelTime < *travel)) travel = definition->TravelTime;
    }
    // Integer division gives whole hours: 5400 seconds appear as 1h. If no line has a definition,
    // the time is 0.
    text->SetText(System::String::Format("{0}/{1}h", NumberExtensions::ToCV3Format(sum), travel.value_or(0) / 3600));
}

// Runs on the scheduled tick and at the end of RefreshAll. The time left is computed from server
// time on each call, so a late or skipped tick causes no drift.
void MaterialAutomatizationPanelBehaviour::RefreshTimer() {
    PresentationContext* context = Context();
    auto* timer = _timer.Get();
    const auto* lines = Lines(context);
    if (timer == nullptr || context == nullptr) return;
    const auto next = lines != nullptr ? lines->GetClosestTimeToNextIncomeInLinesByMaterial(_materialId) : std::nullopt;
    const System::DateTime now = context->Services().ServerNow();
    // An income due exactly now still shows the timer; one that lies in the past, or none at all,
    // hides it.
    if (next && !(*next < now)) {
        timer->SceneObject()->SetActive(true);
        timer->SetText(Quarrowe::Common::Utils::TimeSpanExtensions::Format(*next - now,
                                                                          Quarrowe::Common::Utils::TimeSpanFormat::HighestTwo));
    } else {
        timer->SceneObject()->SetActive(false);
    }
}

void MaterialAutomatizationPanelBehaviour::OnCollectClicked(bool isEnabled) {
    PresentationContext* context = Context();
    const auto* lines = Lines(context);
    if (!isEnabled || lines == nullptr || !_slider) return;
    // The slider value is a float and is cut to a whole number. It is read before any input is
    // sent, because a resulting event can run RefreshAll, which sets the slider anew.
    const auto amount = static_cast<std::int32_t>(_slider->Value());
    // The model splits the chosen amount over the lines, and each part goes out as an input of its
    // own. The split is made once, before the first input.
    for (const auto& pair : lines->GetCollectingIncomePairsFromLinesByAmount(_materialId, amount)) {
        Game::Model::CargoAutomation::CargoAutomationLineCollectIncomeInput input;
        input.CargoAutomationLineDefinitionId = pair.LineId;
        input.MaterialAmounts = Game::Model::ValueObjects::MaterialItems(
            std::vector<Game::Model::ValueObjects::Material>{Game::Model::ValueObjects::Material(pair.MaterialId, pair.Amount)});
        Actions::Process(context, input);
        if (auto* collect = context->Services().CollectManager; collect != nullptr && _collectButton && _collectButton->Image)
            collect->Play(pair.MaterialId, _collectButton->Image->Transform(), nullptr, amount, 0.0F);
    }
}

void MaterialAutomatizationPanelBehaviour::OnSpeedUpClicked(bool isEnabled) {
    PresentationContext* context = Context();
    const auto* lines = Lines(context);
    if (!isEnabled || lines == nullptr) return;
    const auto* closest = lines->GetClosestLineToFinishWithZeroUncollectedIncome(_materialId);
    if (closest == nullptr) return;
    // Computed again at the click, because the cost depends on the server time and the label may
    // date from the last refresh.
    const std::int32_t price = lines->CalculateLineSpeedUpCost(*closest, context->Services().ServerNow());
    const auto* warehouse = Warehouse(context);
    // Without enough fuel, or without a warehouse model to check it, no speed-up is sent; the fuel
    // station popup opens instead if the popup manager is there.
    if (warehouse == nullptr ||
        !warehouse->HasEnough(Game::Model::ValueObjects::Material(Game::Model::Warehouse::MaterialIds::Fuel, price))) {
        if (context->Services().NewPopups != nullptr)
            context->Services().NewPopups->Open(::Game::Presentation::Popups::FuelStationConsumablesPopupParameters{});
        return;
    }
    Game::Model::CargoAutomation::CargoAutomationLineSpeedUpInput input;
    input.CargoAutomationLineDefinitionId = closest->DefinitionId;
    Actions::Process(context, input);
}

void MaterialAutomatizationPanelBehaviour::OnVideoAdClicked(bool isEnabled) {
    PresentationContext* context = Context();
    // Clicks on the disabled button arrive here as well and are answered with a message, so the
    // player is not left without a reaction.
    if (!isEnabled) {
        Actions::ShowFloatingText(context, "GUI457", 2.0F);
        return;
    }
    Managers::IAdManager* ads = context != nullptr ? context->Ads() : nullptr;
    if (ads == nullptr) return;
    // The callback can come long after the click, when the popup may be closed. It therefore holds
    // a Ref and stops if the panel no longer exists.
    ads->ShowRewardedVideo(Ids::AdPlacementId::AutomationQuickIncome,
                           [self = Engine::Ref<MaterialAutomatizationPanelBehaviour>(this)](bool rewarded, bool,
                                                                                            Managers::AdFailReason reason) {
                               MaterialAutomatizationPanelBehaviour* panel = self.Get();
                               if (panel == nullptr) return;
                               if (!rewarded) {
                                   Engine::Debug::DefaultLogger().Log(
                                       Engine::LogType::Log, "ShowRewardedVideo error " + System::ToString(reason));
                                   return;
                               }
                               PresentationContext* owner = panel->Context();
                               const auto* lines = Lines(owner);
                               // Looked up anew, since the line with the highest income may have
                               // changed while the ad was playing. If none is left, nothing is
                               // claimed.
                               const auto* highest = lines != nullptr ? lines->GetLineWithHeighestIncome(panel->_materialId) : nullptr;
                               if (highest == nullptr) return;
                               Game::Model::CargoAutomation::CargoAutomationLineClaimAdBonusInput input;
                               input.CargoAutomationLineDefinitionId = highest->DefinitionId;
                               // Read before the claim is processed, so the collect animation uses
                               // the amount as it stood at that moment.
                               const auto reward = lines->GetAdRewardItem(highest->DefinitionId);
                               Actions::Process(owner, input);
                               if (auto* collect = owner->Services().CollectManager; collect != nullptr && panel->_videoAdButton)
                                   collect->Play(panel->_materialId, panel->_videoAdButton->Transform(), nullptr, reward.Amount, 0.0F);
                           });
}

// A change of this material refreshes everything. A change of another one matters only through the
// room left in the warehouse, so at most the slider is rebuilt.
void MaterialAutomatizationPanelBehaviour::OnMaterialChanged(const MaterialChanged& evt) {
    if (evt.MaterialId == _materialId) {
        RefreshAll();
        return;
    }
    const auto* warehouse = Warehouse(Context());
    const std::int32_t room = warehouse != nullptr ? warehouse->GetRemainingCapacity(_materialId) : 0;
    const float maximum = static_cast<float>(std::min(_maximumMaterialAmountInLines, room));
    // SetupSlider puts the handle back to the middle, so it runs only if the maximum has changed.
    // With 500 to collect, room falling from 800 to 700 keeps the player's choice, while room
    // falling to 100 rebuilds the range as 1 to 100. The tolerance is there because the slider
    // stores floats.
    if (_slider && std::fabs(maximum - _slider->MaxValue()) > 1e-5F) SetupSlider();
}

// Events of lines outside the list built by Init are ignored.
void MaterialAutomatizationPanelBehaviour::OnIncomeChanged(const IncomeChanged& evt) {
    if (std::find(_automatizationLines.begin(), _automatizationLines.end(), evt.CargoAutomationLineDefinitionId) ==
        _automatizationLines.end())
        return;
    RefreshAll();
}

// Moves the ad panel from wherever it stands to the given position by running a progress value
// from 0 to 1. Init and Deinit share it for sliding in and out.
void MaterialAutomatizationPanelBehaviour::SlideAdPanel(Engine::Vector2 position, float time, Engine::Ease ease) {
    Engine::UIRect* rect = _videoAdPanelRt.Get();
    if (rect == nullptr) return;
    // Stops a slide still under way, so two tweens do not pull at the same panel. The start
    // position is read after this, so closing during the slide-in continues from the point reached
    // without a jump.
    Engine::Tweens::Kill(rect);
    const Engine::Vector2 from = rect->AnchoredPosition();
    const Engine::Ref<Engine::UIRect> moved(rect);
    // Shared by the getter and the setter lambdas, which outlive this call, so it cannot be a
    // local variable.
    auto progress = std::make_shared<float>(0.0F);
    Engine::Tweens::To([progress] { return *progress; },
                       [progress, moved, from, position](float value) {
                           *progress = value;
                           // Linear between the two points, with the ease already applied to
                           // value. From (0, 0) to (0, 100), a value of 0.25 gives (0, 25).
                           if (auto* panel = moved.Get()) panel->SetAnchoredPosition(from + (position - from) * value);
                       },
                       1.0F, time)
        .SetEase(ease)
        .SetTarget(rect)
        .SetLink(rect);
}

// Starts the slide-out and then cuts the panel off from ticks, events and clicks. The tween works
// on the rect alone, so it does not need any of these.
void MaterialAutomatizationPanelBehaviour::Deinit() {
    SlideAdPanel(_outAnimationFinalPosition, _outAnimationTime, _outAnimationEase);
    Unschedule(Callback<&MaterialAutomatizationPanelBehaviour::RefreshTimer>());
    if (_registered) {
        UnregisterEvent<&MaterialAutomatizationPanelBehaviour::OnMaterialChanged>();
        UnregisterEvent<&MaterialAutomatizationPanelBehaviour::OnIncomeChanged>();
        _registered = false;
    }
    for (auto* button : {_speedUpButton.Get(), _collectButton.Get(), _videoAdButton.Get()}) {
        if (button != nullptr) button->RemoveAllListeners();
    }
}

// ---- the popup

MaterialPopupBehaviour::MaterialPopupBehaviour(const MaterialPopupBehaviour& other)
    : Cloneable(other), _materialStorageWarehousePanel(other._materialStorageWarehousePanel),
      _materialSupplyPanel(other._materialSupplyPanel), _materialAutomatizationPanel(other._materialAutomatizationPanel),
      _capacityProgressBar(other._capacityProgressBar), _panelsStateManager(other._panelsStateManager),
      _emptyState(other._emptyState), _supplyState(other._supplyState), _regularSupplyState(other._regularSupplyState),
      _supplyPanelsState(other._supplyPanelsState) {}

// The base class handles its own slots first. The four state values are copied by the constructor
// and do not pass through the map.
void MaterialPopupBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    CVPopup::RemapReferences(map);
    map(_materialStorageWarehousePanel);
    map(_materialSupplyPanel);
    map(_materialAutomatizationPanel);
    map(_capacityProgressBar);
    map(_panelsStateManager);
}

void MaterialPopupBehaviour::Init() {
    const MaterialPopupParameters& parameters = Parameters();
    if (auto* bar = _capacityProgressBar.Get()) {
        // Taken off first: a reopen after a covering popup runs Init again.
        bar->OnChangeProgress -= System::Action<int, int>::Handler::Bind<&MaterialPopupBehaviour::OnCapacityProgressChanged>(this);
        bar->OnChangeProgress += System::Action<int, int>::Handler::Bind<&MaterialPopupBehaviour::OnCapacityProgressChanged>(this);
    }
    // All three panels are set up before the layout is chosen below, because two of them report
    // what they found.
    if (auto* panel = _materialStorageWarehousePanel.Get()) panel->Init(parameters.MaterialId, parameters.OpenFromWarehouse);
    if (auto* panel = _materialSupplyPanel.Get()) panel->Init(parameters.MaterialId);
    if (auto* panel = _materialAutomatizationPanel.Get()) panel->Init(parameters.MaterialId);
    // Init can run again on a reopen, so the flag keeps the handler from being registered twice.
    if (!_registered) {
        RegisterEvent<MaterialChanged>(Quarrowe::Common::MakeHandler<&MaterialPopupBehaviour::OnMaterialChanged>(this));
        _registered = true;
    }
    RefreshCapacity();
    const bool supply = _materialSupplyPanel && _materialSupplyPanel->HasSupplyLocation();
    const bool regular = _materialAutomatizationPanel && _materialAutomatizationPanel->HasRegularSupplyLane();
    // Both supply and regular lines give the combined state, one of them gives its own state, and
    // neither gives the empty state. The choice is made here only, so later events change the
    // contents of the panels but not the layout.
    _panelsState = supply ? (regular ? _supplyPanelsState : _supplyState) : (regular ? _regularSupplyState : _emptyState);
    if (auto* manager = _panelsStateManager.Get()) manager->ChangeStateTo(_panelsState);
}

// Animates the bar when it is visible and sets it directly when it is not, as an animation on a
// hidden bar would not be seen.
void MaterialPopupBehaviour::RefreshCapacity() {
    auto* bar = _capacityProgressBar.Get();
    const auto* warehouse = Warehouse(Context());
    if (bar == nullptr || warehouse == nullptr) return;
    if (bar->SceneObject()->ActiveInHierarchy()) {
        bar->SetProgress(warehouse->Occupancy(), warehouse->Capacity(), true);
    } else {
        bar->SetProgressImmediately(warehouse->Occupancy(), warehouse->Capacity(), true);
    }
    // Called directly as well, so the full state is right even if setting the bar raises no
    // progress event.
    OnCapacityProgressChanged(warehouse->Occupancy(), warehouse->Capacity());
}

// The event's own numbers are ignored. The full state follows the warehouse's real occupancy and
// capacity, whatever the bar shows during its animation.
void MaterialPopupBehaviour::OnCapacityProgressChanged(int, int) {
    auto* bar = _capacityProgressBar.Get();
    const auto* warehouse = Warehouse(Context());
    if (bar == nullptr || warehouse == nullptr) return;
    Quarrowe::Common::UxLibrary::UXLibProgressBarExtensions::SetFullStateOrRestore(*bar, warehouse->Occupancy(), warehouse->Capacity());
}

// Not filtered by material, because any material changes the total occupancy the bar shows.
void MaterialPopupBehaviour::OnMaterialChanged(const MaterialChanged&) { RefreshCapacity(); }

// Mirrors Init: the panels drop their events, ticks and button actions, then the popup removes its
// own two handlers. Each test for null allows a popup whose slots are not all filled.
void MaterialPopupBehaviour::OnClosed() {
    CVPopup::OnClosed();
    if (auto* panel = _materialStorageWarehousePanel.Get()) panel->Deinit();
    if (auto* panel = _materialSupplyPanel.Get()) panel->Deinit();
    if (auto* panel = _materialAutomatizationPanel.Get()) panel->Deinit();
    if (auto* bar = _capacityProgressBar.Get())
        bar->OnChangeProgress -= System::Action<int, int>::Handler::Bind<&MaterialPopupBehaviour::OnCapacityProgressChanged>(this);
    if (_registered) {
        // Has to name the same event type and method as the registration in Init to match it.
        UnregisterEvent<MaterialChanged>(Quarrowe::Common::MakeHandler<&MaterialPopupBehaviour::OnMaterialChanged>(this));
        _registered = false;
    }
}

} // namespace Game::Presentation::UI::Popups
