/*
 * Fills the parts of the event hub for one event run: the info panel, the pass panel, the shop
 * panel and the currency display. Init takes the run's id, reads definitions and models through
 * the presentation context and sets the widgets. After that the info panel follows server time
 * through a scheduled refresh, and its job buttons follow job events. The pass panel's badge
 * follows pass events, and the currency amounts follow material events. Deinit ends these
 * subscriptions, and a flag in each subscribing panel keeps a repeated Init from subscribing
 * twice. Taps lead out of the hub to the job, factory, region, market and pass screens.
 */
#include "Scripts/Game/Presentation/UI/Popups/EventHubPopup/EventHubPanels.h"

#include "Engine/Object.h"
#include "Engine/Instantiate.h"
#include "Quarrowe.Common.Utils/TimeSpanExtensions.h"
#include "Quarrowe.Common.Utils/TransformExtensions.h"
#include "Scripts/Definitions/EventRunDefinition.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/JobDefinition.h"
#include "Scripts/Definitions/LocationDefinition.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Game/Model/Event/Definitions/EventDefinition.h"
#include "Scripts/Game/Model/Event/EventCommands.h"
#include "Scripts/Game/Model/Event/IEventModel.h"
#include "Scripts/Game/Model/EventPass/IEventPassModel.h"
#include "Scripts/Game/Model/Factory/IFactoryModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Job/JobModel.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Definitions/RegionDefinition.h"
#include "Scripts/Game/Presentation/Managers/AutoPopupManager.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Managers/ScreenNavigatorManager.h"
#include "Scripts/Game/Presentation/Managers/VisualFeedbackManager.h"
#include "Scripts/Game/Presentation/Popups/DispatchTrain/JobSelectionBehaviour.h"
#include "Scripts/Game/Presentation/Popups/ShopPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Game/Presentation/UI/Popups/EventPass/EventPassPopupParameters.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "System/String.h"

namespace Game::Presentation::UI::Popups {

namespace {

namespace Actions = UI::Popup::PopupActions;
namespace Ids = Game::Model::Identifiers;
using ::Utils::NumberExtensions;
using Quarrowe::Common::UxLibrary::TextAnchor;

// Folds a missing context, game model or requested model into one null, so callers check a single
// pointer. A non-null result also proves that the context is not null.
template <class T>
const T* ReadOnly(PresentationContext* context) {
    const auto* model = context != nullptr ? context->Services().GameModel : nullptr;
    return model != nullptr ? model->template GetReadOnly<T>() : nullptr;
}

// Null when the context, the definitions or the id's value is missing. The shared pointer keeps
// the row alive for as long as the caller holds it, and a non-null row proves that the context
// exists.
std::shared_ptr<const ::Definitions::EventRunDefinition> RunRow(PresentationContext* context, const Ids::EventRunId& id) {
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    return definitions != nullptr && id.HasValue() ? definitions->Find<::Definitions::EventRunDefinition>(id.Id()) : nullptr;
}

void ShowButton(const Engine::Ref<Engine::Button>& button, bool shown) {
    if (auto* found = button.Get()) found->SceneObject()->SetActive(shown);
}

void SetListener(const Engine::Ref<Engine::Button>& button, System::Delegate<void()> action) {
    if (auto* found = button.Get()) {
        // Clearing first leaves exactly one listener however often Init runs. It also drops
        // listeners that others put on the same button.
        found->OnClick().RemoveAllListeners();
        found->OnClick().AddListener(std::move(action));
    }
}

void DestroyChildren(Engine::Transform* parent) {
    if (parent != nullptr) Quarrowe::Common::Utils::TransformExtensions::DestroyChildren(parent);
}

} // namespace

// ---- the info panel

void EventHubInfoPanelBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(_eventDescriptionText);
    map(_expirationText);
    map(_timeDescriptionText);
    map(_timeText);
    map(_hubImage);
    map(_featuresLayout);
    map(_jobsButton);
    map(_passengerJobsButton);
    map(_factoryButton);
    map(_regionButton);
    map(_shopButton);
    map(_joinButton);
    map(_timerHolder);
    map(_phaseStateManager);
    map(_sizeStateManager);
}

