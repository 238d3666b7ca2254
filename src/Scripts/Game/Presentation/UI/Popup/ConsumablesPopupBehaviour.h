/*
 * Shows a list of consumable cards and answers catalogue questions about them. Cards are made one
 * by one under the scrolling parent and collected in a shared list; the show step reads that
 * list's size to pick the parent, so the cards have to exist before it runs, and clearing empties
 * both parents for a refill. An animated show locks the close buttons, and the graph's completion
 * event, listened to from opening until closed, unlocks them. The catalogue queries change
 * nothing: they read definitions and models through the presentation context and answer false or
 * empty when one of these is absent.
 */
#pragma once
// The base of the popups that refill something from consumables held in the warehouse: the card
// list in a scrolling parent (more than three cards) or a fixed one, the show animation during which
// the close and back buttons wait, the "latest of its scale family" and "sold in a consumables
// market" rules of the list, and the buy-then-use path of the market cards. The subclass supplies
// the consumable rows, the full test, the use command and its texts.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Instantiate.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.UxLibrary/Animations/UXLibAnimations.h"
#include "Quarrowe.Common.UxLibrary/Extensions/TransformExtensions.h"
#include "Quarrowe.Common.UxLibrary/Layouts/BaseUXLibLayout.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Game/Model/Era/IEraModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Market/Definitions/MarketDefinitions.h"
#include "Scripts/Game/Model/Market/IMarketModel.h"
#include "Scripts/Game/Model/Market/MarketModelEvents.h"
#include "Scripts/Game/Model/Market/MarketSessionData.h"
#include "Scripts/Game/Model/RewardTargets.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/ConsumableItem/ConsumableItemBehaviour.h"

namespace Game::Presentation::UI::Popup {

// A consumable offered by a market: the market and the offer's row.
struct ConsumableMarketOffer {
    // Borrowed from the market model and not owned here, unlike the shared offer row, so use it at
    // once rather than keep it across model changes.
    const Game::Model::Market::MarketData* Market = nullptr;
    std::shared_ptr<const ::Definitions::MarketOfferDefinition> Offer;
};

template <class TData>
class ConsumablesPopupBehaviour : public CVPopup<TData> {
    using Base = CVPopup<TData>;

public:
    // The limit is inclusive: three cards stay in the fixed parent, the fourth switches the list
    // to the scrolling one.
    static constexpr std::size_t MAX_COUNT_NO_SCROLL_ITEMS = 3;
    static constexpr const char* ShowInScrollParentEvent = "OnShowConsumablesInScrollParent";
    static constexpr const char* ShowInNoScrollParentEvent = "OnShowConsumablesInNoScrollParent";

    // Switched on by code only when the popup is shown without animation.
    Engine::Ref<Engine::UIRect> _popupMiddleContentHolder;
    Engine::Ref<Engine::Transform> _content;
    Engine::Ref<Quarrowe::Common::UxLibrary::BaseUXLibLayout> _contentLayout;
    Engine::Ref<Engine::Transform> _contentNoScroll;
    Engine::Ref<Quarrowe::Common::UxLibrary::BaseUXLibLayout> _contentNoScrollLayout;
    Engine::Ref<Engine::Transform> _collectTarget;
    Quarrowe::Common::UxLibrary::UXLibAnimations _animations;
    // The card objects now shown.
    std::vector<Engine::Ref<Engine::SceneObject>> items;

