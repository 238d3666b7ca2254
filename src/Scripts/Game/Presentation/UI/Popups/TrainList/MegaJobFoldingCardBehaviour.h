/*
 * The train list popup clones a card from its template, hands it a mega-job record and three
 * callbacks through Init, and from then on calls Refresh from its one-second update and on tab
 * clicks. Control flows back through the callbacks: the finished one lets the popup queue the card
 * for removal, and the two folding ones let it switch scrolling and hide or show the sibling
 * cards. The popup also reads the record back from the card to count its locomotive slots.
 */
#pragma once
// The card of one running mega job in the train list's mega-jobs tab: time left, the phase of the
// trip, a speed-up for fuel, the view of its train, and a folding button that expands the card over
// the list's target area to show one item per locomotive (the owner hides the other cards while it
// folds). The trip phase is recomputed on every UpdateState; the card keeps no timer.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Engine/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Animations/UXLibAnimations.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveSessionData.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobSessionData.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/TrainCardOperations.h"

namespace Definitions {
// Held through a shared_ptr below, which may name an incomplete type, so this declaration is
// enough and the definition's header stays out.
class LocomotiveMegaJobDefinition;
}

namespace Game::Presentation::SharedWidgets {
class EraBadgeBehaviour;
}

namespace Game::Presentation::UI::Popups {

// One locomotive of an expanded mega-job card.
class MegaJobFoldingCardItemBehaviour final
    : public Engine::Cloneable<MegaJobFoldingCardItemBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>> {
public:
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _mainStat;
    Engine::Ref<Engine::TextComponent> _trainName;
    Engine::Ref<Game::Presentation::SharedWidgets::EraBadgeBehaviour> _eraBadge;
    Engine::Ref<Engine::Image> _locomotiveImage;

    MegaJobFoldingCardItemBehaviour() = default;
    MegaJobFoldingCardItemBehaviour(const MegaJobFoldingCardItemBehaviour& other);

    void Init(const Game::Model::Locomotive::LocomotiveSessionData::LocomotiveData& locomotiveData);

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "MegaJobFoldingCardItemBehaviour"; }
};

class MegaJobFoldingCardBehaviour final
    : public Engine::Cloneable<MegaJobFoldingCardBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>>,
      public TrainStateNameFields {
public:
    using MegaJobRecord = std::shared_ptr<Game::Model::MegaJob::LocomotiveMegaJobData>;
    using MegaJobId = Game::Model::Identifiers::MegaJobIdentifiers::LocomotiveMegaJobId;
    using IndexCallback = std::function<void(int)>;

    static constexpr float MAX_EXPAND_CARD_WIDTH = 2000.0F;

    Engine::Ref<Engine::UIRect> _mainHolder;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _timer;
    Engine::Ref<Engine::TextComponent> _megajobNameText;
    Engine::Ref<Engine::TextComponent> _onRouteText;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> _labelContentLayout;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _speedUpButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _viewButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _foldingButton;
    Engine::Ref<Engine::UIRect> _expandedCardParent;
    Engine::Ref<MegaJobFoldingCardItemBehaviour> _expandedTrainCardTemplate;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> _expandedCardsLayout;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _trainStateStateManager;
    Quarrowe::Common::UxLibrary::UXLibAnimations _animations;

    MegaJobFoldingCardBehaviour() = default;
    MegaJobFoldingCardBehaviour(const MegaJobFoldingCardBehaviour& other);

    // The popup compares the index given here with the one the folding callbacks report, to tell
    // the moving card from its siblings. The finished callback takes the mega job's id, which is
    // the key of the popup's card list; the popup only queues it, so the card still exists when
    // the call returns. Until Init has run, the record is null and the callbacks are empty.
    void Init(int cardIndex, MegaJobRecord megaJobData, std::function<void(const MegaJobId&)> finishedCallback,
              Engine::Ref<Engine::UIRect> megaJobCardExpandTarget, IndexCallback onStartExpand,
              IndexCallback onCompleteCollapse);
    // The popup passes true while a different tab is open, so that an expanded card does not stay
    // open behind it.
    void Refresh(bool collapseCard);
    void UpdateState();
    void RefreshSpeedUpButton();
    // The popup calls this on the siblings once a collapse is complete, and the Hide method on
    // them when an expansion starts. Opening the mega-jobs tab calls it on every live card, so it
    // also has to work on a card that was not hidden.
    void ShowWhenFoldingProcess();
    void HideWhenFoldingProcess();
    void OnSpeedUpClicked(bool isEnabled);
    void OnViewClicked(bool isEnabled);
    void OnFoldingClicked(bool isEnabled);

    int CardIndex() const noexcept { return _cardIndex; }
    bool IsIdle = false;
    bool IsSpedUp = false;
    // Null before Init, which is why the popup tests it before reading Slots. The reference is to
    // the card's own member; copy the pointer to keep the record longer than the card.
    const MegaJobRecord& MegaJobData() const noexcept { return _megaJobData; }
    const std::string& TrainState() const noexcept { return _trainState; }
    bool IsCardExpanded() const noexcept { return _isCardExpanded; }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "MegaJobFoldingCardBehaviour"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ChangeTrainState(const std::string& state);
    void OnExpandComplete(const Engine::UIGraph::GraphDataPtr& data);
    void OnCollapseComplete(const Engine::UIGraph::GraphDataPtr& data);

    int _cardIndex = 0;
    // Shared ownership: the record stays alive for the card even after the model has dropped it.
    MegaJobRecord _megaJobData;
    std::shared_ptr<const ::Definitions::LocomotiveMegaJobDefinition> _megaJobDefinition;
    std::function<void(const MegaJobId&)> _finishedCallback;
    IndexCallback _onStartExpand;
    IndexCallback _onCompleteCollapse;
    bool _isCardExpanded = false;
    bool _isFoldingAnimationInProgress = false;
    std::string _trainState;
};

} // namespace Game::Presentation::UI::Popups