void EventHubInfoPanelBehaviour::Init(const Ids::EventRunId& eventRunId, std::function<void()> closePopupAction) {
    PresentationContext* context = Context();
    // Stored before the row is looked up, because the click handlers and both refreshes read the
    // run from this field.
    _eventRunId = eventRunId;
    _closePopupAction = std::move(closePopupAction);
    const auto run = RunRow(context, eventRunId);
    // Without the row no listener, schedule or subscription is set up by this call. Past this line
    // the context is known to exist, which is why it is used below without a check.
    if (run == nullptr) return;
    if (auto* text = _eventDescriptionText.Get()) text->SetText(Actions::Translate(context, run->DescLocaKey));
    if (auto* image = _hubImage.Get(); image != nullptr && context->HasAssets())
        context->Assets().LoadSprite(image, run->HubSpriteId, false);
    SetListener(_jobsButton, System::Delegate<void()>::Bind<&EventHubInfoPanelBehaviour::OnJobsClicked>(this));
    SetListener(_passengerJobsButton,
                System::Delegate<void()>::Bind<&EventHubInfoPanelBehaviour::OnPassengerJobsClicked>(this));
    if (auto* shop = _shopButton.Get()) {
        if (shop->Button) {
            shop->Button->OnClick().RemoveAllListeners();
            shop->Button->OnClick().AddListener(System::Delegate<void()>::Bind<&EventHubInfoPanelBehaviour::OpenMarket>(this));
        }
        const bool hasMarket = run->MarketIds().has_value();
        shop->SceneObject()->SetActive(hasMarket);
        const auto& currencies = run->MarketCurrencyMaterialIds();
        // The button's icon is the sprite of the first market currency alone, so with two
        // currencies the second is not pictured. If the currency, the subcomponent or the material
        // row is missing, the picture already there stays.
        if (hasMarket && !currencies.empty() && !shop->SubComponents.empty() && shop->SubComponents.front().Image &&
            context->Services().Definitions != nullptr) {
            if (const auto material =
                    context->Services().Definitions->Find<::Definitions::MaterialDefinition>(currencies.front().Id());
                material != nullptr && context->HasAssets())
                context->Assets().LoadSprite(shop->SubComponents.front().Image.Get(), material->SpriteId, false);
        }
    }
    RefreshJobs();
    SetListener(_factoryButton, System::Delegate<void()>::Bind<&EventHubInfoPanelBehaviour::OnFactoryClicked>(this));
    ShowButton(_factoryButton, !run->FactoryIds().empty());
    SetListener(_regionButton, System::Delegate<void()>::Bind<&EventHubInfoPanelBehaviour::OnRegionClicked>(this));
    // One of the run's locations lies in a region with a scene; a location or region without its
    // row counts as none (the lookup would throw).
    bool regionGraphics = false;
    if (auto* definitions = context->Services().Definitions) {
        for (const Ids::LocationId& id : run->LocationIds()) {
            const auto location = definitions->Find<::Definitions::LocationDefinition>(id.Id());
            const auto region =
                location != nullptr ? definitions->Find<::Definitions::RegionDefinition>(location->RegionId().Id()) : nullptr;
            if (region != nullptr && region->HasGraphics()) regionGraphics = true;
        }
    }
    ShowButton(_regionButton, regionGraphics);
    // RefreshJobs has aligned the row already, but the factory and region buttons were switched
    // after that, so the count of visible children may have changed.
    AlignFeatures();
    if (auto* join = _joinButton.Get()) {
        // The action holds a Ref to the panel and resolves it at the tap, so it does not depend on
        // the panel still being there.
        join->SetOnClickAction([self = Engine::Ref<EventHubInfoPanelBehaviour>(this)](bool isValid) {
            if (auto* panel = self.Get()) panel->OnJoinClicked(isValid);
        });
        // Undoes the disabling done by OnJoinClicked, so a panel set up again can be joined from.
        join->SetInteractable(true);
    }
    // The phase and the remaining time change simply because server time passes, which no event
    // handled here reports, so the refresh has to be scheduled.
    Schedule(Callback<&EventHubInfoPanelBehaviour::RefreshState>(), 0.0, 1.0);
    // The flag guards only the subscription. A second Init, perhaps for another run, still
    // rewrites the texts, pictures and buttons above.
    if (!_initialized) RegisterEvent<&EventHubInfoPanelBehaviour::OnJobsChanged>();
    _initialized = true;
}

