/*
 * Runs the market popup from opening to closing. Init picks the category, builds the tabs and
 * fills the strip through RefreshItems, which tab clicks, ChangeCategory and market events use as
 * well. _selectedCategory ties these paths together, and _sections lists the live sections that
 * the scroll handler tells about their visibility. Init may run more than once, so flags keep the
 * scroll listener and the event handlers from being registered twice. OnClosed takes down the
 * sections, the listeners and the pending HUD update.
 */
#include "Scripts/Game/Presentation/UI/Popups/Market/MarketPopupBehaviour.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Engine/Application.h"
#include "Engine/Instantiate.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.Backend/BackendFacade.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Scripts/Definitions/EventRunDefinition.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Definitions/UISpriteDefinition.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Market/Definitions/MarketDefinitions.h"
#include "Scripts/Game/Model/Market/IMarketModel.h"
#include "Scripts/Game/Model/SpecialOffer/ISpecialOfferModel.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Presentation/Managers/HUDManager.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Utils/SceneObjectExtensions.h"

namespace Game::Presentation::UI::Popups {

namespace {
constexpr const char* LogTag = "MarketPopupBehaviour";
using ::Game::Presentation::Popups::MarketCategoryDefinition;
using ::Game::Presentation::Popups::MarketPopupParameters;
using ::Game::Presentation::Popups::ShopCategoryItem;
using Update = Quarrowe::Common::UpdateScheduler::ScheduledUpdate;
using MarketEvents = Game::Model::Market::MarketModelEvents;

// Null when the context, the game model or the market model is missing. A non-null result
// therefore also proves that the context is non-null, which RefreshIfMarketIsShown relies on.
const Game::Model::Market::IMarketModel* Markets(PresentationContext* context) {
    const auto* models = context != nullptr ? context->Services().GameModel : nullptr;
    return models != nullptr ? models->GetReadOnly<Game::Model::Market::IMarketModel>() : nullptr;
}

} // namespace

// A new template reference has to be added here and in RemapReferences. The listener flags must
// not be copied: a clone that started with them set would skip its own registration in Init and
// Subscribe.
MarketPopupBehaviour::MarketPopupBehaviour(const MarketPopupBehaviour& other)
    : Cloneable(other), ::Game::Presentation::Popups::MarketPopupBehaviour(other),
      _tabButtonTemplate(other._tabButtonTemplate), _tabParent(other._tabParent), _tabLayout(other._tabLayout),
      _scrollRect(other._scrollRect), _content(other._content), _stripLayout(other._stripLayout),
      _marketSectionTemplate(other._marketSectionTemplate),
      _specialOfferSectionTemplate(other._specialOfferSectionTemplate),
      _surveySectionTemplate(other._surveySectionTemplate) {}

void MarketPopupBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    Base::RemapReferences(map);
    map(_tabButtonTemplate);
    map(_tabParent);
    map(_tabLayout);
    map(_scrollRect);
    map(_content);
    map(_stripLayout);
    map(_marketSectionTemplate);
    map(_specialOfferSectionTemplate);
    map(_surveySectionTemplate);
}

bool MarketPopupBehaviour::IsSeparatedMarket() const { return _selectedCategory == MarketCategoryDefinition::CATEGORY_EVENT; }

std::vector<Game::Model::Identifiers::MarketCategoryId> MarketPopupBehaviour::TabIds() const { return _tabIds; }

// Pairs the tab components found under the parent with _tabIds by index, so it depends on
// InitializeTabButtons creating the tabs and pushing their ids in the same order. The bounds check
// covers lists of different length; an unknown id gives null.
Quarrowe::Common::UxLibrary::UXLibTabButton* MarketPopupBehaviour::Tab(const MarketCategoryId& id) const {
    auto* parent = _tabParent.Get();
    if (parent == nullptr) return nullptr;
    const auto tabs = parent->GetComponentsInChildren<Quarrowe::Common::UxLibrary::UXLibTabButton>(false);
    for (std::size_t i = 0; i < tabs.size() && i < _tabIds.size(); ++i)
        if (_tabIds[i] == id) return tabs[i];
    return nullptr;
}

