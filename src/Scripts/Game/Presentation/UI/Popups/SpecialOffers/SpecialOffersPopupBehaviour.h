#pragma once
// "special_offers": the player's full-screen special offers as horizontal pages, ordered by
// priority and then by expiry, swiped between. The page shown plays its activation and a star
// shine; an expired page is removed, and the popup closes itself with its last page. Leaving a
// page by a shift, and closing, mark that page's offer seen and send "SpecialOffer:Present". Opened
// for a given offer it starts on that offer's page and on close sends the offer's train off its rail.
#include <deque>
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Quarrowe.Common.UxLibrary/Animations/UXLibAnimations.h"
#include "Quarrowe.Common.UxLibrary/Effects/BaseUXLibShineCanvas.h"
#include "Scripts/Game/Presentation/Popups/ShopPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popup/SwipePagesPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/SpecialOffers/SpecialOfferPages.h"

namespace Game::Presentation::UI::Popups {

class SpecialOffersPopupBehaviour final
    : public Engine::Cloneable<SpecialOffersPopupBehaviour,
                               UI::Popup::SwipePagesPopupBehaviour<::Game::Presentation::Popups::SpecialOffersPopupParameters,
                                                                   BaseSpecialOfferBehaviour>> {
    using Base =
        UI::Popup::SwipePagesPopupBehaviour<::Game::Presentation::Popups::SpecialOffersPopupParameters, BaseSpecialOfferBehaviour>;

public:
    SpecialOffersPopupBehaviour() = default;
    SpecialOffersPopupBehaviour(const SpecialOffersPopupBehaviour& other);

    Engine::Ref<MixItemsOfferBehaviour> _mixItemsOfferTemplate;
    Engine::Ref<LocomotiveOfferBehaviour> _locomotiveOfferTemplate;
    std::vector<Engine::Ref<Quarrowe::Common::UxLibrary::BaseUXLibShineCanvas>> _starsShineCanvasList;
    Quarrowe::Common::UxLibrary::UXLibAnimations _specialOfferAnimations;
    float _shadowDistance = 100.0F;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override {
        return std::string(::Game::Presentation::Popups::SpecialOffersPopupParameters::PopupId);
    }

    const std::vector<Engine::Ref<BaseSpecialOfferBehaviour>>& Offers() const noexcept { return _offers; }
    int GetOfferOrderedIndex(const Game::Model::SpecialOffer::SpecialOfferData& offer) const;
    void ShowOffer(const Game::Model::Identifiers::SpecialOfferId& id);
    void ShowPages();
    void MarkOfferAsSeen(int pageIndex);
    void OnOfferExpired(BaseSpecialOfferBehaviour& page);
    void RemoveExpiredOffer(BaseSpecialOfferBehaviour& page);

    void OnShowPages(int page) override;
    void OnCompleteShowPages(int page) override;
    void OnStartShiftPage(int page, int previousPage) override;
    void OnCompleteShiftPage(int page, int previousPage) override;
    void OnCompleteRemovePage(bool areAllPagesRemoved) override;

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "SpecialOffersPopupBehaviour"; }

protected:
    void Init() override;
    void OnOpen() override;
    void OnOpened() override;
    void OnClosed() override;
    const std::vector<Engine::Ref<BaseSpecialOfferBehaviour>>& Pages() const override { return _offers; }

private:
    void InitializeNewSpecialOffer(const Game::Model::SpecialOffer::SpecialOfferData& offer);
    void PlayShineStars();
    void StopShineStars();
    void DeactivateShineStars();
    void DeactivateOffers();
    void DestroyExpiredOffers();

    std::vector<Engine::Ref<BaseSpecialOfferBehaviour>> _offers;
    std::deque<Engine::Ref<BaseSpecialOfferBehaviour>> _offersForDestroy;
};

} // namespace Game::Presentation::UI::Popups