    // A new reference field needs a line here and in the copy constructor, or an instance would
    // keep pointing at the template's objects. The cards are left out because a copy starts
    // without them.
    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_popupMiddleContentHolder);
        map(_content);
        map(_contentLayout);
        map(_contentNoScroll);
        map(_contentNoScrollLayout);
        map(_collectTarget);
        _animations.RemapReferences(map);
    }

    // The consumable's material is the latest unlocked one of its scale family.
    bool IsConsumableMaxScaled(const Game::Model::Identifiers::MaterialId& materialId) const {
        ::Definitions::GameDefinitions* definitions = Definitions();
        const auto* era = Models() != nullptr ? Models()->template GetReadOnly<Game::Model::Era::IEraModel>() : nullptr;
        if (definitions == nullptr || era == nullptr || !definitions->Has<::Definitions::MaterialDefinition>(materialId.Id()))
            return false;
        const auto material = definitions->Get<::Definitions::MaterialDefinition>(materialId.Id());
        // A material whose own era is still locked never counts as the latest.
        if (!era->IsEraUnlocked(material->EraId())) return false;
        const std::int32_t order = era->GetEraIdOrderIndex(material->EraId());
        for (const auto& other :
             ::Definitions::MaterialDefinitionExtension::GetMaterialDefinitionsByScalingType(*definitions, material->ScaleTypeId())) {
            // The material is in its own family list; without this skip its own index would
            // satisfy the test below and the answer would always be false.
            if (other->IdRaw == material->IdRaw) continue;
            // Locked relatives are ignored and ties count against the material. With order 3, an
            // unlocked relative at 4 or at 3 gives false, while a locked one at 5 changes nothing.
            if (era->IsEraUnlocked(other->EraId()) && era->GetEraIdOrderIndex(other->EraId()) >= order) return false;
        }
        return true;
    }

    // The first consumables market, in the market model's order, with an offer whose reward scales
    // to the consumable in the current era; markets that reached their purchase limit are skipped.
    std::optional<ConsumableMarketOffer> IsInMarket(const Game::Model::Identifiers::MaterialId& materialId) const {
        ::Definitions::GameDefinitions* definitions = Definitions();
        const Game::Model::IGameModelContext* models = Models();
        if (definitions == nullptr || models == nullptr) return std::nullopt;
        const auto* markets = models->template GetReadOnly<Game::Model::Market::IMarketModel>();
        const auto* era = models->template GetReadOnly<Game::Model::Era::IEraModel>();
        const auto* scaling = models->template GetReadOnly<Game::Model::Rewards::IWarehouseRewardTarget>();
        if (markets == nullptr || era == nullptr || scaling == nullptr) return std::nullopt;
        const auto currentEra = era->GetCurrentEra();
        for (const auto* market : markets->GetMarketsDataByCategory(
                 Game::Model::Identifiers::MarketCategoryId(std::string(::Definitions::MarketCategoryDefinition::CATEGORY_CONSUMABLE)))) {
            if (market == nullptr || !definitions->Has<::Definitions::MarketDefinition>(market->DefinitionId.Id())) continue;
            const auto row = definitions->Get<::Definitions::MarketDefinition>(market->DefinitionId.Id());
            // A negative limit means unlimited. With a limit of 5, a market with 4 purchases is
            // still searched and one with 5 is skipped; a limit of 0 always skips.
            if (row->TotalPurchaseLimit >= 0 && markets->GetTotalPurchasedOffers(market->DefinitionId) >= row->TotalPurchaseLimit)
                continue;
            for (const auto& offer : market->Offers) {
                const auto& rewards = offer.Rewards.Items();
                if (rewards == nullptr) continue;
                for (const auto& item : *rewards) {
                    // Reward values that name no material are passed over before Get is asked for
                    // a row.
                    if (!definitions->Has<::Definitions::MaterialDefinition>(item.Value)) continue;
                    const auto scaled =
                        scaling->GetScaledMaterialDefinition(definitions->Get<::Definitions::MaterialDefinition>(item.Value), currentEra);
                    // The comparison uses the reward after scaling to the current era, not the id
                    // written in the offer, so an offer listing one material of a family matches
                    // whichever one it scales to now.
                    if (scaled == nullptr || scaled->IdRaw != materialId.Id()) continue;
                    if (!definitions->Has<::Definitions::MarketOfferDefinition>(offer.DefinitionId.Id())) continue;
                    return ConsumableMarketOffer{market, definitions->Get<::Definitions::MarketOfferDefinition>(offer.DefinitionId.Id())};
                }
            }
        }
        return std::nullopt;
    }