void EventHubInfoPanelBehaviour::AlignFeatures() {
    auto* layout = _featuresLayout.Get();
    if (layout == nullptr) return;
    Engine::Transform* row = layout->SceneObject()->Transform();
    int visible = 0;
    // Counts every child of the layout object that is switched on, not just the buttons known to
    // this class, so an added decoration would count too.
    for (int i = 0; i < row->ChildCount(); ++i) visible += row->GetChild(i)->SceneObject()->ActiveSelf() ? 1 : 0;
    // Up to three visible children are centred and four or more start from the left. For example,
    // hiding one of four buttons moves the row from left-aligned to centred.
    layout->SetChildAlignment(visible <= 3 ? TextAnchor::MiddleCenter : TextAnchor::MiddleLeft);
    layout->Align();
}

void EventHubInfoPanelBehaviour::RefreshJobs() {
    // Both buttons start hidden and are only ever switched on below. A type whose last job is gone
    // therefore disappears, and missing data leaves both hidden.
    ShowButton(_jobsButton, false);
    ShowButton(_passengerJobsButton, false);
    PresentationContext* context = Context();
    const auto run = RunRow(context, _eventRunId);
    const auto* jobs = context != nullptr ? context->Services().JobModel : nullptr;
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    if (run != nullptr && jobs != nullptr && definitions != nullptr) {
        for (const Ids::LocationId& location : run->LocationIds()) {
            for (const auto& job : jobs->GetJobsInLocation(location)) {
                const auto row = definitions->Find<::Definitions::JobDefinition>(job.DefinitionId.Id());
                // A job whose definition is not found is passed over, so the remaining jobs still
                // decide the buttons.
                if (row == nullptr) continue;
                // One job of a type anywhere in the run's locations is enough. Two cargo jobs and
                // no passenger job, for instance, show the jobs button alone.
                if (row->JobType() == ::Definitions::JobTypeEnum::passenger) ShowButton(_passengerJobsButton, true);
                if (row->JobType() == ::Definitions::JobTypeEnum::cargo) ShowButton(_jobsButton, true);
            }
        }
    }
    // Runs even when no jobs could be read, because hiding the buttons has already changed the
    // row.
    AlignFeatures();
}

void EventHubInfoPanelBehaviour::RefreshState() {
    PresentationContext* context = Context();
    const auto* events = ReadOnly<Game::Model::Event::IEventModel>(context);
    const auto* data = events != nullptr ? events->GetEventData(_eventRunId) : nullptr;
    // Without event data or a server clock the texts and the state stay as they are, and the next
    // scheduled run tries again.
    if (data == nullptr || !context->Services().ServerTime) return;
    const System::DateTime now = context->Services().ServerNow();
    auto* phase = _phaseStateManager.Get();
    const auto setTexts = [this](const std::string& time, const std::string& description) {
        if (auto* text = _timeText.Get()) text->SetText(time);
        if (auto* text = _timeDescriptionText.Get()) text->SetText(description);
    };
    using Quarrowe::Common::Utils::TimeSpanExtensions;
    using Quarrowe::Common::Utils::TimeSpanFormat;
    // Each phase ends exactly at its finish time. With preparation until 10:00 and progression
    // until 18:00, 09:00 shows preparation with one hour left, 10:00 shows progression with eight
    // hours left, and 18:00 shows the expiration.
    if (now < data->PrepareFinishAt) {
        setTexts(TimeSpanExtensions::Format(data->PrepareFinishAt - now, TimeSpanFormat::HighestTwo),
                 Actions::Translate(context, "GUI204"));
        if (phase != nullptr) phase->ChangeStateTo(PreparationState);
    } else if (now < data->ProgressionFinishAt) {
        setTexts(TimeSpanExtensions::Format(data->ProgressionFinishAt - now, TimeSpanFormat::HighestTwo),
                 Actions::Translate(context, "GUI205"));
        // A successful join needs no event here: once JoinedAt has a value, the next refresh moves
        // the panel from the join state to the active one.
        if (phase != nullptr) phase->ChangeStateTo(data->JoinedAt.has_value() ? ActiveState : JoinState);
    } else {
        // The time is emptied so that the last countdown value does not stay on screen after the
        // end.
        setTexts(std::string(), Actions::Translate(context, "GUI206"));
        const auto run = RunRow(context, _eventRunId);
        if (auto* text = _expirationText.Get(); text != nullptr && run != nullptr)
            text->SetText(Actions::Translate(context, run->ExpiryLocaKey));
        if (phase != nullptr) phase->ChangeStateTo(ExpirationState);
    }
}

