/*
 * Fills the depot popup: its category tabs, the cards under the chosen tab, the storage bar and
 * the upgrade button. Init picks a category and builds tabs and list, then either leaves for the
 * completion popup or draws the bar, subscribes to depot events and schedules the button's
 * refresh; OnClosed undoes the last two. The card list changes only in RefreshItems, which records
 * the category, collects wagons through CreateWagonsByCategory, sorts them and clones a card for
 * each. These steps share the tab manager made in Awake and the model pointer set early in Init,
 * so both must come first.
 */
#include "Scripts/Game/Presentation/UI/Popups/WagonDepot/WagonDepotPopupBehaviour.h"

#include <algorithm>

#include "Engine/Instantiate.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Quarrowe.Common.UxLibrary/Extensions/TransformExtensions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/UISpriteDefinition.h"
#include "Scripts/Definitions/UnlockableContentDefinitions.h"
#include "Scripts/Definitions/WagonDefinitions.h"
#include "Scripts/Game/Model/ClientStorage/IClientStorageDataModel.h"
#include "Scripts/Game/Model/Era/IEraModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Trainyard/TrainYardBuildingIds.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotModel.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialButton.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Game/Presentation/UI/Popups/RegularOfferShop/RegularOfferShopPopupParameters.h"
#include "System/String.h"

namespace Game::Presentation::UI::Popups {

namespace {

namespace Ids = Game::Model::Identifiers;
namespace UX = Quarrowe::Common::UxLibrary;
using Update = Quarrowe::Common::UpdateScheduler::ScheduledUpdate;
using PopupOptions = Quarrowe::Common::Popups::PopupOptions;

constexpr const char* AllCategoriesSprite = "depot_all";

// A null component is skipped, and so is a missing text or layout. The layout is aligned after the
// text is set, because its size depends on the new text.
void SetText(UX::UXLibBasicComponent* component, const std::string& text) {
    if (component == nullptr) return;
    if (component->Text) component->Text->SetText(text);
    if (component->Layout) component->Layout->Align();
}

void Show(Engine::Component* component, bool shown) {
    if (component != nullptr) component->SceneObject()->SetActive(shown);
}

// The tutorial finds its targets by these names.
void Mark(Engine::SceneObject& object, const std::string& name) {
    // An object that already carries a TutorialButton is renamed, so marking it twice does not add
    // a second one.
    auto* tutorial = object.GetComponent<Tutorial::TutorialButton>();
    if (tutorial == nullptr) tutorial = object.AddComponent<Tutorial::TutorialButton>();
    tutorial->ReName(name);
}

} // namespace

// A function-local static is built on first use, so no other static initializer can see it
// unbuilt. The id is compared by value with the selected category; it is not looked up among the
// category definitions.
const Ids::WagonCategoryId& WagonDepotPopupBehaviour::_CATEGORY_ALL() {
    static const Ids::WagonCategoryId all("category_all");
    return all;
}

WagonDepotPopupBehaviour::WagonDepotPopupBehaviour(const WagonDepotPopupBehaviour& other)
    : Cloneable(other), _storageCapacityProgressBar(other._storageCapacityProgressBar),
      _depotWagonsContent(other._depotWagonsContent), _scrollRect(other._scrollRect),
      _categoryTitleText(other._categoryTitleText), _advancedCategoryTitleText(other._advancedCategoryTitleText),
      _basicWagonDepotCard(other._basicWagonDepotCard), _wagonDepotCardTemplate(other._wagonDepotCardTemplate),
      _tabButtonTemplate(other._tabButtonTemplate), _tabButtonParent(other._tabButtonParent),
      _upgradeButton(other._upgradeButton) {}

void WagonDepotPopupBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    Base::RemapReferences(map);
    map(_storageCapacityProgressBar);
    map(_depotWagonsContent);
    map(_scrollRect);
    map(_categoryTitleText);
    map(_advancedCategoryTitleText);
    map(_basicWagonDepotCard);
    map(_wagonDepotCardTemplate);
    map(_tabButtonTemplate);
    map(_tabButtonParent);
    map(_upgradeButton);
}

