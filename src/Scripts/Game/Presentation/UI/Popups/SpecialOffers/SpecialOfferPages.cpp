/*
 * Builds the special offer pages: a base page with purchase button, badge, countdown and
 * animations, a mixed page and a locomotive page on top of it, and the item grid and stats panel
 * that the locomotive page fills. A derived Init calls BaseInit first and fills its own widgets
 * once a pack definition is there. BaseInit also starts a repeating time check, which ends in the
 * expired state and the caller's callback. The 3D picture is requested and released apart from
 * Init. CleanUp drops the product, the button strategy and the time check, and OnDestroy adds the
 * rest.
 */
#include "Scripts/Game/Presentation/UI/Popups/SpecialOffers/SpecialOfferPages.h"

#include <utility>

#include "Engine/Instantiate.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponentExtensions.h"
#include "Scripts/CV2Application/Services/IProductReference.h"
#include "Scripts/Definitions/CharacterDefinition.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Definitions/LocomotiveStatDefinition.h"
#include "Scripts/Definitions/PassengerTrainDefinition.h"
#include "Scripts/Definitions/UISpriteDefinition.h"
#include "Scripts/Game/Model/Era/IEraModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/PassengerTrain/IPassengerTrainModel.h"
#include "Scripts/Game/Model/SpecialOffer/Definitions/SpecialOfferDefinitions.h"
#include "Scripts/Game/Model/SpecialOffer/ISpecialOfferModel.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Managers/RenderTexture/RenderTextureManager.h"
#include "Scripts/Game/Presentation/Popups/ShopPopupParameters.h"
#include "Scripts/Game/Presentation/Popups/TrainPopupParameters.h"
#include "Scripts/Game/Presentation/Rendering/CharacterRenderContainer.h"
#include "Scripts/Game/Presentation/Rendering/LocomotiveRenderContainer.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/Strategies/InAppUXLibButtonStrategy.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Utils/TimeSpanUtils.h"

namespace Game::Presentation::UI::Popups {

namespace {
constexpr const char* LogTag = "SpecialOffer";
namespace UX = Quarrowe::Common::UxLibrary;
using Update = Quarrowe::Common::UpdateScheduler::ScheduledUpdate;

// Takes a null text, so callers can pass an unlinked widget without a test of their own.
void SetText(Engine::TextComponent* text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}

// Does nothing when the image, the context, its assets or the sprite id is missing; the image then
// keeps what it showed before.
void LoadSprite(PresentationContext* context, Engine::Image* image, const std::string& sprite) {
    if (image != nullptr && context != nullptr && context->HasAssets() && !sprite.empty())
        context->Assets().LoadSprite(image, sprite, false);
}
} // namespace

// ---- base page

BaseSpecialOfferBehaviour::BaseSpecialOfferBehaviour(const BaseSpecialOfferBehaviour& other)
    : NuvoEngineBehavior(other), _backgroundImage(other._backgroundImage), _purchaseButton(other._purchaseButton),
      _timer(other._timer), _notification(other._notification), _debugText(other._debugText),
      _debugLocoPackId(other._debugLocoPackId), _badgeHolder(other._badgeHolder), _badgeStateManager(other._badgeStateManager),
      _deactivatedState(other._deactivatedState), _stateManager(other._stateManager), _activeState(other._activeState),
      _expiredState(other._expiredState), _animations(other._animations), _activateEventName(other._activateEventName),
      _deactivateEventName(other._deactivateEventName), _expirationEventName(other._expirationEventName) {}

// Derived pages call this first and then map their own links. A Ref added to a page belongs both
// here and in the copy constructor. The state and event names are plain values and need no
// mapping.
void BaseSpecialOfferBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(_backgroundImage);
    map(_purchaseButton);
    map(_timer);
    map(_notification);
    map(_debugText);
    map(_debugLocoPackId);
    map(_badgeHolder);
    map(_badgeStateManager);
    map(_stateManager);
    map(_animations.GraphController);
}

bool BaseSpecialOfferBehaviour::HasNotification() const {
    const auto* notification = _notification.Get();
    return notification != nullptr && notification->IsAnyNotificationActive();
}