void EventHubInfoPanelBehaviour::OnJobsChanged(const Game::Model::Job::JobModelEvents::JobsChangedEvent&) { RefreshJobs(); }

void EventHubInfoPanelBehaviour::OnJoinClicked(bool isValid) {
    if (!isValid) return;
    // Disabled before the command is sent, so that one tap leads to one join request.
    if (auto* join = _joinButton.Get()) join->SetInteractable(false);
    Actions::Process(Context(), Game::Model::Event::EventJoinInput{_eventRunId});
}

// Gate for the tap handlers that also gives the feedback: when the event is not running, the timer
// shakes and the caller simply returns. A missing event model counts as not running.
bool EventHubInfoPanelBehaviour::CheckRunning() {
    PresentationContext* context = Context();
    const auto* events = ReadOnly<Game::Model::Event::IEventModel>(context);
    if (events != nullptr && events->IsEventRunning(_eventRunId)) return true;
    if (auto* feedback = context != nullptr ? context->VisualFeedbackManager() : nullptr) feedback->PlayShake(_timerHolder.Get());
    return false;
}

// Counts jobs of any type in the run's locations. The job and passenger handlers share it, so it
// does not tell which of the two buttons has work behind it.
bool EventHubInfoPanelBehaviour::PlayerHasJobsInRun() const {
    PresentationContext* context = Context();
    const auto run = RunRow(context, _eventRunId);
    const auto* jobs = context != nullptr ? context->Services().JobModel : nullptr;
    if (run == nullptr || jobs == nullptr) return false;
    for (const Ids::LocationId& location : run->LocationIds()) {
        if (!jobs->GetJobsInLocation(location).empty()) return true;
    }
    return false;
}

void EventHubInfoPanelBehaviour::Close() {
    // The callback may be empty, in which case the tap goes on without closing anything.
    if (_closePopupAction) _closePopupAction();
}

void EventHubInfoPanelBehaviour::OnJobsClicked() {
    // The running check comes first because of its feedback: an ended event shakes the timer,
    // while a running one without jobs ignores the tap silently.
    if (!CheckRunning() || !PlayerHasJobsInRun()) return;
    PresentationContext* context = Context();
    // The context is fetched before closing, so the rest of the handler works from a local and not
    // from a panel whose popup is going away.
    Close();
    if (auto* routines = context != nullptr ? context->AutoPopupManager() : nullptr)
        routines->OpenJob(Ids::JobId(), std::string(Game::Presentation::Popups::JobSelectionFilterType::FILTER_ITEM_ID_EVENT),
                          ::Definitions::JobTypeEnum::cargo);
}

void EventHubInfoPanelBehaviour::OnPassengerJobsClicked() {
    if (!CheckRunning() || !PlayerHasJobsInRun()) return;
    PresentationContext* context = Context();
    Close();
    if (auto* routines = context != nullptr ? context->AutoPopupManager() : nullptr)
        routines->OpenPassengerStation(Ids::JobId(), false, Engine::Ref<Engine::Transform>());
}