// The tab manager exists only after Init, hence the check. The strip is rebuilt for the category
// even if no tab carries it.
void MarketPopupBehaviour::ChangeCategory(const MarketCategoryId& marketCategoryId) {
    _selectedCategory = marketCategoryId;
    if (_tabManager) _tabManager->SetTab(marketCategoryId);
    RefreshItems(marketCategoryId, true, false, false);
}

void MarketPopupBehaviour::Init() {
    PresentationContext* context = Context();
    const MarketPopupParameters& parameters = Parameters();
    // The order of precedence is the category remembered by OnReopened, then the one in the
    // parameters, then the one already selected, then a default. The override is cleared once
    // used, so a later Init follows the parameters again.
    if (_overrideCategory) {
        _selectedCategory = _overrideCategory;
        _overrideCategory = MarketCategoryId();
    } else if (parameters.MarketCategoryId) {
        _selectedCategory = parameters.MarketCategoryId;
    } else if (!_selectedCategory) {
        // With nothing chosen yet, the special offers come first if at least one valid shop offer
        // exists; otherwise the consumables are shown.
        const auto* offers = context != nullptr ? context->Services().SpecialOfferModel : nullptr;
        const bool anyShopOffer = offers != nullptr && !offers->GetValidShopSpecialOffers().empty();
        _selectedCategory = anyShopOffer ? MarketCategoryDefinition::CATEGORY_SPECIAL_OFFER
                                         : MarketCategoryDefinition::CATEGORY_CONSUMABLE;
    }
    const bool hasEventTab = std::any_of(parameters.ActiveCategoryItems.begin(), parameters.ActiveCategoryItems.end(),
                                         [](const ShopCategoryItem& item) {
                                             return item.MarketCategoryId == MarketCategoryDefinition::CATEGORY_EVENT;
                                         });
    SetHUDState(hasEventTab ? HUDState::UniversalPanel : HUDState::ResourcesAndUniversalPanel);
    InitializeTabButtons();
    RefreshItems(_selectedCategory, true, true, false);
    // The flag lets Init run again without adding a second listener, which would call
    // OnScrollChanged twice per scroll. OnClosed removes the listener and resets the flag.
    if (auto* scroll = _scrollRect.Get(); scroll != nullptr && !_listeningToScroll) {
        scroll->OnValueChanged().AddListener(System::Delegate<void(Engine::Vector2)>::Bind<&MarketPopupBehaviour::OnScrollChanged>(this));
        _listeningToScroll = true;
    }
    Subscribe();
}

void MarketPopupBehaviour::Subscribe() {
    if (_subscribed) return;
    RegisterEvent<MarketEvents::MarketRefreshedEvent>(Quarrowe::Common::MakeHandler<&MarketPopupBehaviour::OnMarketRefreshed>(this));
    RegisterEvent<MarketEvents::MarketRemovedEvent>(Quarrowe::Common::MakeHandler<&MarketPopupBehaviour::OnMarketRemoved>(this));
    _subscribed = true;
}

// The handlers are built from the same method and object as in Subscribe, so that the two calls
// name the same registration. Does nothing when not subscribed.
void MarketPopupBehaviour::Unsubscribe() {
    if (!_subscribed) return;
    UnregisterEvent<MarketEvents::MarketRefreshedEvent>(Quarrowe::Common::MakeHandler<&MarketPopupBehaviour::OnMarketRefreshed>(this));
    UnregisterEvent<MarketEvents::MarketRemovedEvent>(Quarrowe::Common::MakeHandler<&MarketPopupBehaviour::OnMarketRemoved>(this));
    _subscribed = false;
}