// Shows the offer's first pack; further packs appear just in the debug text. Needs a context and
// throws without one. An offer with no packs returns before the definition is looked up, which is
// why the derived Inits test SpecialOfferPackDefinition before they use it.
void BaseSpecialOfferBehaviour::BaseInit(const UX::UXLibAnimations& animations,
                                         const Game::Model::SpecialOffer::SpecialOfferData& offer, ExpiredAction onExpired) {
    PresentationContext* context = Context();
    if (context == nullptr) throw System::NullReferenceException();
    PresentationServices& services = context->Services();
    _specialOfferData = offer;
    _onExpiredCallback = std::move(onExpired);
    // RefreshTimeLeft returns at once while this is set, so a page that expired earlier needs it
    // cleared before its countdown can run again.
    _expired = false;
    DeactivateImmediately();
    if (offer.Packs().empty()) return;
    const auto& first = offer.Packs().front();
    SpecialOfferPackDefinition = Require(services.Definitions).Get<::Definitions::SpecialOfferPackDefinition>(
        first.DefinitionId().Id());
    const auto* offers = services.SpecialOfferModel;
    const auto* pack = offers != nullptr ? offers->TryGetSpecialOfferPack(first.DefinitionId()) : nullptr;
    // The product comes before the strategy, which is built with it. Both are kept when already
    // set, so an Init without a CleanUp in between goes on with the earlier product and button
    // binding.
    if (pack != nullptr && _productReference == nullptr && services.GetProductReference)
        _productReference = services.GetProductReference(pack->PaymentReferenceId());
    if (pack != nullptr && _purchaseButtonStrategy == nullptr) {
        if (auto* button = _purchaseButton.Get()) {
            _purchaseButtonStrategy = std::make_shared<SharedWidgets::InAppUXLibButtonStrategy>(context, _productReference, nullptr);
            // The action holds a Ref and tests it on each tap rather than capturing this.
            _purchaseButtonStrategy->Init(*button, [self = Engine::Ref<BaseSpecialOfferBehaviour>(this)](bool isEnabled) {
                if (auto* page = self.Get()) page->OnPurchaseClicked(isEnabled);
            });
        }
    }
    if (auto* notification = _notification.Get()) notification->SetUniqueIds({offer.DefinitionId().ToString()});
    // Only a page whose template links an animation takes the popup's shared link.
    if (_animations.GraphController) {
        // The shared link has to be in place before the attributes are set, since they are written
        // to it, and the attributes must be set before the animation that reads them plays.
        _animations = animations;
        AdditionalAnimationAttributes();
        PlayInitializeAnimation();
    }
    const auto& row = *SpecialOfferPackDefinition;
    const auto* visual = first.VisualDefinition();
    if (auto* states = _badgeStateManager.Get()) {
        // A badge needs a number or a caption. With neither, the badge is switched to its
        // deactivated state and its parts are left alone.
        if (row.BadgeNumber.empty() && row.BadgeLoca.empty()) {
            states->ChangeStateTo(_deactivatedState);
        } else if (auto* badge = _badgeHolder.Get()) {
            states->ChangeStateTo(visual != nullptr ? visual->Badge : std::string());
            // All parts are hidden first and then shown one by one, so nothing remains from an
            // earlier offer. Part 0 is the number and part 1 the caption: a row with a number but
            // no caption ends with part 0 alone visible.
            for (auto& part : badge->SubComponents)
                if (part.MainHolder) part.MainHolder->SceneObject()->SetActive(false);
            if (!row.BadgeNumber.empty() && !badge->SubComponents.empty()) {
                auto& number = badge->SubComponents[0];
                if (number.Text) number.Text->SetText(row.BadgeNumber);
                if (number.MainHolder) number.MainHolder->SceneObject()->SetActive(true);
            }
            if (!row.BadgeLoca.empty() && badge->SubComponents.size() > 1) {
                auto& caption = badge->SubComponents[1];
                // The caption is a language key and is translated, whereas the number above is
                // shown exactly as the row holds it.
                if (caption.Text) caption.Text->SetText(UI::Popup::PopupActions::Translate(context, row.BadgeLoca));
                if (caption.MainHolder) caption.MainHolder->SceneObject()->SetActive(true);
            }
            // Aligned last, after the texts and the visible parts have changed.
            if (badge->Layout) badge->Layout->Align();
        }
    }
    if (visual != nullptr) LoadSprite(context, _backgroundImage.Get(), visual->SpriteId);
    // A repeated Init must not leave the earlier check running beside the new one.
    if (_timeLeftSchedule) _timeLeftSchedule->Dispose();
    _timeLeftSchedule = Schedule(Callback<&BaseSpecialOfferBehaviour::RefreshTimeLeft>(), 0.0, 1.0);
    // This subscription outlives CleanUp and ends in OnDestroy, so the flag keeps a page that is
    // initialized again from registering twice.
    if (!_subscribed) {
        RegisterEvent<&BaseSpecialOfferBehaviour::OnDebugTextsToggled>();
        _subscribed = true;
    }
}