protected:
    ConsumablesPopupBehaviour() = default;
    // The template's references; the cards are the instance's own.
    ConsumablesPopupBehaviour(const ConsumablesPopupBehaviour& other)
        : Base(other), _popupMiddleContentHolder(other._popupMiddleContentHolder), _content(other._content),
          _contentLayout(other._contentLayout), _contentNoScroll(other._contentNoScroll),
          _contentNoScrollLayout(other._contentNoScrollLayout), _collectTarget(other._collectTarget),
          _animations(other._animations) {}

    virtual void RefreshConsumables(bool useAnimations) = 0;
    virtual void OnCompleteCollect(const Game::Model::Identifiers::MaterialId& materialId) = 0;

    // A subclass that overrides this has to call it too: without the listener nothing in this base
    // turns the close buttons on again after an animated show.
    void Init() override {
        if (auto* graph = _animations.GraphController.Get())
            graph->AddListener(Base::EventNameCompleteShowAnimation,
                               Engine::UIGraph::GraphController::Listener::template Bind<&ConsumablesPopupBehaviour::OnCompleteShowAnimation>(this));
    }
    void OnClosed() override {
        Base::OnClosed();
        // The listener is bound to this instance, so it is removed with the same method and object
        // that Init used.
        if (auto* graph = _animations.GraphController.Get())
            graph->RemoveListener(Base::EventNameCompleteShowAnimation,
                                  Engine::UIGraph::GraphController::Listener::template Bind<&ConsumablesPopupBehaviour::OnCompleteShowAnimation>(this));
    }
    void OnBackButtonPressed() override {
        // A press during the animation is dropped, not remembered; afterwards the usual
        // back-button rules apply.
        if (_animations.ArePlaying()) return;
        Base::OnBackButtonPressed();
    }

    void ShowConsumableItems(bool useAnimations) {
        const auto setShown = [](const Engine::Ref<Engine::Transform>& parent, bool shown) {
            if (auto* transform = parent.Get()) transform->SceneObject()->SetActive(shown);
        };
        const char* animation = ShowInNoScrollParentEvent;
        // Cards are created under the scrolling parent, so a long list needs no move, only the
        // switch of visible parent.
        if (items.size() > MAX_COUNT_NO_SCROLL_ITEMS) {
            setShown(_contentNoScroll, false);
            setShown(_content, true);
            if (auto* layout = _contentLayout.Get()) layout->LateAlign();
            animation = ShowInScrollParentEvent;
        } else {
            // Short lists, the empty one included, come here. The cards leave the scrolling parent
            // because it is hidden next and would hide them with it.
            for (const auto& item : items) {
                if (auto* card = item.Get(); card != nullptr && _contentNoScroll) card->Transform()->SetParent(_contentNoScroll, false);
            }
            setShown(_content, false);
            setShown(_contentNoScroll, true);
            if (auto* layout = _contentNoScrollLayout.Get()) layout->LateAlign();
        }
        if (useAnimations) {
            // Locked before the animation starts, so a completion event raised as early as during
            // Play still has the last word.
            this->SetCloseButtonsInteractable(false);
            _animations.Play(animation);
        } else if (auto* holder = _popupMiddleContentHolder.Get()) {
            holder->SceneObject()->SetActive(true);
        }
    }

    // Destroys every card and forgets them.
    void ClearItems() {
        // The references go first, so the list never holds destroyed cards.
        items.clear();
        // Both parents are emptied, since cards may sit in either after earlier shows. Every child
        // goes, not just the cards, so keep nothing permanent under them.
        for (const auto& parent : {_content, _contentNoScroll}) {
            if (auto* transform = parent.Get()) Quarrowe::Common::UxLibrary::TransformExtensions::DestroyChildObjects(*transform);
        }
    }

    // A card of the template under the scrolling parent, joined to the shown cards.
    template <class TCard>
    TCard* CreateCard(const Engine::Ref<TCard>& cardTemplate) {
        // Without a template nothing is added to the list, and callers have to handle the null.
        if (!cardTemplate) return nullptr;
        auto* card = Engine::Instantiate(cardTemplate, _content);
        // Makes the card visible even when its template is kept inactive.
        card->SceneObject()->SetActive(true);
        items.emplace_back(card->SceneObject());
        return card;
    }

    ::Definitions::GameDefinitions* Definitions() const {
        // Null when there is no presentation context; the queries above check for it before use.
        PresentationContext* context = Base::Context();
        return context != nullptr ? context->Services().Definitions : nullptr;
    }
    const Game::Model::IGameModelContext* Models() const {
        PresentationContext* context = Base::Context();
        return context != nullptr ? context->Services().GameModel : nullptr;
    }

private:
    void OnCompleteShowAnimation(const Engine::UIGraph::GraphDataPtr&) { this->SetCloseButtonsInteractable(true); }
};

} // namespace Game::Presentation::UI::Popup