// The copy constructor does not carry a tab manager over, so each instance makes its own here.
// InitializeTabButtons uses it without a null check and therefore needs Awake to have run. The
// callback may hold a plain this because the popup owns the manager.
void WagonDepotPopupBehaviour::Awake() {
    Base::Awake();
    _tabButtonsUIManager = std::make_unique<TabsManager>();
    _tabButtonsUIManager->OnClickTabAction = [this](const WagonCategoryId& id, UX::UXLibTabButton& tab) {
        OnTabClicked(id, tab);
    };
}

void WagonDepotPopupBehaviour::Init() {
    PresentationContext* context = Base::Context();
    PresentationServices* services = context != nullptr ? &context->Services() : nullptr;
    if (services == nullptr) return;
    // Set before the tabs are built, since filling the list already asks the model for owned
    // counts; with a null model they would all count as 0.
    _wagonDepotModel = services->WagonDepotModel;
    const WagonCategoryId& asked = Parameters().WagonCategoryId;
    // The category asked for by the parameters wins, then the one this instance showed last, then
    // the all-categories tab. The result is a copy, so it stays unchanged when RefreshItems writes
    // the selected category.
    const WagonCategoryId chosen =
        asked.HasValue() ? asked : (_selectedWagonCategoryId.HasValue() ? _selectedWagonCategoryId : _CATEGORY_ALL());
    InitializeTabButtons(chosen);
    if (auto* button = _upgradeButton.Get()) {
        // The click holds a reference to the popup and checks it, so a click that arrives after
        // the popup is gone does nothing.
        button->SetOnClickAction([self = Engine::Ref<WagonDepotPopupBehaviour>(this)](bool isValid) {
            if (auto* popup = self.Get()) popup->OnUpgradeClicked(isValid);
        });
        button->SetInteractable(_wagonDepotModel != nullptr && _wagonDepotModel->HasAnotherLevel());
    }
    // Done ahead of the early return below, so the building also counts as seen when the popup
    // gives way to the completion popup.
    if (services->ClientStorage != nullptr)
        services->ClientStorage->SetTrainYardBuildingSeen(Game::Model::Trainyard::TrainYardBuildingIds::WagonDepot);
    // An upgrade that is ready to finish replaces this popup. Returning here means no events are
    // registered and no refresh is scheduled for it.
    if (_wagonDepotModel != nullptr && _wagonDepotModel->CanFinishUpgrade()) {
        FinishUpgrade();
        return;
    }
    Refresh();
    Subscribe(true);
    // The time left on the button runs down without any depot event, so it needs a scheduled
    // refresh. OnClosed unschedules with the same binding, and the two must stay alike.
    Schedule(Update::Bind<&WagonDepotPopupBehaviour::RefreshUpgradeButton>(this), 0.0, 1.0);
}

void WagonDepotPopupBehaviour::OnClosed() {
    Base::OnClosed();
    if (auto* button = _upgradeButton.Get()) button->RemoveAllListeners();
    // Does nothing if Init left early, as the popup never subscribed.
    Subscribe(false);
    Unschedule(Update::Bind<&WagonDepotPopupBehaviour::RefreshUpgradeButton>(this));
}

void WagonDepotPopupBehaviour::Subscribe(bool on) {
    // Makes repeated calls harmless: a second Subscribe(true) does not register the handlers
    // twice, and Subscribe(false) without a subscription does not unregister.
    if (on == _subscribed) return;
    _subscribed = on;
    // The handlers are built anew on each call, so unregistering has to recognise them by object
    // and method. Both branches therefore use the same two.
    const auto changed = Quarrowe::Common::MakeHandler<&WagonDepotPopupBehaviour::OnWagonDepotChanged>(this);
    const auto upgraded = Quarrowe::Common::MakeHandler<&WagonDepotPopupBehaviour::OnWagonDepotUpgraded>(this);
    if (on) {
        RegisterEvent<DepotEvents::WagonDepotChangedEvent>(changed);
        RegisterEvent<DepotEvents::WagonDepotUpgradedEvent>(upgraded);
    } else {
        UnregisterEvent<DepotEvents::WagonDepotChangedEvent>(changed);
        UnregisterEvent<DepotEvents::WagonDepotUpgradedEvent>(upgraded);
    }
}