// Builds the tab row anew from the active category items. The manager, the tab objects and _tabIds
// are replaced together, because clicks, SetTab and Tab all depend on the three describing the
// same set of tabs.
void MarketPopupBehaviour::InitializeTabButtons() {
    PresentationContext* context = Context();
    _tabManager = std::make_unique<TabsManager>();
    _tabManager->OnClickTabAction = [this](const MarketCategoryId& id, Quarrowe::Common::UxLibrary::UXLibTabButton& tab) {
        OnTabClicked(id, tab);
    };
    ::Utils::SceneObjectExtensions::HideAndDestroyChildren(_tabParent.Get());
    _tabIds.clear();
    for (const ShopCategoryItem& item : Parameters().ActiveCategoryItems) {
        auto* tab = Engine::Instantiate(_tabButtonTemplate, Engine::Ref<Engine::Transform>(_tabParent.Get()));
        tab->SceneObject()->SetActive(true);
        if (auto* layout = _tabLayout.Get()) {
            if (tab->Layout) tab->Layout->RegisterParentLayout(layout);
        }
        if (tab->Text) tab->Text->SetText(UI::Popup::PopupActions::Translate(context, item.NameLocaKey));
        if (auto* image = tab->Image.Get(); image != nullptr && context != nullptr && context->HasAssets()) {
            Game::Model::Identifiers::EventRunId eventRun;
            // An event tab's UiSpriteId is loaded directly as a sprite id. For other tabs it is
            // first looked up as a UISpriteDefinition row whose preview sprite is used; if there
            // is no such row, the id itself is loaded.
            if (IsTabEventShop(item.MarketCategoryId, eventRun)) {
                context->Assets().LoadSprite(image, item.UiSpriteId, false);
            } else if (auto* definitions = context->Services().Definitions; definitions != nullptr && !item.UiSpriteId.empty()) {
                const auto row = definitions->Find<::Definitions::UISpriteDefinition>(item.UiSpriteId);
                context->Assets().LoadSprite(image, row != nullptr ? row->PreviewSpriteId() : item.UiSpriteId, false);
            }
        }
        if (tab->Layout) tab->Layout->Align();
        _tabManager->RegisterTabButton(item.MarketCategoryId, *tab);
        _tabIds.push_back(item.MarketCategoryId);
    }
    // A selected category without a tab leaves the manager without a selection from here, while
    // Init still fills the strip for that category.
    if (std::find(_tabIds.begin(), _tabIds.end(), _selectedCategory) != _tabIds.end()) _tabManager->SetTab(_selectedCategory);
    if (auto* layout = _tabLayout.Get()) layout->Align();
}

// True for a category whose item carries an event run id, which is returned through eventRunId. An
// item of the same category without a run id does not end the search. On false, eventRunId is
// reset, so the caller never sees an earlier value.
bool MarketPopupBehaviour::IsTabEventShop(const MarketCategoryId& marketCategoryId,
                                          Game::Model::Identifiers::EventRunId& eventRunId) const {
    const auto* parameters = ParametersOrNull();
    if (parameters != nullptr) {
        for (const ShopCategoryItem& item : parameters->ActiveCategoryItems) {
            if (item.MarketCategoryId == marketCategoryId && item.EventRunId) {
                eventRunId = item.EventRunId;
                return true;
            }
        }
    }
    eventRunId = Game::Model::Identifiers::EventRunId();
    return false;
}

void MarketPopupBehaviour::SetScrolling(bool enabled) {
    if (auto* scroll = _scrollRect.Get()) scroll->SetEnabled(enabled);
}

// Each section gets Deinit while its object is still active and listed; only then is it hidden,
// the list emptied and the children of the content destroyed. References that have already gone
// empty are skipped.
void MarketPopupBehaviour::ClearSections() {
    for (const auto& section : _sections) {
        if (auto* live = section.Get()) {
            live->Deinit();
            live->SceneObject()->SetActive(false);
        }
    }
    _sections.clear();
    ::Utils::SceneObjectExtensions::HideAndDestroyChildren(_content.Get());
}