void EventHubInfoPanelBehaviour::OnFactoryClicked() {
    if (!CheckRunning()) return;
    PresentationContext* context = Context();
    const auto run = RunRow(context, _eventRunId);
    const auto* factories = context != nullptr ? context->Services().FactoryModel : nullptr;
    if (run == nullptr || run->FactoryIds().empty() || factories == nullptr) return;
    // Only the first factory in the set's order is opened, also when the run names several.
    const Ids::FactoryId factory = *run->FactoryIds().begin();
    // Checked before Close, so a tap on a factory that the factory model does not hold leaves the
    // hub open instead of closing it with nothing to follow.
    if (!factories->GetFactory(factory).has_value()) return;
    Close();
    if (auto* zone = context->Services().IndustrialZoneManager) zone->OpenFactoryWithId(factory);
}

void EventHubInfoPanelBehaviour::OnRegionClicked() {
    if (!CheckRunning()) return;
    PresentationContext* context = Context();
    const auto run = RunRow(context, _eventRunId);
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    // Definitions are only non-null when the context is, so the navigator below can be asked for
    // without another check.
    if (run == nullptr || run->LocationIds().empty() || definitions == nullptr) return;
    const auto location = definitions->Find<::Definitions::LocationDefinition>(run->LocationIds().begin()->Id());
    if (location == nullptr) return;
    if (auto* navigator = context->ScreenNavigator()) navigator->NavigateToRegion(location->RegionId(), true, false);
}

void EventHubInfoPanelBehaviour::OpenMarket() {
    // The running check belongs to this button. The shop panel's own button calls the same static
    // method directly.
    if (!CheckRunning()) return;
    EventHubShopPanelBehaviour::OpenEventMarket(Context(), _eventRunId);
}

void EventHubInfoPanelBehaviour::SetPanelSize(const std::string& stateName) {
    if (auto* states = _sizeStateManager.Get()) states->ChangeStateTo(stateName);
}

void EventHubInfoPanelBehaviour::Deinit() {
    // Makes a second Deinit, or one without a completed Init, do nothing. Clearing the flag lets
    // the next Init register for job events again.
    if (!_initialized) return;
    _initialized = false;
    UnregisterEvent<&EventHubInfoPanelBehaviour::OnJobsChanged>();
    if (auto* join = _joinButton.Get()) join->RemoveAllListeners();
    Unschedule(Callback<&EventHubInfoPanelBehaviour::RefreshState>());
    if (auto* shop = _shopButton.Get()) shop->RemoveAllListeners();
}

// ---- the pass panel

void EventHubPassPanelBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(_premiumReward);
    map(_nextMilestoneText);
    map(_progressBar);
    map(_currencyBadgeImage);
    map(_progressBarStateManager);
    map(_claimButton);
    map(_unclaimedRewards);
    map(_eventPassButton);
    map(_rewardTemplate);
    map(_rewardsContainer);
    map(_rewardsLayout);
    map(_boostersContainer);
    map(_boostersLayout);
    map(_panelStateManager);
}

void EventHubPassPanelBehaviour::Init(const Ids::EventRunId& eventRunId) {
    PresentationContext* context = Context();
    _eventRunId = eventRunId;
    const auto* events = ReadOnly<Game::Model::Event::IEventModel>(context);
    const auto* passes = ReadOnly<Game::Model::EventPass::IEventPassModel>(context);
    const auto* data = events != nullptr ? events->GetEventData(eventRunId) : nullptr;
    // The row is reached through the event's data and not directly by the id. Without data the
    // pass id below is reset to an empty one, so none is left from an earlier run.
    const auto run = data != nullptr ? RunRow(context, data->EventRunDefinitionId) : nullptr;
    _eventPassId = run != nullptr ? run->EventPassId() : Ids::EventPassId();
    Engine::Ref<EventHubPassPanelBehaviour> self(this);
    // Both buttons lead to the same pass popup, the claim button included: nothing is claimed from
    // this panel.
    for (auto* button : {_claimButton.Get(), _eventPassButton.Get()}) {
        if (button == nullptr) continue;
        button->SetOnClickAction([self](bool isEnabled) {
            if (auto* panel = self.Get()) panel->OnClickEventPass(isEnabled);
        });
    }
    // Read before the setup calls, because SetupRewards uses it to choose between one merged list
    // and two separate ones.
    _hasPremium = passes != nullptr && passes->HasPremiumPass(eventRunId);
    SetupProgressBar();
    SetupRewards();
    if (auto* states = _panelStateManager.Get()) states->ChangeStateTo(_hasPremium ? PremiumPassBig : FreePassBig);
    // The premium teaser is filled only while the premium pass is not owned, which matches the
    // panel state chosen just above.
    if (!_hasPremium) SetupPremiumReward();
    if (!_subscribed) {
        _subscribed = true;
        RegisterEvent<&EventHubPassPanelBehaviour::OnEventPassChanged>();
    }
}