// True when there is no graph, no event name or the animations cannot be used now. The activate
// and deactivate methods then return before their Start hooks, so the buttons also keep their
// current state.
bool BaseSpecialOfferBehaviour::IsAnimationError(const std::string& eventName) {
    return !_animations.GraphController || eventName.empty() || !_animations.IsPossibleToUse();
}

// Plays the same event as PlayActivateAnimation and tells the graph the difference through the
// attribute. StartActivateAnimation is not called, so this does not enable the purchase button.
void BaseSpecialOfferBehaviour::PlayInitializeAnimation() {
    if (!_animations.GraphController) return;
    _animations.SetAttribute(IsInitializeAttribute, true);
    _animations.Play(_activateEventName, true);
}

void BaseSpecialOfferBehaviour::PlayActivateAnimation() {
    if (IsAnimationError(_activateEventName)) return;
    // The attribute still holds true from the initial play and has to be reset before the same
    // event is played as a real activation.
    _animations.SetAttribute(IsInitializeAttribute, false);
    AdditionalAnimationAttributes();
    StartActivateAnimation();
    _animations.Play(_activateEventName);
}

void BaseSpecialOfferBehaviour::PlayDeactivateAnimation() {
    if (IsAnimationError(_deactivateEventName)) return;
    AdditionalAnimationAttributes();
    // The hook runs before the animation, so the purchase button is already disabled while the
    // page moves out.
    StartDeactivateAnimation();
    _animations.Play(_deactivateEventName);
}

// Derived pages override this and the deactivate hook to switch further buttons; they call the
// base version so that the purchase button and the debug texts follow.
void BaseSpecialOfferBehaviour::StartActivateAnimation() {
    if (auto* button = _purchaseButton.Get()) button->SetInteractable(true);
    WriteDebugTexts();
}

void BaseSpecialOfferBehaviour::StartDeactivateAnimation() {
    if (auto* button = _purchaseButton.Get()) button->SetInteractable(false);
    WriteDebugTexts();
}

void BaseSpecialOfferBehaviour::WriteDebugTexts() {
    PresentationContext* context = Context();
    if (context == nullptr || !_specialOfferData) return;
    SetText(_debugText.Get(), context->AddDebugText("Id: " + _specialOfferData->DefinitionId().ToString(), false));
    std::string ids;
    // The comma is put in front of each id but the first: packs A, B and C give A,B,C, and a
    // single pack gives no comma.
    for (const auto& pack : _specialOfferData->Packs()) ids += (ids.empty() ? "" : ",") + pack.DefinitionId().ToString();
    SetText(_debugLocoPackId.Get(), context->AddDebugText("Pack Ids: " + ids, false));
}

// Runs on the schedule from BaseInit. While the offer can be bought it writes the remaining time,
// measured against the server's clock; the first run that finds it unavailable, whether by time or
// by purchase, ends the countdown.
void BaseSpecialOfferBehaviour::RefreshTimeLeft() {
    PresentationContext* context = Context();
    if (context == nullptr || !_specialOfferData || _expired) return;
    const System::DateTime now = context->Services().ServerNow();
    // The model's live offer: purchases change it, not the page's copy.
    const auto* offers = context->Services().SpecialOfferModel;
    const auto* live = offers != nullptr ? offers->GetOffer(_specialOfferData->DefinitionId()) : nullptr;
    // Falls back to the page's copy when the model no longer has the offer.
    const auto& offer = live != nullptr ? *live : *_specialOfferData;
    if (offer.IsAvailableForPurchase(now)) {
        if (auto* timer = _timer.Get())
            UX::UXLibBasicComponentExtensions::SetTextAndAlign(*timer, ::Utils::TimeSpanUtils::ToAutoFormattedString(offer.ExpireAt() - now));
        return;
    }
    // The check is stopped and the state set before the callback runs, so expiry is reported once
    // even if the callback takes a while or starts other work on the page.
    if (_timeLeftSchedule) _timeLeftSchedule->Dispose();
    _timeLeftSchedule.reset();
    SetExpirationState();
    // The callback runs from a local copy. It may initialize the page again, which replaces
    // _onExpiredCallback, and a function must not be replaced while it is running.
    const ExpiredAction action = _onExpiredCallback;
    if (action) action(*this);
}