// Rebuilds the strip for one category along one of three paths: special offers, an event's markets
// or ordinary markets. marketCategoryId may refer to _selectedCategory itself, as in the call from
// Init, so _selectedCategory must not be given another value while this runs.
void MarketPopupBehaviour::RefreshItems(const MarketCategoryId& marketCategoryId, bool useAnimations, bool isInitPopup,
                                        bool isRefresh) {
    PresentationContext* context = Context();
    _selectedCategory = marketCategoryId;
    const auto* markets = Markets(context);
    // Scrolling is switched off during the rebuild and the strip goes back to its start. Every way
    // out below has to call SetScrolling(true), or the strip stays locked.
    if (!isRefresh) {
        SetScrolling(false);
        if (auto* content = dynamic_cast<Engine::UIRect*>(_content.Get())) content->SetAnchoredPosition({0.0F, 0.0F});
    }
    ClearSections();
    Engine::Ref<Engine::Transform> content(_content.Get());
    auto* strip = _stripLayout.Get();
    // Handed to survey and offer sections so that they can take themselves off the list. It holds
    // a Ref and checks it on each call instead of capturing this, since a section may call it long
    // after this method has returned.
    const auto remove = [self = Engine::Ref<MarketPopupBehaviour>(this)](BaseShopCategory& section) {
        if (auto* popup = self.Get()) popup->RemoveShopCategory(section);
    };

    if (marketCategoryId == MarketCategoryDefinition::CATEGORY_SPECIAL_OFFER) {
        auto* survey = Engine::Instantiate(_surveySectionTemplate, content);
        survey->SceneObject()->SetActive(true);
        // The section is listed before its Init, so a removal requested during Init already finds
        // it in _sections. The offer sections below follow the same order.
        _sections.emplace_back(survey);
        survey->Init(strip, useAnimations, isInitPopup, remove);
        const auto* offers = context != nullptr ? context->Services().SpecialOfferModel : nullptr;
        if (offers != nullptr) {
            for (const auto& offer : offers->GetValidShopSpecialOffers()) {
                if (!offer.IsInStore()) continue;
                auto* section = Engine::Instantiate(_specialOfferSectionTemplate, content);
                section->SceneObject()->SetActive(true);
                _sections.emplace_back(section);
                section->Init(offer, strip, useAnimations, isInitPopup, remove);
            }
        }
        SetScrolling(true);
        return;
    }

    Game::Model::Identifiers::EventRunId eventRunId;
    if (IsTabEventShop(marketCategoryId, eventRunId)) {
        auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
        const auto run = definitions != nullptr ? definitions->Find<::Definitions::EventRunDefinition>(eventRunId.Id()) : nullptr;
        // A run that is found implies a non-null context, because definitions come from it; the
        // loop below uses context without another check.
        if (run != nullptr && run->MarketIds() && markets != nullptr) {
            // Brings the player back to this event's shop after a train preview in the depot.
            std::function<void()> eventShop = [context, eventRunId] {
                if (context == nullptr || context->Services().NewPopups == nullptr) return;
                context->Services().NewPopups->Open(MarketPopupParameters::ForEventShop(*context, eventRunId));
            };
            for (const auto* market : markets->GetMarketsDataByMarketId(*run->MarketIds())) {
                if (market == nullptr) continue;
                // The HUD shows the event's own currencies, and only if the run has at least one
                // non-null market.
                if (auto* hud = context->HUDManager()) hud->SetUniversalPanel(run->MarketCurrencyMaterialIds());
                auto* section = Engine::Instantiate(_marketSectionTemplate, content);
                section->SceneObject()->SetActive(true);
                _sections.emplace_back(section);
                section->Init(strip, *market, useAnimations, isInitPopup, eventShop, true);
            }
        }
        SetScrolling(true);
        return;
    }

    if (markets != nullptr && context != nullptr && context->Services().Definitions != nullptr) {
        auto& definitions = *context->Services().Definitions;
        for (const auto* market : markets->GetMarketsDataByCategory(marketCategoryId)) {
            if (market == nullptr) continue;
            const auto row = definitions.Find<::Definitions::MarketDefinition>(market->DefinitionId.Id());
            if (row == nullptr) continue;
            // A negative limit means no limit. With a limit of 3 the market is still shown after 2
            // purchases and left out after 3; a limit of 0 leaves it out from the start.
            if (row->TotalPurchaseLimit >= 0 && markets->GetTotalPurchasedOffers(market->DefinitionId) >= row->TotalPurchaseLimit)
                continue;
            auto* section = Engine::Instantiate(_marketSectionTemplate, content);
            section->SceneObject()->SetActive(true);
            _sections.emplace_back(section);
            section->Init(strip, *market, useAnimations, isInitPopup, {}, false);
        }
    }
    SetScrolling(true);
}