void EventHubPassPanelBehaviour::SetupProgressBar() {
    PresentationContext* context = Context();
    const auto* events = ReadOnly<Game::Model::Event::IEventModel>(context);
    const auto* passes = ReadOnly<Game::Model::EventPass::IEventPassModel>(context);
    auto* states = _progressBarStateManager.Get();
    // Set back to the default first, so a bar left in the end state by an earlier run returns to
    // normal when this run has no end rewards unlocked.
    if (states != nullptr) states->ChangeStateTo(DefaultRewardsState);
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    if (auto* badge = _currencyBadgeImage.Get(); badge != nullptr && events != nullptr && definitions != nullptr &&
                                                 _eventPassId.HasValue() && context->HasAssets()) {
        // The model answers the progress material's sprite id, not the material's.
        const std::string sprite = events->GetEventProgressMaterialId(_eventPassId);
        if (!sprite.empty()) context->Assets().LoadSprite(badge, sprite, false);
    }
    // Without the pass model the bar and the milestone number are left untouched. The currency
    // badge above needs only the event model and is already set.
    if (passes == nullptr) return;
    if (states != nullptr && passes->HasUnlockedEndRewards(_eventRunId)) states->ChangeStateTo(EndRewardsState);
    const auto [current, max] = passes->GetProgressBarValues(_eventRunId);
    if (auto* bar = _progressBar.Get()) bar->SetProgress(current, max, true);
    // The model's index is shown plus one, so index 3 reads as 4.
    if (auto* text = _nextMilestoneText.Get())
        text->SetText(System::String::Format("{0}", passes->GetCurrentMilestoneIndex(_eventRunId) + 1));
}

void EventHubPassPanelBehaviour::SetupRewards() {
    // Emptied first, so setting up again replaces the reward views instead of adding to them.
    DestroyChildren(_rewardsContainer.Get());
    DestroyChildren(_boostersContainer.Get());
    const auto* passes = ReadOnly<Game::Model::EventPass::IEventPassModel>(Context());
    if (passes != nullptr) {
        const auto [free, premium] = passes->GetNextMilestoneReward(_eventRunId);
        if (_hasPremium) {
            // The emptiness check guards the dereference of Items, a pointer that may be null.
            // Owners of the premium pass see both rewards as one list without locks; others see
            // the free items unlocked, followed by the premium items with locks.
            const auto merged = premium.IsEmpty() ? free : free.AddItems(*premium.Items);
            CreateRewards(merged, false);
        } else {
            CreateRewards(free, false);
            CreateRewards(premium, true);
        }
    }
    // Aligned after the views have been created, as the layout depends on how many there are.
    if (auto* layout = _rewardsLayout.Get()) layout->LateAlign();
    if (auto* layout = _boostersLayout.Get()) layout->LateAlign();
    RefreshUnclaimedRewardsNotification();
}

void EventHubPassPanelBehaviour::CreateRewards(const Game::Model::ValueObjects::MaterialItems& materials, bool showLock) {
    if (!_rewardTemplate || !_rewardsContainer || materials.Items == nullptr) return;
    PresentationContext* context = Context();
    for (const auto& material : *materials.Items) {
        auto* view = Engine::Instantiate(_rewardTemplate, _rewardsContainer);
        if (view == nullptr) continue;
        if (view->Image && context != nullptr && context->HasAssets()) {
            Game::Presentation::ItemVisualData visual;
            context->Assets().LoadSprite(view->Image.Get(), Game::Model::ValueObjects::Item(material.DefinitionId, material.Amount),
                                         visual);
        }
        if (view->Text) view->Text->SetText(NumberExtensions::ToCV3Format(material.Amount));
        // The lock is the main holder of the first subcomponent. It is set in both directions, so
        // the state saved in the template does not matter.
        if (!view->SubComponents.empty()) {
            if (auto* lock = view->SubComponents.front().MainHolder.Get()) lock->SceneObject()->SetActive(showLock);
        }
    }
}