// The flag is set even when no state manager is linked, as RefreshTimeLeft relies on the flag and
// not on the visual state.
void BaseSpecialOfferBehaviour::SetExpirationState() {
    _expired = true;
    if (auto* states = _stateManager.Get()) states->ChangeStateTo(_expiredState);
}

void BaseSpecialOfferBehaviour::OnPurchaseClicked(bool isEnabled) {
    PresentationContext* context = Context();
    if (!isEnabled || context == nullptr || !_specialOfferData) return;
    const auto* offers = context->Services().SpecialOfferModel;
    const auto* live = offers != nullptr ? offers->GetOffer(_specialOfferData->DefinitionId()) : nullptr;
    // Tested again at the tap, because the countdown looks at the offer only at intervals and it
    // may have ended since the last look.
    if (!(live != nullptr ? *live : *_specialOfferData).IsAvailableForPurchase(context->Services().ServerNow())) return;
    if (_productReference == nullptr) {
        Log::Error("Product reference is null!", LogTag);
        return;
    }
    _productReference->Buy();
}

// Can be called repeatedly, as each pointer is reset after use. The strategy is disposed while the
// product it was built with is still held. After this, BaseInit creates both anew.
void BaseSpecialOfferBehaviour::CleanUp() {
    if (_purchaseButtonStrategy) _purchaseButtonStrategy->Dispose();
    _purchaseButtonStrategy.reset();
    _productReference.reset();
    if (auto* button = _purchaseButton.Get()) button->RemoveAllListeners();
    if (_timeLeftSchedule) _timeLeftSchedule->Dispose();
    _timeLeftSchedule.reset();
}

void BaseSpecialOfferBehaviour::OnDestroy() {
    CleanUp();
    // The base page leaves the picture to its derived pages, whose overrides give back the
    // container that belongs to their image.
    Release3DRender();
    if (_subscribed) {
        UnregisterEvent<&BaseSpecialOfferBehaviour::OnDebugTextsToggled>();
        _subscribed = false;
    }
}

// ---- parts

void ItemsGridLayoutBehaviour::SetItems(const std::vector<Game::Model::ValueObjects::Item>& items) {
    auto* grid = _parentLayout.Get();
    if (grid == nullptr) return;
    // Counts down so that the remaining indexes stay valid if a child leaves the list. Each old
    // row is hidden before it is destroyed, because destruction may take effect later and RowCount
    // counts the active rows only.
    for (int i = grid->Transform()->ChildCount() - 1; i >= 0; --i) {
        Engine::SceneObject* child = grid->Transform()->GetChild(i)->SceneObject();
        child->SetActive(false);
        Engine::Object::Destroy(child);
    }
    if (items.empty()) return;
    PresentationContext* context = Context();
    const auto* warehouse = context != nullptr ? context->Services().WarehouseModel : nullptr;
    // A row length of zero or less is taken as one, which also keeps the remainder below from
    // dividing by zero.
    const int perRow = _itemsInRow > 0 ? _itemsInRow : 1;
    UX::UXLibHorizontalLayout* row = nullptr;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // With three in a row and seven items, rows start at indexes 0, 3 and 6 and hold 3, 3 and
        // 1 tiles. Index 0 starts a row for any length, so row is set before the first tile needs
        // it.
        if (i % static_cast<std::size_t>(perRow) == 0) {
            row = Engine::Instantiate(_rowTemplate, Engine::Ref<Engine::Transform>(grid->Transform()));
            row->SceneObject()->SetActive(true);
            row->RegisterParentLayout(grid);
        }
        // Without a warehouse model the tile shows the amount as the pack defines it.
        const auto item = warehouse != nullptr ? warehouse->ScaleItem(items[i], true) : items[i];
        auto* tile = Engine::Instantiate(_materialItemTemplate, Engine::Ref<Engine::Transform>(row->Transform()));
        tile->SceneObject()->SetActive(true);
        tile->SetItem(item);
        row->Align();
    }
}