void MarketPopupBehaviour::OnTabClicked(const MarketCategoryId& tabId, Quarrowe::Common::UxLibrary::UXLibTabButton&) {
    _selectedCategory = tabId;
    RefreshItems(tabId, true, false, false);
}

void MarketPopupBehaviour::OnMarketRefreshed(const MarketEvents::MarketRefreshedEvent& evt) {
    RefreshIfMarketIsShown(evt.MarketReferenceId);
}

void MarketPopupBehaviour::OnMarketRemoved(const MarketEvents::MarketRemovedEvent& evt) {
    RefreshIfMarketIsShown(evt.MarketReferenceId);
}

// Rebuilds the strip only when the market belongs to the selected category, so events for other
// tabs cost no rebuild. A reference that the model does not resolve to a market leaves the strip
// as it is.
void MarketPopupBehaviour::RefreshIfMarketIsShown(const Game::Model::Identifiers::MarketReferenceId& reference) {
    PresentationContext* context = Context();
    const auto* markets = Markets(context);
    const auto* market = markets != nullptr ? markets->GetMarketDataByReference(reference) : nullptr;
    if (market == nullptr || context->Services().Definitions == nullptr) return;
    const auto row = context->Services().Definitions->Find<::Definitions::MarketDefinition>(market->DefinitionId.Id());
    if (row != nullptr && row->MarketCategoryId() == _selectedCategory) RefreshItems(_selectedCategory, true, false, false);
}

// Only takes the section off the list and asks the strip to align again; it does not destroy the
// object. Entries whose reference has gone empty are dropped in the same pass.
void MarketPopupBehaviour::RemoveShopCategory(BaseShopCategory& section) {
    _sections.erase(std::remove_if(_sections.begin(), _sections.end(),
                                   [&section](const auto& listed) { return listed.Get() == &section || !listed; }),
                    _sections.end());
    if (auto* strip = _stripLayout.Get()) strip->LateAlign();
}

// Ignores the scroll value it is given and measures the content's own position. _sections is
// walked directly, so OnCategoryVisible and OnCategoryHide must not add or remove sections during
// the pass.
void MarketPopupBehaviour::OnScrollChanged(Engine::Vector2) {
    auto* content = dynamic_cast<Engine::UIRect*>(_content.Get());
    auto* scroll = _scrollRect.Get();
    auto* view = scroll != nullptr ? dynamic_cast<Engine::UIRect*>(scroll->Transform()) : nullptr;
    if (content == nullptr || view == nullptr) return;
    const float x = content->LocalPosition().x;
    // Limits the pass to moves of at least 400 units: after a pass at 0, a position of -399 is
    // skipped and -400 is handled. The stored position starts at infinity, so the first finite
    // position always gets through.
    if (std::abs(_lastRecalculationPosition - x) < DistanceToRecalVisibility) return;
    _lastRecalculationPosition = x;
    const Engine::Rect viewRect = view->Rect();
    for (const auto& listed : _sections) {
        BaseShopCategory* section = listed.Get();
        if (section == nullptr) continue;
        auto* rect = dynamic_cast<Engine::UIRect*>(section->Transform());
        auto* parent = section->Transform()->Parent();
        if (rect == nullptr || parent == nullptr) continue;
        // Goes through world space to bring the section's position into the view's local space,
        // where its edges can be compared with the view's rectangle.
        const Engine::Vector3 world = parent->TransformPoint(section->Transform()->LocalPosition());
        const float at = view->InverseTransformPoint(world).x;
        const Engine::Rect own = rect->Rect();
        const float left = at + own.XMin();
        const float right = at + own.XMax();
        // The margin is negative, so it narrows the tested range by 400 on each side. For a view
        // from 0 to 1000, a section counts as visible if its left edge is at most 600 and its
        // right edge at least 400.
        if (left <= viewRect.XMax() + DistanceMarginForLoad && right >= viewRect.XMin() - DistanceMarginForLoad)
            section->OnCategoryVisible();
        else
            section->OnCategoryHide();
    }
}