// Clones a tab and enters its id both in the manager and in _tabIds, which InitializeTabButtons
// searches before it selects a tab. The caller has checked the template and the parent.
void WagonDepotPopupBehaviour::AddTab(const WagonCategoryId& id, const std::string& sprite, const std::string& text,
                                      const std::string& marker) {
    auto* tab = Engine::Instantiate(_tabButtonTemplate, _tabButtonParent);
    tab->SceneObject()->SetActive(true);
    PresentationContext* context = Base::Context();
    if (tab->Image && context != nullptr && context->HasAssets()) context->Assets().LoadSprite(tab->Image.Get(), sprite, false);
    if (auto* label = tab->Text.Get()) label->SetText(text);
    Mark(*tab->SceneObject(), marker);
    _tabButtonsUIManager->RegisterTabButton(id, *tab);
    _tabIds.push_back(id);
}

void WagonDepotPopupBehaviour::InitializeTabButtons(const WagonCategoryId& selectedTabId) {
    // The manager lets go of the old buttons before they are destroyed, and _tabIds is emptied
    // with it so that the two lists stay in step.
    _tabButtonsUIManager->CleanUp();
    _tabIds.clear();
    if (auto* parent = _tabButtonParent.Get()) UX::TransformExtensions::DestroyChildObjects(*parent);
    PresentationContext* context = Base::Context();
    ::Definitions::GameDefinitions* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    if (_tabButtonTemplate && _tabButtonParent) {
        AddTab(_CATEGORY_ALL(), AllCategoriesSprite, UI::Popup::PopupActions::Translate(context, "GUI211"),
               "wagon_depot_tab_all");
        if (definitions != nullptr) {
            for (const auto& category : *definitions->Get<::Definitions::WagonCategoryDefinition>()) {
                if (category == nullptr) continue;
                const auto sprite =
                    ::Definitions::UISpriteDefinitionExtension::GetWagonTypeUISpriteDef(*definitions, category->WagonCategoryType());
                // A category without a sprite definition still gets its tab, with an empty sprite
                // name.
                AddTab(category->Id(), sprite != nullptr ? sprite->PreviewSpriteId() : std::string(),
                       UI::Popup::PopupActions::Translate(context, category->NameLocaKey),
                       "wagon_depot_tab_" + category->IdRaw);
            }
        }
    }
    // An id without a tab selects none; its wagons are listed all the same.
    if (std::find(_tabIds.begin(), _tabIds.end(), selectedTabId) != _tabIds.end())
        _tabButtonsUIManager->SetTab(selectedTabId);
    // Called whether or not a tab was selected, so the list is filled even without a tab template
    // or for an id that has no tab.
    RefreshItems(selectedTabId);
}

void WagonDepotPopupBehaviour::OnTabClicked(const WagonCategoryId& tabId, UX::UXLibTabButton&) { RefreshItems(tabId); }