// Skips inactive children, so rows that SetItems has just hidden for destruction do not add to the
// count.
int ItemsGridLayoutBehaviour::RowCount() const {
    auto* grid = _parentLayout.Get();
    if (grid == nullptr) return 0;
    int rows = 0;
    for (int i = 0; i < grid->Transform()->ChildCount(); ++i) rows += grid->Transform()->GetChild(i)->SceneObject()->ActiveSelf() ? 1 : 0;
    return rows;
}

// The name goes into the item's own text and the description into the text of its first
// sub-component. A part that is not linked is left out without an error.
void SpecialOfferItemStatsPanelBehaviour::SetBasicInfo(const std::string& name, const std::string& description) {
    auto* item = _item.Get();
    if (item == nullptr) return;
    if (item->Text) item->Text->SetText(name);
    if (!item->SubComponents.empty() && item->SubComponents[0].Text) item->SubComponents[0].Text->SetText(description);
}

void SpecialOfferItemStatsPanelBehaviour::SetStat(const std::string& text, const std::string& sprite, int index) {
    // An index without a slot is ignored: with two stats linked, 0 and 1 are accepted while -1 and
    // 2 return here.
    if (index < 0 || index >= static_cast<int>(_stats.size())) return;
    auto* stat = _stats[static_cast<std::size_t>(index)].Get();
    if (stat == nullptr) return;
    PresentationContext* context = Context();
    if (auto* definitions = context != nullptr ? context->Services().Definitions : nullptr) {
        // The sprite argument is first looked up as the id of a sprite definition. When there is
        // no such row, it is used directly as the sprite id.
        const auto row = definitions->Find<::Definitions::UISpriteDefinition>(sprite);
        LoadSprite(context, stat->Image.Get(), row != nullptr ? row->PreviewSpriteId() : sprite);
    }
    if (stat->Text) stat->Text->SetText(text);
    if (stat->Layout) stat->Layout->Align();
}

// ---- mixed page

MixItemsOfferBehaviour::MixItemsOfferBehaviour(const MixItemsOfferBehaviour& other)
    : Cloneable(other), _offerNameText(other._offerNameText), _itemsLayout(other._itemsLayout), _items(other._items),
      _rawImage(other._rawImage), _itemsParent(other._itemsParent) {}

void MixItemsOfferBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    BaseSpecialOfferBehaviour::RemapReferences(map);
    map(_offerNameText);
    map(_itemsLayout);
    map(_items);
    map(_rawImage);
    map(_itemsParent);
}

// BaseInit has already played the first animation by the time the name and the tiles are filled in
// here.
void MixItemsOfferBehaviour::Init(const UX::UXLibAnimations& animations, const Game::Model::SpecialOffer::SpecialOfferData& offer,
                                  ExpiredAction onExpired) {
    BaseInit(animations, offer, std::move(onExpired));
    if (SpecialOfferPackDefinition == nullptr) return;
    SetText(_offerNameText.Get(), UI::Popup::PopupActions::Translate(Context(), SpecialOfferPackDefinition->NameLocaKey));
    const auto& rewards = SpecialOfferPackDefinition->Reward().Items();
    // A pack without an item list counts as zero rewards, so the loop below hides every tile and
    // does not touch the list.
    const std::size_t count = rewards ? rewards->size() : 0;
    // The tiles are fixed on the template and not created as needed. With six tiles and four
    // rewards, tiles 0 to 3 are filled and 4 and 5 are hidden; rewards beyond the last tile are
    // not shown.
    for (std::size_t i = 0; i < _items.size(); ++i) {
        auto* tile = _items[i].Get();
        if (tile == nullptr) continue;
        tile->SceneObject()->SetActive(i < count);
        if (i < count) tile->SetItem((*rewards)[i]);
    }
    // Aligned after the loop, once it is settled which tiles are visible.
    if (auto* layout = _itemsLayout.Get()) layout->Align();
}

