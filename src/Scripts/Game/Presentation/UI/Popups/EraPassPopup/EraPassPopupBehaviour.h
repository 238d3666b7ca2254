/*
 * Declares the popup's state in two halves. The public members are references and state names set
 * on the template, while the private ones belong to a single opening. The private half holds the
 * model pointer, the two reward rows, the milestones, the progress and the items built from them.
 * The override points Init, OnOpened, OnClosed and OnBackButtonPressed are protected, so they are
 * reached through the base class. Both era pass events and both ad events have a handler of their
 * own, and they are added and taken off as one group.
 */
#pragma once
// "era_pass": the current era's pass - the track of milestone items with a free and a premium
// reward each, how far the pass has got, the end card with the next era, and the way to the
// premium row's offer. Claims are sent by the items; the popup redraws from the pass's events.
// Close requests are refused while the year overlay plays.
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Quarrowe.Common.UxLibrary/Effects/BaseUXLibShineCanvas.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Model/EraPass/EraPassEvents.h"
#include "Scripts/Game/Model/EraPass/IEraPassModel.h"
#include "Scripts/Game/Model/VideoAd/VideoAdEvents.h"
#include "Scripts/Game/Presentation/Managers/AdTypes.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/DoubleRewardManager.h"
#include "Scripts/Game/Presentation/UI/Popups/EraPassPopup/EraPassMilestoneEndBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/EraPassPopup/EraPassMilestoneRewardItemBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/EraPassPopup/EraPassPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/EraPassPopup/EraPassYearAnimBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/PassTemplatePopup/PassPopupBaseBehaviour.h"

namespace Game::Presentation::UI::Popups {

// A new template field has to be carried by the copy constructor and, when it is a reference, by
// RemapReferences as well. Otherwise a clone would lose it or keep pointing into the template.
class EraPassPopupBehaviour final
    : public Engine::Cloneable<EraPassPopupBehaviour, PassPopupBaseBehaviour<EraPassPopupParameters>> {
    using Base = PassPopupBaseBehaviour<EraPassPopupParameters>;

public:
    static constexpr const char* NoEraText = "#EraPassPopupBehaviour: EraId is null#";
    static constexpr const char* MapPointMaterial = "map_point";
    static constexpr int PassActiveTextSize = 48;

    EraPassPopupBehaviour() = default;
    // The template's references and state names; the data of an opening is not copied.
    EraPassPopupBehaviour(const EraPassPopupBehaviour& other);

    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _passStateManager;
    // The two state names are plain strings, so a copy is enough for them and they need no
    // remapping.
    std::string _activeState;
    std::string _inactiveState;
    Engine::Ref<EraPassMilestoneEndBehaviour> _endMilestone;
    Engine::Ref<EraPassMilestoneRewardItemBehaviour> _milestoneItemTemplate;
    Engine::Ref<SharedWidgets::DoubleRewardManager> _doubleRewardManager;
    Engine::Ref<EraPassYearAnimBehaviour> _yearAnim;
    Engine::Ref<Quarrowe::Common::UxLibrary::BaseUXLibShineCanvas> _premiumPassShine;
    Engine::Ref<Quarrowe::Common::UxLibrary::BaseUXLibShineCanvas> _passInfoShine;

    std::uint32_t Priority() const override { return 100; }
    // The parameters hold the id as a string_view, which does not convert to std::string by
    // itself, hence the explicit construction.
    std::string PopupId() const override { return std::string(EraPassPopupParameters::PopupId); }

    // Hands out the member itself, not a copy. The list changes under the caller when the items
    // are rebuilt, so iterators into it must not be kept.
    const std::vector<Engine::Ref<EraPassMilestoneRewardItemBehaviour>>& MilestoneItems() const noexcept {
        return _milestoneItems;
    }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "EraPassPopupBehaviour"; }

protected:
    void Init() override;
    void OnOpened() override;
    void OnClosed() override;
    void OnBackButtonPressed() override;

private:
    void SetupData();
    void SetupRewards();
    void CreateRewardItems();
    void ClearRewardItems();
    void SetupCurrentMilestoneProgressBar();
    void SetupTotalMilestoneProgressBar();
    void SetupNextEraMilestone();
    void RefreshRewardStates();
    void OnPremiumPassBought();
    void OnOpenPassOfferPopupButtonClicked(bool isEnabled);
    void OnEraPassChanged(const Game::Model::EraPass::EraPassEvents::EraPassChangedEvent& evt);
    void OnEraPassBought(const Game::Model::EraPass::EraPassEvents::EraPassBoughtEvent& evt);
    void OnAdAvailable(const Managers::AdEvents::OnAdAvailable& evt);
    void OnVideoAdSeen(const Game::Model::VideoAd::VideoAdEvents::VideoAdSeen& evt);
    void RegisterEvents();
    void UnregisterEvents();
    bool IsPassActive() const;
    void StopShines();

    // Not owned and null until it is set. The const type lets the popup read the pass but not
    // change it.
    const Game::Model::EraPass::IEraPassModel* _eraPassModel = nullptr;
    Game::Model::Identifiers::EraId _eraId;
    Game::Model::EraPass::EraPassRowData _freeRow;
    Game::Model::EraPass::EraPassRowData _premiumRow;
    std::vector<std::int32_t> _milestones;
    std::int32_t _progress = 0;
    bool _isPremiumUnlocked = false;
    bool _isSetUp = false;
    // Held as Refs, so each entry has to be resolved with Get and checked before use.
    std::vector<Engine::Ref<EraPassMilestoneRewardItemBehaviour>> _milestoneItems;
};

} // namespace Game::Presentation::UI::Popups