void WagonDepotPopupBehaviour::RefreshItems(const WagonCategoryId& categoryId) {
    // Must be set before the wagons are collected: CreateWagonsByCategory reads it to tell which
    // tab's rules apply, whatever category id it is given.
    _selectedWagonCategoryId = categoryId;
    if (auto* content = _depotWagonsContent.Get()) UX::TransformExtensions::DestroyChildObjects(*content);
    // The old cards have just been destroyed with the content's children, so their references go
    // too. If the context or the definitions are missing below, the list stays empty.
    _cards.clear();
    if (auto* scroll = _scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1.0F);
    PresentationContext* context = Base::Context();
    if (context == nullptr) return;
    ::Definitions::GameDefinitions* definitions = context->Services().Definitions;
    if (definitions == nullptr) return;
    Wagons wagons;
    // In the all-categories tab the basic card and the second title are hidden, and each category
    // adds its wagons to the same vector.
    const bool all = categoryId == _CATEGORY_ALL();
    if (all) {
        Show(_basicWagonDepotCard.Get(), false);
        Show(_advancedCategoryTitleText.Get(), false);
        SetText(_categoryTitleText.Get(), UI::Popup::PopupActions::Translate(context, "GUI231"));
        for (const auto& category : *definitions->Get<::Definitions::WagonCategoryDefinition>()) {
            if (category != nullptr) CreateWagonsByCategory(category->Id(), wagons);
        }
    } else {
        // An empty id is not looked up. Like an id without a definition it leads to an empty
        // category name.
        const auto category = categoryId.HasValue()
                                  ? definitions->Find<::Definitions::WagonCategoryDefinition>(categoryId.Id())
                                  : nullptr;
        const std::string name =
            category != nullptr ? UI::Popup::PopupActions::Translate(context, category->NameLocaKey) : std::string();
        if (auto* basic = _basicWagonDepotCard.Get()) {
            Show(basic, true);
            basic->Init(categoryId);
        }
        Show(_advancedCategoryTitleText.Get(), true);
        SetText(_advancedCategoryTitleText.Get(), UI::Popup::PopupActions::Translate(context, "GUI232") + " " + name);
        SetText(_categoryTitleText.Get(), name);
        CreateWagonsByCategory(categoryId, wagons);
    }
    const auto* era = context->Services().EraModel;
    // A wagon whose category is not found sorts as 0.
    const auto sortingOf = [&](const ::Definitions::WagonDefinition& wagon) {
        const auto category = definitions->Find<::Definitions::WagonCategoryDefinition>(wagon.CategoryIdRaw);
        return category != nullptr ? category->Sorting : 0;
    };
    const auto eraIndexOf = [&](const ::Definitions::WagonDefinition& wagon) {
        return era != nullptr ? era->GetEraIdOrderIndex(wagon.EraId()) : 0;
    };
    // Highest first on both keys; equal wagons keep no particular order.
    std::sort(wagons.begin(), wagons.end(), [&](const auto& x, const auto& y) {
        // The first key depends on the tab: the category's sorting value across all categories,
        // the era's order index within one. In a category tab, a wagon of era index 5 with
        // capacity 10 comes before one of index 4 with capacity 30; capacity decides only between
        // wagons of the same index.
        const int xFirst = all ? sortingOf(*x) : eraIndexOf(*x);
        const int yFirst = all ? sortingOf(*y) : eraIndexOf(*y);
        if (xFirst != yFirst) return xFirst > yFirst;
        return x->Capacity > y->Capacity;
    });
    // Checked only here, so the titles and the basic card are updated even when no cards can be
    // made.
    if (!_wagonDepotCardTemplate || !_depotWagonsContent) return;
    for (const auto& wagon : wagons) {
        auto* card = Engine::Instantiate(_wagonDepotCardTemplate, _depotWagonsContent);
        card->SceneObject()->SetActive(true);
        // The clone has no wagon of its own yet, so Init has to run for each one.
        card->Init(wagon->Id(), true);
        Mark(*card->SceneObject(), "wagon_depot_card_" + wagon->IdRaw);
        _cards.emplace_back(card);
    }
}

// Appends to wagonsToShow without clearing it, which lets the all-categories tab call it once per
// category. It walks from the current era back through the previous ones and adds nothing when the
// definitions or the era model are missing.
void WagonDepotPopupBehaviour::CreateWagonsByCategory(const WagonCategoryId& categoryId, Wagons& wagonsToShow) const {
    PresentationContext* context = Base::Context();
    if (context == nullptr) return;
    ::Definitions::GameDefinitions* definitions = context->Services().Definitions;
    const auto* era = context->Services().EraModel;
    if (definitions == nullptr || era == nullptr) return;
    const bool all = _selectedWagonCategoryId == _CATEGORY_ALL();
    std::optional<Ids::EraId> eraId = era->GetCurrentEra();
    // Counts steps back from the current era: 0 is the current one, 1 the one before. It is not
    // the era's order index used for sorting.
    int eraIndex = 0;
    // The previous-era chain of the definitions; a chain that comes back on itself stops.
    std::vector<Ids::EraId> visited;
    while (eraId.has_value() && eraId->HasValue() &&
           std::find(visited.begin(), visited.end(), *eraId) == visited.end()) {
        visited.push_back(*eraId);
        for (const auto& wagon :
             ::Definitions::WagonDefinitionExtension::GetWagonDefinitionByCategoryAndEra(*definitions, *eraId, categoryId)) {
            if (wagon == nullptr) continue;
            // Without a model each wagon counts as not owned, so the all-categories tab stays
            // empty and a category tab reaches back no further than the previous era.
            const std::int32_t owned =
                _wagonDepotModel != nullptr ? _wagonDepotModel->GetAdvancedWagonsTotalCount(wagon->Id()) : 0;
            if (all) {
                // A wagon with a default level definition is a basic one and stays out of the
                // all-categories tab; the others need at least one owned.
                const bool basic = ::Definitions::WagonDefaultLevelDefinitionExtension::GetWagonDefaultLevelDefinitionByWagonId(
                                       *definitions, wagon->Id()) != nullptr;
                if (basic || owned < 1) continue;
            } else if (eraIndex >= 2 && owned < 1) {
                continue;
            }
            // Applies in both kinds of tab: a wagon without a regular offer is not listed, even if
            // it is owned.
            if (!wagon->RegularContentOfferId().HasValue()) continue;
            // Compares the pointers, so the same definition met again in another era or category
            // is listed once.
            if (std::find(wagonsToShow.begin(), wagonsToShow.end(), wagon) != wagonsToShow.end()) continue;
            wagonsToShow.push_back(wagon);
        }
        const auto definition = definitions->Find<::Definitions::EraDefinition>(eraId->Id());
        // An era without a definition or without a predecessor ends the walk.
        eraId = definition != nullptr ? definition->PreviousEraId() : std::nullopt;
        ++eraIndex;
    }
}