// Called before each play, from BaseInit as well as from the activate and deactivate methods. The
// attribute name is the link to the graph and must match the one used there.
void MixItemsOfferBehaviour::AdditionalAnimationAttributes() {
    if (_animations.GraphController) _animations.SetAttribute("itemsParentRT", Engine::Ref<Engine::UIRect>(_itemsParent.Get()));
}

// Shows the character named by the first pack's visual. All lookups come before the container is
// requested, so none is taken up when there is no character to put in it.
void MixItemsOfferBehaviour::Request3DRender() {
    PresentationContext* context = Context();
    auto* image = _rawImage.Get();
    if (context == nullptr || image == nullptr || !_specialOfferData || _specialOfferData->Packs().empty()) return;
    const auto* visual = _specialOfferData->Packs().front().VisualDefinition();
    auto* definitions = context->Services().Definitions;
    auto* renderTextures = context->RenderTextureManager();
    if (visual == nullptr || definitions == nullptr || renderTextures == nullptr) return;
    const auto character = definitions->Find<::Definitions::CharacterDefinition>(visual->CharacterId);
    if (character == nullptr) return;
    if (auto* container = renderTextures->RequestRenderContainer<Rendering::CharacterRenderContainer>(image))
        container->SetData(*character, {});
}

// The image is the key to its container, so this must pass the same image that Request3DRender
// used.
void MixItemsOfferBehaviour::Release3DRender() {
    PresentationContext* context = Context();
    auto* renderTextures = context != nullptr ? context->RenderTextureManager() : nullptr;
    if (renderTextures != nullptr && _rawImage.Get() != nullptr) renderTextures->ReleaseRenderContainer(_rawImage.Get());
}

// ---- locomotive page

LocomotiveOfferBehaviour::LocomotiveOfferBehaviour(const LocomotiveOfferBehaviour& other)
    : Cloneable(other), _headerText(other._headerText), _locomotiveStatsPanel(other._locomotiveStatsPanel),
      _previewButton(other._previewButton), _itemsGridLayoutBehaviour(other._itemsGridLayoutBehaviour),
      _rawImage(other._rawImage), _containsTextRT(other._containsTextRT), _locomotiveStatsHolder(other._locomotiveStatsHolder),
      _itemsGridLayoutParent(other._itemsGridLayoutParent), _tooltipRT(other._tooltipRT),
      _tooltipMainHolder(other._tooltipMainHolder) {}

void LocomotiveOfferBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    BaseSpecialOfferBehaviour::RemapReferences(map);
    map(_headerText);
    map(_locomotiveStatsPanel);
    map(_previewButton);
    map(_itemsGridLayoutBehaviour);
    map(_rawImage);
    map(_containsTextRT);
    map(_locomotiveStatsHolder);
    map(_itemsGridLayoutParent);
    map(_tooltipRT);
    map(_tooltipMainHolder);
}