void EventHubPassPanelBehaviour::SetupPremiumReward() {
    PresentationContext* context = Context();
    const auto* passes = ReadOnly<Game::Model::EventPass::IEventPassModel>(context);
    auto* reward = _premiumReward.Get();
    // A pass model in hand proves that the context exists, which the sprite loading below relies
    // on.
    if (passes == nullptr || reward == nullptr) return;
    const auto [sprite, amount] = passes->GetBestRewardFromPremiumPass(_eventRunId);
    // Without a picture to show (no premium reward, or a building) the view stays hidden rather than
    // a blank box.
    reward->SceneObject()->SetActive(sprite.has_value());
    if (reward->Image && sprite.has_value() && context->HasAssets())
        context->Assets().LoadSprite(reward->Image.Get(), *sprite, false);
    if (auto* text = reward->Text.Get()) {
        // A single item shows no number: an amount of 1 hides the text, and 2 is the first amount
        // written out.
        text->SceneObject()->SetActive(amount >= 2);
        if (amount >= 2) text->SetText(NumberExtensions::ToCV3Format(amount));
    }
}

void EventHubPassPanelBehaviour::RefreshUnclaimedRewardsNotification() {
    auto* badge = _unclaimedRewards.Get();
    if (badge == nullptr) return;
    // Hidden before anything is read, so a missing model or a count of zero needs no branch of its
    // own.
    badge->SceneObject()->SetActive(false);
    const auto* passes = ReadOnly<Game::Model::EventPass::IEventPassModel>(Context());
    const int count = passes != nullptr ? passes->GetNumberOfUnclaimedRewards(_eventRunId) : 0;
    if (count < 1) return;
    badge->SceneObject()->SetActive(true);
    if (badge->Text) badge->Text->SetText(System::String::Format("{0}", count));
}

void EventHubPassPanelBehaviour::OnEventPassChanged(const Game::Model::EventPass::EventPassEvents::EventPassChangedEvent&) {
    // Redraws the badge alone. The bar, the reward views and the premium state are set in Init and
    // stay as they were.
    RefreshUnclaimedRewardsNotification();
}

void EventHubPassPanelBehaviour::OnClickEventPass(bool isEnabled) {
    if (!isEnabled) return;
    PresentationContext* context = Context();
    if (auto* popups = context != nullptr ? context->Services().NewPopups : nullptr)
        popups->Open(EventPassPopupParameters{_eventRunId});
}

void EventHubPassPanelBehaviour::Deinit() {
    // Only the subscription is undone here. The button actions can stay, since they reach the
    // panel through a Ref.
    if (!_subscribed) return;
    _subscribed = false;
    UnregisterEvent<&EventHubPassPanelBehaviour::OnEventPassChanged>();
}

// ---- the shop panel

void EventHubShopPanelBehaviour::Init(const Ids::EventRunId& eventRunId) {
    _eventRunId = eventRunId;
    if (auto* button = _mainButton.Get())
        button->OnClick().AddListener(System::Delegate<void()>::Bind<&EventHubShopPanelBehaviour::OpenMarket>(this));
}

void EventHubShopPanelBehaviour::Deinit() {
    if (auto* button = _mainButton.Get()) button->OnClick().RemoveAllListeners();
}

void EventHubShopPanelBehaviour::OpenMarket() { OpenEventMarket(Context(), _eventRunId); }

// Static, so the info panel can open the same market with its own context and run.
void EventHubShopPanelBehaviour::OpenEventMarket(PresentationContext* context, const Ids::EventRunId& eventRunId) {
    auto* popups = context != nullptr ? context->Services().NewPopups : nullptr;
    // This also covers a null context, so dereferencing it in the next statement is valid.
    if (popups == nullptr) return;
    popups->Open(Game::Presentation::Popups::MarketPopupParameters::ForEventShop(*context, eventRunId));
}