// Also runs as a scheduled update after a reopen, so it looks up the context and the HUD anew and
// returns quietly if either is missing. Without a material row the button gets an empty sprite id.
void MarketPopupBehaviour::SetUniversalPanel() {
    PresentationContext* context = Context();
    auto* hud = context != nullptr ? context->HUDManager() : nullptr;
    if (hud == nullptr) return;
    hud->SetUniversalPanel({Game::Model::Warehouse::MaterialIds::NuvoCoin});
    std::string sprite;
    if (auto* definitions = context->Services().Definitions) {
        if (const auto coin = definitions->Find<::Definitions::MaterialDefinition>(Game::Model::Warehouse::MaterialIds::NuvoCoin.Id()))
            sprite = coin->PreviewSpriteId();
    }
    hud->SetActionButton(
        [context](bool isEnabled) {
            if (!isEnabled) return;
            // The address is looked up at the tap, not when the button is set up, so a value that
            // arrives later is still used. An empty one is logged and nothing is opened.
            auto* backend = context->Services().Backend;
            const std::string url = backend != nullptr ? backend->GetUrl(BenefitsUrlKey) : std::string();
            if (url.empty()) {
                Log::Warning(std::string("Url do not exists! key=") + BenefitsUrlKey, LogTag);
                return;
            }
            Engine::Application::OpenURL(url);
        },
        UI::Popup::PopupActions::Translate(context, BenefitsButtonKey), sprite);
}

// From here until OnOpened the close buttons are disabled and the back button is ignored. Both are
// set before the base class starts opening.
void MarketPopupBehaviour::OnOpen() {
    _animationPlaying = true;
    SetCloseButtonsInteractable(false);
    Base::OnOpen();
}

void MarketPopupBehaviour::OnOpened() {
    _animationPlaying = false;
    SetCloseButtonsInteractable(true);
    Base::OnOpened();
    if (auto* graph = Graph()) graph->SendEvent(EventOpenedGraphEvent);
    SetUniversalPanel();
}

void MarketPopupBehaviour::OnBackButtonPressed() {
    if (_animationPlaying) return;
    Base::OnBackButtonPressed();
}

// The selected category is remembered before the base call, so that an Init after this point
// returns to the tab the player left and not to the one in the parameters. The HUD panel is set
// again after a delay of 2.0.
void MarketPopupBehaviour::OnReopened() {
    ScheduleOnce(Update::Bind<&MarketPopupBehaviour::SetUniversalPanel>(this), 2.0);
    _overrideCategory = _selectedCategory;
    Base::OnReopened();
}

void MarketPopupBehaviour::OnClosed() {
    Base::OnClosed();
    // Cancels the update that OnReopened may have left pending, which would otherwise change the
    // HUD after the popup has closed.
    Unschedule(Update::Bind<&MarketPopupBehaviour::SetUniversalPanel>(this));
    ClearSections();
    Unsubscribe();
    if (auto* scroll = _scrollRect.Get(); scroll != nullptr && _listeningToScroll) {
        scroll->OnValueChanged().RemoveListener(
            System::Delegate<void(Engine::Vector2)>::Bind<&MarketPopupBehaviour::OnScrollChanged>(this));
        _listeningToScroll = false;
    }
    // Back to infinity, so that the first scroll after the next opening runs the visibility pass
    // however small the move is.
    _lastRecalculationPosition = std::numeric_limits<float>::infinity();
}

} // namespace Game::Presentation::UI::Popups