// Throws when the pack holds neither a locomotive nor a passenger train, since the page would have
// nothing to show.
void LocomotiveOfferBehaviour::Init(const UX::UXLibAnimations& animations, const Game::Model::SpecialOffer::SpecialOfferData& offer,
                                    ExpiredAction onExpired) {
    BaseInit(animations, offer, std::move(onExpired));
    if (SpecialOfferPackDefinition == nullptr) return;
    PresentationContext* context = Context();
    // No null test is needed, as BaseInit has already thrown if there was no context.
    PresentationServices& services = context->Services();
    const auto& pack = *SpecialOfferPackDefinition;
    SetText(_headerText.Get(), UI::Popup::PopupActions::Translate(context, pack.NameLocaKey));
    if (auto* preview = _previewButton.Get()) {
        // Added to the action already bound, not put in its place.
        preview->SetOnClickAction([previous = preview->OnClickAction(), self = Engine::Ref<LocomotiveOfferBehaviour>(this)](bool isEnabled) {
            if (previous) previous(isEnabled);
            if (auto* page = self.Get()) page->OnPreviewButtonClicked(isEnabled);
        });
    }
    const auto locomotiveId = ::Definitions::SpecialOfferPackDefinitionExtension::GetLocomotiveId(pack);
    const auto trainId = ::Definitions::SpecialOfferPackDefinitionExtension::GetPassengerTrainId(pack);
    if (!locomotiveId && !trainId) throw System::InvalidOperationException("No locomotive or passenger train found");
    // A kind the pack lacks is kept as an empty id. The preview and the 3D request test for
    // emptiness to tell which kind they have.
    _locomotiveId = locomotiveId ? locomotiveId->Id() : std::string();
    _passengerTrainId = trainId ? trainId->Id() : std::string();
    // Kept so that the preview later looks up its stat row with the same category.
    _statCategory = ::Definitions::SpecialOfferPackDefinitionExtension::GetLocomotiveStatCategory(pack);
    auto& definitions = Require(services.Definitions);
    const auto era = services.EraModel != nullptr ? services.EraModel->GetCurrentEra() : Game::Model::Identifiers::EraId();
    std::string name;
    std::string description;
    std::string stat;
    std::string icon;
    // The two branches differ in definition type, description key, stat and icon. A pack with a
    // locomotive takes the first branch even if it also has a train.
    if (locomotiveId) {
        const auto row = definitions.Get<::Definitions::LocomotiveDefinition>(_locomotiveId);
        name = UI::Popup::PopupActions::Translate(context, row->NameLocaKey);
        description = UI::Popup::PopupActions::Translate(context, "GUI521");
        const auto* locomotives = services.LocomotiveModel;
        // The row depends on the current era and the pack's category. When there is none, the stat
        // text stays empty and the panel still gets its name, description and icon.
        const auto statRow = locomotives != nullptr ? locomotives->GetLocomotiveStatDefinition(era, _statCategory) : nullptr;
        if (statRow != nullptr)
            stat = std::to_string(statRow->PowerBase) + "/" + std::to_string(statRow->GetLocomotiveMaxPowerAdvanced());
        icon = "attribute_power";
    } else {
        const auto row = definitions.Get<::Definitions::PassengerTrainDefinition>(_passengerTrainId);
        name = UI::Popup::PopupActions::Translate(context, row->NameLocaKey);
        description = UI::Popup::PopupActions::Translate(context, "GUI520");
        const auto* trains = services.PassengerTrainModel;
        const auto statRow = trains != nullptr ? trains->GetPassengerTrainStatDefinition(era, _statCategory) : nullptr;
        // Same form as for the locomotive, with capacity in place of power: the base value first,
        // then the advanced maximum.
        if (statRow != nullptr)
            stat = std::to_string(statRow->CapacityBase) + "/" + std::to_string(statRow->GetTrainMaxCapacityAdvanced());
        icon = "attribute_passenger_capacity";
    }
    if (auto* panel = _locomotiveStatsPanel.Get()) {
        panel->SetBasicInfo(name, description);
        // The page fills slot 0 of the panel and leaves any further slots as the template has
        // them.
        panel->SetStat(stat, icon, 0);
    }
    if (auto* grid = _itemsGridLayoutBehaviour.Get())
        grid->SetItems(::Definitions::SpecialOfferPackDefinitionExtension::GetMaterialRewards(pack));
}

// The preview button follows the purchase button, so neither reacts while the page is deactivated.
void LocomotiveOfferBehaviour::StartActivateAnimation() {
    BaseSpecialOfferBehaviour::StartActivateAnimation();
    if (auto* preview = _previewButton.Get()) preview->SetInteractable(true);
}

void LocomotiveOfferBehaviour::StartDeactivateAnimation() {
    BaseSpecialOfferBehaviour::StartDeactivateAnimation();
    if (auto* preview = _previewButton.Get()) preview->SetInteractable(false);
}

// Hands the graph the rects that it moves on this page. As on the mixed page, the names must match
// those in the graph.
void LocomotiveOfferBehaviour::AdditionalAnimationAttributes() {
    if (!_animations.GraphController) return;
    _animations.SetAttribute("containsTextRT", Engine::Ref<Engine::UIRect>(_containsTextRT.Get()));
    _animations.SetAttribute("locomotiveStatsHolder", Engine::Ref<Engine::UIRect>(_locomotiveStatsHolder.Get()));
    _animations.SetAttribute("itemsGridLayoutParent", Engine::Ref<Engine::UIRect>(_itemsGridLayoutParent.Get()));
    _animations.SetAttribute("tooltipRT", Engine::Ref<Engine::UIRect>(_tooltipRT.Get()));
    _animations.SetAttribute("tooltipMainHolder", Engine::Ref<Engine::UIRect>(_tooltipMainHolder.Get()));
}