void EventHubShopPanelBehaviour::SetPanelSize(const std::string& stateName) {
    if (auto* states = _stateManager.Get()) states->ChangeStateTo(stateName);
}

// ---- the currency display

void EventHubDisplayCurrenciesBehaviour::Init(const Ids::EventRunId& eventRunId) {
    PresentationContext* context = Context();
    if (!_subscribed) {
        RegisterEvent<&EventHubDisplayCurrenciesBehaviour::OnMaterialChanged>();
        _subscribed = true;
    }
    ::Definitions::MaterialDefinitionExtension::Materials currencies;
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    // Currencies are looked up by the event the run belongs to, not by the run, and only materials
    // of the currency type are taken. Without a row the list stays empty and every slot ends up
    // hidden.
    if (const auto run = RunRow(context, eventRunId); run != nullptr && definitions != nullptr) {
        currencies = ::Definitions::MaterialDefinitionExtension::GetMaterialDefinitionsByEventId(
            *definitions, run->EventId(), ::Definitions::MaterialTypeEnum::currency);
    }
    // Cleared before any early return, so a later material change cannot write into a slot that
    // belonged to the previous event.
    _slotsByMaterial.clear();
    if (_currencySlots.empty()) return;
    for (const auto& slot : _currencySlots) {
        if (auto* found = slot.Get()) found->SceneObject()->SetActive(false);
    }
    // Stops at the shorter list: with three slots and two currencies the third slot stays hidden,
    // and with two slots and three currencies the third currency is not shown.
    for (std::size_t i = 0; i < _currencySlots.size() && i < currencies.size(); ++i) {
        auto* slot = _currencySlots[i].Get();
        // A missing entry leaves its own slot hidden, and the following currencies keep their
        // positions.
        if (slot == nullptr || currencies[i] == nullptr) continue;
        slot->SceneObject()->SetActive(true);
        if (auto* image = slot->Image.Get(); image != nullptr && context->HasAssets())
            context->Assets().LoadSprite(image, currencies[i]->SpriteId, false);
        ShowAmount(*slot, currencies[i]->Id());
        // Registered only after the slot is filled, so the map holds just the visible slots and
        // SlotOf finds no others.
        _slotsByMaterial[currencies[i]->Id().Id()] = _currencySlots[i];
    }
}

void EventHubDisplayCurrenciesBehaviour::Deinit() {
    if (!_subscribed) return;
    _subscribed = false;
    UnregisterEvent<&EventHubDisplayCurrenciesBehaviour::OnMaterialChanged>();
}

void EventHubDisplayCurrenciesBehaviour::OnMaterialChangedEvent(const Ids::MaterialId& materialId, std::int32_t) {
    // The warehouse is read again: the event carries the change, not what is held.
    if (auto* slot = SlotOf(materialId)) ShowAmount(*slot, materialId);
}

Quarrowe::Common::UxLibrary::UXLibButton* EventHubDisplayCurrenciesBehaviour::SlotOf(const Ids::MaterialId& materialId) const {
    const auto found = _slotsByMaterial.find(materialId.Id());
    // Null both for a material that has no slot and for a slot whose object is gone, so the caller
    // needs one check for either case.
    return found != _slotsByMaterial.end() ? found->second.Get() : nullptr;
}

void EventHubDisplayCurrenciesBehaviour::ShowAmount(Quarrowe::Common::UxLibrary::UXLibButton& slot, const Ids::MaterialId& materialId) {
    const auto* warehouse = ReadOnly<Game::Model::Warehouse::IWarehouseModel>(Context());
    if (auto* text = slot.Text.Get(); text != nullptr && warehouse != nullptr)
        text->SetText(::Utils::NumberExtensions::ToCV3Format(warehouse->GetAmount(materialId)));
    // Aligned after the text is set, because a longer or shorter amount changes the width that the
    // layout has to place.
    if (auto* layout = slot.Layout.Get()) layout->Align();
}

} // namespace Game::Presentation::UI::Popups
