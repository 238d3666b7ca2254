#pragma once
// "piggy_banks": four pages side by side, one per piggy bank state, paged by horizontal swipes.
// The popup takes every swipe while it is open; only a swipe's end moves a page.
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Quarrowe.Common.UxLibrary/Animations/UXLibAnimations.h"
#include "Quarrowe.Common.UxLibrary/Pages/UXLibPagesManager.h"
#include "Scripts/Game/Presentation/Managers/Gestures/InputGestureConsumers.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/PiggyBanks/PiggyBankBehaviours.h"
#include "Scripts/Game/Presentation/UI/Popups/PiggyBanks/PiggyBanksPopupParameters.h"

namespace Game::Presentation::UI::Popups {

class PiggyBanksPopupBehaviour final
    : public Engine::Cloneable<PiggyBanksPopupBehaviour, UI::Popup::CVPopup<PiggyBanksPopupParameters>>,
      public Managers::Gestures::ISwipeGestureConsumer {
    using Base = UI::Popup::CVPopup<PiggyBanksPopupParameters>;

public:
    static constexpr int PageCount = 4;

    PiggyBanksPopupBehaviour() = default;
    PiggyBanksPopupBehaviour(const PiggyBanksPopupBehaviour& other)
        : Cloneable(other), _pagesManager(other._pagesManager), _piggyBankTemplate(other._piggyBankTemplate),
          _piggyBankAnimations(other._piggyBankAnimations) {}

    // Set on the template.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibPagesManager> _pagesManager;
    Engine::Ref<PiggyBankBehaviour> _piggyBankTemplate;
    Quarrowe::Common::UxLibrary::UXLibAnimations _piggyBankAnimations;
    // The pages, in page order.
    std::vector<Engine::Ref<PiggyBankBehaviour>> _piggyBanks;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(PiggyBanksPopupParameters::PopupId); }

    bool OnSwipe(Managers::Gestures::InputGesturePhase phase, ::Utils::InputGestures::Gestures::SwipeGesture& gesture) override;

    void OnShowPages(int pageIndex);
    void OnCompleteShowPages(int pageIndex);
    void OnStartShiftPage(int pageIndex, int previousPageIndex);
    void OnCompleteShiftPage(int pageIndex, int previousPageIndex);
    void OnCompleteRemovePage(bool areAllPagesRemoved);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_pagesManager);
        map(_piggyBankTemplate);
        map(_piggyBankAnimations.GraphController);
        map(_piggyBanks);
    }
    std::string TypeName() const override { return "PiggyBanksPopupBehaviour"; }

protected:
    void Init() override;
    void OnOpened() override;
    void OnClosed() override;

private:
    void InitPageManager();
    void ShowPages();
    PiggyBankBehaviour* Page(int index) const;
    bool _subscribed = false;
};

} // namespace Game::Presentation::UI::Popups
