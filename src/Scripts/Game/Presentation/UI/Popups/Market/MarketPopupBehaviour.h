#pragma once
// "market": the main shop. A row of tabs, one per market category of the parameters, over a
// horizontal strip of sections: one per owned market of an ordinary category, the survey section
// and one section per in-store special offer on "special_offer", the event's own market on an
// event tab. The strip is rebuilt from scratch on every tab change and whenever the market model
// reports that a market of the shown category was refreshed; sections are told on each scroll of
// 400 units whether they reach into the view. While open the popup shows the brand coin and the
// benefits button on the HUD's universal panel.
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/UI/ScrollRect.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibTabButton.h"
#include "Quarrowe.Common.UxLibrary/Buttons/UXLibTabButtonsManager.h"
#include "Quarrowe.Common.UxLibrary/Layouts/BaseUXLibLayout.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Market/MarketModelEvents.h"
#include "Scripts/Game/Presentation/Popups/PopupBehaviours.h"
#include "Scripts/Game/Presentation/Popups/ShopPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/Market/BaseShopCategory.h"
#include "Scripts/Game/Presentation/UI/Popups/Market/ShopCategoryBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Market/SpecialOfferShopCategoryBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Market/SurveyShopCategoryBehaviour.h"

namespace Game::Presentation::UI::Popups {

class MarketPopupBehaviour final
    : public Engine::Cloneable<MarketPopupBehaviour, UI::Popup::CVPopup<::Game::Presentation::Popups::MarketPopupParameters>>,
      public ::Game::Presentation::Popups::MarketPopupBehaviour {
    using Base = UI::Popup::CVPopup<::Game::Presentation::Popups::MarketPopupParameters>;
    using MarketCategoryId = Game::Model::Identifiers::MarketCategoryId;

public:
    static constexpr float DistanceToRecalVisibility = 400.0F;
    static constexpr float DistanceMarginForLoad = -400.0F;
    static constexpr const char* BenefitsButtonKey = "GUI749";
    static constexpr const char* BenefitsUrlKey = "nuvo_benefits";
    static constexpr const char* EventOpenedGraphEvent = "OnDeactivateUnclickableAreaHolder";

    MarketPopupBehaviour() = default;
    // The template's references; the tab manager, the sections and the state are the instance's own.
    MarketPopupBehaviour(const MarketPopupBehaviour& other);

    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibTabButton> _tabButtonTemplate;
    Engine::Ref<Engine::Transform> _tabParent;
    Engine::Ref<Quarrowe::Common::UxLibrary::BaseUXLibLayout> _tabLayout;
    Engine::Ref<Engine::ScrollRect> _scrollRect;
    Engine::Ref<Engine::Transform> _content;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> _stripLayout;
    Engine::Ref<ShopCategoryBehaviour> _marketSectionTemplate;
    Engine::Ref<SpecialOfferShopCategoryBehaviour> _specialOfferSectionTemplate;
    Engine::Ref<SurveyShopCategoryBehaviour> _surveySectionTemplate;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override {
        return std::string(::Game::Presentation::Popups::MarketPopupParameters::PopupId);
    }
    bool IsSeparatedMarket() const override;
    void ChangeCategory(const MarketCategoryId& marketCategoryId) override;

    const MarketCategoryId& SelectedCategory() const noexcept { return _selectedCategory; }
    const std::vector<Engine::Ref<BaseShopCategory>>& Sections() const noexcept { return _sections; }
    // The tab ids in the order registered.
    std::vector<MarketCategoryId> TabIds() const;
    Quarrowe::Common::UxLibrary::UXLibTabButton* Tab(const MarketCategoryId& id) const;
    bool IsAnimationPlaying() const noexcept { return _animationPlaying; }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "MarketPopupBehaviour"; }

protected:
    void Init() override;
    void OnOpen() override;
    void OnOpened() override;
    void OnReopened() override;
    void OnBackButtonPressed() override;
    void OnClosed() override;

private:
    void InitializeTabButtons();
    void RefreshItems(const MarketCategoryId& marketCategoryId, bool useAnimations, bool isInitPopup, bool isRefresh);
    void OnTabClicked(const MarketCategoryId& tabId, Quarrowe::Common::UxLibrary::UXLibTabButton& tabButton);
    bool IsTabEventShop(const MarketCategoryId& marketCategoryId, Game::Model::Identifiers::EventRunId& eventRunId) const;
    void OnMarketRefreshed(const Game::Model::Market::MarketModelEvents::MarketRefreshedEvent& evt);
    void OnMarketRemoved(const Game::Model::Market::MarketModelEvents::MarketRemovedEvent& evt);
    void RefreshIfMarketIsShown(const Game::Model::Identifiers::MarketReferenceId& reference);
    void RemoveShopCategory(BaseShopCategory& section);
    void SetUniversalPanel();
    void OnScrollChanged(Engine::Vector2 position);
    void ClearSections();
    void SetScrolling(bool enabled);
    void Subscribe();
    void Unsubscribe();

    using TabsManager = Quarrowe::Common::UxLibrary::UXLibTabButtonsManager<MarketCategoryId>;
    std::unique_ptr<TabsManager> _tabManager;
    std::vector<MarketCategoryId> _tabIds;
    MarketCategoryId _selectedCategory;
    MarketCategoryId _overrideCategory;
    std::vector<Engine::Ref<BaseShopCategory>> _sections;
    bool _animationPlaying = false;
    float _lastRecalculationPosition = std::numeric_limits<float>::infinity();
    bool _listeningToScroll = false;
    bool _subscribed = false;
};

} // namespace Game::Presentation::UI::Popups
