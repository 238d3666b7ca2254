#pragma once
// What the two city-building shops share: the population button, the cards of the listed regular
// offers under a horizontal layout, the no-offers label. Buying spends nothing here: a card's tap
// closes every popup and hands the building to the city builder, which sends the purchase when the
// player confirms the placement. A shop shows what held when it opened.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/Extensions/TransformExtensions.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Scripts/Game/Model/City/ICityModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Tooltips/PopulationInfoTooltipManager.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/OfferCards/OfferCardBehaviours.h"
#include "Scripts/Utils/NumberExtensions.h"

namespace Definitions {
class RegularContentOfferDefinition;
enum class RegularContentOfferTypeEnum : int;
} // namespace Definitions

namespace Game::Presentation::UI::Popups {

struct CityBuildingShopOffers {
    CityBuildingShopOffers() = delete;
    // The offers of that type in table order whose window holds the server time (both ends
    // count), whose era is the current or an earlier one and with at least one purchase left.
    static std::vector<std::shared_ptr<const ::Definitions::RegularContentOfferDefinition>>
    Listed(PresentationContext* context, ::Definitions::RegularContentOfferTypeEnum type);
    // MaxPurchaseCount minus the purchases made, read now.
    static std::int32_t Left(PresentationContext* context, const ::Definitions::RegularContentOfferDefinition& offer);
};

template <class TData>
class CityBuildingShopPopup : public UI::Popup::CVPopup<TData> {
    using Base = UI::Popup::CVPopup<TData>;

public:
    static constexpr const char* ShowCardsEvent = "OnShowCards";

    // Set on the template.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _populationButton;
    Engine::Ref<Cards::CityBuildingCardBehaviour> _cardTemplate;
    Engine::Ref<Engine::Transform> _cardsParent;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> _cardsLayout;
    Engine::Ref<Engine::SceneObject> _noOffersLabel;
    Engine::Ref<SharedWidgets::PopulationInfoTooltipManager> _populationInfoTooltipManager;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(TData::PopupId); }

    // The cards made by the last opening, in offer order.
    const std::vector<Engine::Ref<Cards::CityBuildingCardBehaviour>>& BuildingCards() const noexcept {
        return _buildingCards;
    }

    void RefreshPopulation() {
        auto* button = _populationButton.Get();
        if (button == nullptr || _cityModel == nullptr) return;
        if (auto* text = button->Text.Get())
            text->SetText(::Utils::NumberExtensions::ToCV3Format(_cityModel->CityMapSessionData().Population));
        if (auto* layout = button->Layout.Get()) layout->Align();
    }
    void OnClickPopulation(bool) {
        if (auto* tooltip = _populationInfoTooltipManager.Get()) tooltip->Init();
    }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_populationButton);
        map(_cardTemplate);
        map(_cardsParent);
        map(_cardsLayout);
        map(_noOffersLabel);
        map(_populationInfoTooltipManager);
    }

protected:
    CityBuildingShopPopup() = default;
    // The template's references; the cards are the instance's own.
    CityBuildingShopPopup(const CityBuildingShopPopup& other)
        : Base(other), _populationButton(other._populationButton), _cardTemplate(other._cardTemplate),
          _cardsParent(other._cardsParent), _cardsLayout(other._cardsLayout), _noOffersLabel(other._noOffersLabel),
          _populationInfoTooltipManager(other._populationInfoTooltipManager) {}

    // Makes one card per listed offer into _buildingCards.
    virtual void CreateCards() = 0;
    // How many times the layout is asked to align late (the same result either way).
    virtual int LateAlignCount() const { return 1; }

    void Init() override {
        _cityModel = FindCityModel();
        if (auto* button = _populationButton.Get()) {
            Engine::Ref<CityBuildingShopPopup> self(this);
            button->SetOnClickAction([self](bool flag) {
                if (auto* popup = self.Get()) popup->OnClickPopulation(flag);
            });
        }
        RefreshPopulation();
        _buildingCards.clear();
        if (auto* parent = _cardsParent.Get()) Quarrowe::Common::UxLibrary::TransformExtensions::DestroyChildObjects(*parent);
        CreateCards();
        if (auto* label = _noOffersLabel.Get()) label->SetActive(_buildingCards.empty());
        if (auto* layout = _cardsLayout.Get()) {
            for (int i = 0; i < LateAlignCount(); ++i) layout->LateAlign();
        }
        if (auto* graph = this->PopupGraph.Get()) graph->SendEvent(ShowCardsEvent);
    }

    // One card per listed offer of that type whose building and stat rows exist (a missing one is
    // logged and skipped); a card's tap calls `buy` with the tap's flag, a new visual, the price,
    // both rows and the offer's id. Defined in CityBuildingShopCards.h.
    template <class Building, class StatOf, class Buy>
    void CreateOfferCards(::Definitions::RegularContentOfferTypeEnum type, StatOf statOf, Buy buy);

    // A fresh card under _cardsParent, kept in _buildingCards; null without a template.
    Cards::CityBuildingCardBehaviour* NewCard() {
        if (!_cardTemplate || !_cardsParent) return nullptr;
        auto* card = Engine::Instantiate(_cardTemplate, _cardsParent);
        card->SceneObject()->SetActive(true);
        _buildingCards.emplace_back(card);
        return card;
    }

    template <class T>
    T* ReadOnlyModel() const {
        PresentationContext* context = Base::Context();
        const auto* models = context != nullptr ? context->Services().GameModel : nullptr;
        return models != nullptr ? models->template GetReadOnly<T>() : nullptr;
    }

    const Game::Model::City::ICityModel* _cityModel = nullptr;
    std::vector<Engine::Ref<Cards::CityBuildingCardBehaviour>> _buildingCards;

private:
    const Game::Model::City::ICityModel* FindCityModel() const {
        PresentationContext* context = Base::Context();
        return context != nullptr ? context->template GetModel<Game::Model::City::ICityModel>() : nullptr;
    }
};

} // namespace Game::Presentation::UI::Popups