// Redraws the bar alone, leaving cards and upgrade button as they are. Without a level definition
// the maximum passed on is 0.
void WagonDepotPopupBehaviour::Refresh() {
    auto* bar = _storageCapacityProgressBar.Get();
    if (bar == nullptr || _wagonDepotModel == nullptr) return;
    const auto level = _wagonDepotModel->LevelDefinition();
    bar->SetProgressImmediately(_wagonDepotModel->GetFilledCapacity(), level != nullptr ? level->Capacity : 0, true);
}

void WagonDepotPopupBehaviour::RefreshUpgradeButton() {
    auto* button = _upgradeButton.Get();
    PresentationContext* context = Base::Context();
    if (button == nullptr || _wagonDepotModel == nullptr || context == nullptr) return;
    // The time left is worked out anew from the server's clock on each run: a finish at 1000 seen
    // at 940 leaves 60. Once the finish has passed the difference is negative, and
    // CanFinishUpgrade is passed along separately.
    button->ShowUpgradeState({_wagonDepotModel->IsUpgrading(), _wagonDepotModel->UpgradeFinishedAt() - context->Services().ServerNow(), _wagonDepotModel->CanFinishUpgrade(),
                              _wagonDepotModel->HasAnotherLevel(), _wagonDepotModel->GetLevel()});
}

void WagonDepotPopupBehaviour::OnUpgradeClicked(bool isValid) {
    if (!isValid) return;
    PresentationContext* context = Base::Context();
    // Opens over this popup, which is not closed here, so its events and its scheduled refresh go
    // on.
    if (context != nullptr && context->Services().NewPopups != nullptr)
        context->Services().NewPopups->Open(::Game::Presentation::Popups::WagonDepotUpgradePopupParameters{},
                                  PopupOptions::HideCoveredInstantly);
}

void WagonDepotPopupBehaviour::OnShopClicked(bool isValid) {
    if (!isValid) return;
    PresentationContext* context = Base::Context();
    if (context != nullptr && context->Services().NewPopups != nullptr)
        context->Services().NewPopups->Open(RegularOfferShopPopupParameters(::Definitions::RegularContentOfferTypeEnum::wagon));
}

void WagonDepotPopupBehaviour::FinishUpgrade() {
    // Taken before CloseSelf, so that opening the next popup does not depend on what closing does
    // to this one.
    PresentationContext* context = Base::Context();
    CloseSelf();
    if (context != nullptr && context->Services().NewPopups != nullptr)
        context->Services().NewPopups->Open(::Game::Presentation::Popups::WagonDepotUpgradeCompletePopupParameters{
            Game::Model::Trainyard::TrainYardBuildingIds::WagonDepot});
}

// Only the bar follows the change. The list is not rebuilt, so the scroll position and the cards
// stay; each card declares a handler of its own for this event.
void WagonDepotPopupBehaviour::OnWagonDepotChanged(const DepotEvents::WagonDepotChangedEvent&) { Refresh(); }

void WagonDepotPopupBehaviour::OnWagonDepotUpgraded(const DepotEvents::WagonDepotUpgradedEvent&) {
    // A new level can bring another capacity, so the bar is redrawn, and reaching the last level
    // turns the upgrade button off.
    Refresh();
    if (auto* button = _upgradeButton.Get())
        button->SetInteractable(_wagonDepotModel != nullptr && _wagonDepotModel->HasAnotherLevel());
}

} // namespace Game::Presentation::UI::Popups