// The passenger train when the pack has one, else the locomotive.
void LocomotiveOfferBehaviour::Request3DRender() {
    PresentationContext* context = Context();
    auto* image = _rawImage.Get();
    // Both ids are empty until Init has found a pack, so a request made earlier does nothing.
    if (context == nullptr || image == nullptr || (_locomotiveId.empty() && _passengerTrainId.empty())) return;
    auto* renderTextures = context->RenderTextureManager();
    if (renderTextures == nullptr) return;
    auto* container = renderTextures->RequestRenderContainer<Rendering::LocomotiveRenderContainer>(image);
    if (container == nullptr) return;
    const bool isPassengerTrain = !_passengerTrainId.empty();
    // The flag tells the container which kind of definition the id belongs to, as both kinds are
    // passed as plain strings.
    container->SetData(isPassengerTrain ? _passengerTrainId : _locomotiveId, isPassengerTrain);
}

void LocomotiveOfferBehaviour::Release3DRender() {
    PresentationContext* context = Context();
    auto* renderTextures = context != nullptr ? context->RenderTextureManager() : nullptr;
    if (renderTextures != nullptr && _rawImage.Get() != nullptr) renderTextures->ReleaseRenderContainer(_rawImage.Get());
}

// Opens the depot on a showcase of the offered vehicle. The detail data is built at the tap and
// not in Init, so it uses the era and the ownership of that moment.
void LocomotiveOfferBehaviour::OnPreviewButtonClicked(bool isEnabled) {
    PresentationContext* context = Context();
    if (!isEnabled || context == nullptr || (_locomotiveId.empty() && _passengerTrainId.empty())) return;
    PresentationServices& services = context->Services();
    if (services.ScreenNavigatorManager == nullptr || services.Definitions == nullptr) return;
    const auto era = services.EraModel != nullptr ? services.EraModel->GetCurrentEra() : Game::Model::Identifiers::EraId();
    Game::Presentation::Popups::LocomotiveDetailData data;
    data.IsShowcase = true;
    if (!_locomotiveId.empty()) {
        data.LocomotiveDefinition = services.Definitions->Find<::Definitions::LocomotiveDefinition>(_locomotiveId);
        if (const auto* locomotives = services.LocomotiveModel) {
            data.LocomotiveStatDefinition = locomotives->GetLocomotiveStatDefinition(era, _statCategory);
            // A locomotive the player already owns adds its reference; otherwise the field keeps
            // its default value.
            if (const auto* owned = locomotives->GetLocomotiveDataByLocomotiveId(Game::Model::Identifiers::LocomotiveId(_locomotiveId)))
                data.LocomotiveReferenceId = owned->Reference;
        }
    } else {
        data.PassengerTrainDefinition = services.Definitions->Find<::Definitions::PassengerTrainDefinition>(_passengerTrainId);
        if (const auto* trains = services.PassengerTrainModel)
            data.PassengerTrainStatDefinition = trains->GetPassengerTrainStatDefinition(era, _statCategory);
    }
    Game::Presentation::Popups::LocomotiveDetailPopupParameters parameters;
    // The list gets exactly one entry, so index 0 refers to the vehicle added next.
    parameters.CurrentIndex = 0;
    parameters.List.push_back(std::move(data));
    parameters.Showcase = true;
    parameters.TrainCinematicStart = false;
    // The action opens the special offers popup again. It captures the context and not the page,
    // because the page may be gone by the time the action runs.
    services.ScreenNavigatorManager->NavigateToDepot(
        std::move(parameters),
        [context] {
            if (context->Services().NewPopups != nullptr)
                context->Services().NewPopups->Open(Game::Presentation::Popups::SpecialOffersPopupParameters{});
        },
        {}, false);
}

} // namespace Game::Presentation::UI::Popups
