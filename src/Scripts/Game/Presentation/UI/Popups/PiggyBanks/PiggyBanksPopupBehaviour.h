/*
 * Declares the popup that holds the piggy bank pages and reacts to page events. The swipe base
 * works on the list that Pages() returns, and the overrides here turn show, shift and remove
 * events into animations on single pages. The list is built at run time in Init from
 * _piggyBankTemplate.
 */
#pragma once
// "piggy_banks": four pages side by side, one per piggy bank state, paged by horizontal swipes.
// The popup takes every swipe while it is open; only a swipe's end moves a page.
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Quarrowe.Common.UxLibrary/Animations/UXLibAnimations.h"
#include "Scripts/Game/Presentation/UI/Popup/SwipePagesPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/PiggyBanks/PiggyBankBehaviours.h"
#include "Scripts/Game/Presentation/UI/Popups/PiggyBanks/PiggyBanksPopupParameters.h"

namespace Game::Presentation::UI::Popups {

class PiggyBanksPopupBehaviour final
    : public Engine::Cloneable<PiggyBanksPopupBehaviour,
                               UI::Popup::SwipePagesPopupBehaviour<PiggyBanksPopupParameters, PiggyBankBehaviour>> {
    using Base = UI::Popup::SwipePagesPopupBehaviour<PiggyBanksPopupParameters, PiggyBankBehaviour>;

public:
    // Each index doubles as a state number, and PiggyBankBehaviour::Init knows 0 to 3; a fifth
    // page would keep the template's state.
    static constexpr int PageCount = 4;

    PiggyBanksPopupBehaviour() = default;
    // _piggyBanks is not copied: a clone starts with an empty list and builds its own pages in
    // Init.
    PiggyBanksPopupBehaviour(const PiggyBanksPopupBehaviour& other)
        : Cloneable(other), _piggyBankTemplate(other._piggyBankTemplate),
          _piggyBankAnimations(other._piggyBankAnimations) {}

    // Set on the template.
    Engine::Ref<PiggyBankBehaviour> _piggyBankTemplate;
    // Handed to each page, which keeps it only when its own template has a link.
    Quarrowe::Common::UxLibrary::UXLibAnimations _piggyBankAnimations;
    // The pages, in page order.
    std::vector<Engine::Ref<PiggyBankBehaviour>> _piggyBanks;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(PiggyBanksPopupParameters::PopupId); }

    void OnShowPages(int pageIndex) override;
    void OnCompleteShowPages(int pageIndex) override;
    void OnStartShiftPage(int pageIndex, int previousPageIndex) override;
    void OnCompleteShiftPage(int pageIndex, int previousPageIndex) override;
    void OnCompleteRemovePage(bool areAllPagesRemoved) override;

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_piggyBankTemplate);
        map(_piggyBankAnimations.GraphController);
        map(_piggyBanks);
    }
    std::string TypeName() const override { return "PiggyBanksPopupBehaviour"; }

protected:
    void Init() override;
    void OnOpened() override;
    void OnClosed() override;
    // Returns the live list by reference, so the base sees the pages as soon as Init adds them.
    const std::vector<Engine::Ref<PiggyBankBehaviour>>& Pages() const override { return _piggyBanks; }

private:
    void ShowPages();
};

} // namespace Game::Presentation::UI::Popups
