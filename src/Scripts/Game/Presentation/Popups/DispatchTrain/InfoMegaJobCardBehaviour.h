#pragma once
// The train step's card of one running mega job: its name, the time left, the phase of its train,
// a speed-up for fuel and the collect of the rewards once the train is back. A tap unfolds the card
// sideways to one small card per locomotive (the train step keeps the row in place and scrolls it so
// that the whole card shows); a second tap folds it. The phase is redrawn every second from Init to
// DeInit.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Animations/UXLibAnimations.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobSessionData.h"
#include "Scripts/Game/Model/Player/PlayerEvents.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/JobCards/JobTrainCards.h"

namespace Definitions {
class LocomotiveMegaJobDefinition;
}

namespace Game::Presentation::SharedWidgets {
class EraBadgeBehaviour;
}

namespace Game::Presentation::Popups {

class IDispatchTrainPopup;

// One locomotive of an unfolded mega-job card: its picture, name, the load it carries for the job
// and its era or event badge.
class InfoMegaJobTrainCardBehaviour final
    : public Engine::Cloneable<InfoMegaJobTrainCardBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>> {
public:
    Engine::Ref<Engine::Image> _trainImage;
    Engine::Ref<Engine::TextComponent> _trainName;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _power;
    Engine::Ref<Game::Presentation::SharedWidgets::EraBadgeBehaviour> _eraBadge;
    Engine::Ref<Engine::Image> _eventImage;

    InfoMegaJobTrainCardBehaviour() = default;
    InfoMegaJobTrainCardBehaviour(const InfoMegaJobTrainCardBehaviour& other);

    // locomotiveReference: the reference text of a slot's locomotive.
    void Init(const std::string& locomotiveReference, const Game::Model::Identifiers::WagonCategoryId& wagonCategoryId,
              const Game::Model::Identifiers::JobId& jobId, IDispatchTrainPopup* dispatchTrainPopup);

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "InfoMegaJobTrainCardBehaviour"; }

protected:
    void OnDestroy() override;

private:
    void OnDebugTextsToggled(const Game::Model::Player::PlayerEvents::DebugTextsToggledEvent& evt);
    void RenderName();

    std::shared_ptr<const ::Definitions::LocomotiveDefinition> _locomotiveDefinition;
    bool _subscribed = false;
};

class InfoMegaJobCardBehaviour final
    : public Engine::Cloneable<InfoMegaJobCardBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>> {
public:
    using MegaJobRecord = std::shared_ptr<Game::Model::MegaJob::LocomotiveMegaJobData>;
    using CardCallback = std::function<void(InfoMegaJobCardBehaviour&)>;

    static constexpr const char* SelectCardEvent = "OnPlaySelectCard";
    static constexpr const char* DeselectCardEvent = "OnPlayDeselectCard";
    static constexpr const char* EnRouteKey = "GUI181";
    // The pause after which a card unfolds when another one folds first.
    static constexpr float FoldPause = 0.05F;

    // Set on the template.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _trainsCount;
    Engine::Ref<Engine::TextComponent> _jobName;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _timer;
    Engine::Ref<InfoMegaJobTrainCardBehaviour> _trainCardTemplate;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> _trainsParent;
    Engine::Ref<Engine::ScrollRect> _trainsScrollRect;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> _contentLayout;
    Engine::Ref<Engine::UIRect> _cardUIRect;
    Engine::Ref<Engine::UIRect> _trainCardsHolder;
    float _foldInWidth = 0.0F;
    float _cardDefaultWidth = 0.0F;
    float _padding = 0.0F;
    float _foldInTime = 0.3F;
    float _foldOutTime = 0.3F;
    Engine::Ref<Engine::Button> _cardButton;
    Engine::Ref<Engine::Button> _foldButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _speedUpButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _viewButton;
    Game::Presentation::SharedWidgets::JobTrainCardAnimBehaviour _animationBehaviour;
    Quarrowe::Common::UxLibrary::UXLibAnimations _jobCardsAnimation;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _trainStateManager;
    std::string _departingState = "Departing";
    std::string _priorityDepartingState = "PriorityDeparting";
    std::string _enRouteState = "EnRoute";
    std::string _priorityWaitingForRailState = "PriorityWaitingForRail";
    std::string _priorityArrivingState = "PriorityArriving";
    std::string _arrivedState = "Arrived";
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _foldStateManager;
    std::string _foldedState = "Folded";
    std::string _unfoldedState = "Unfolded";

    InfoMegaJobCardBehaviour() = default;
    // A copy takes the template's fields, not the state.
    InfoMegaJobCardBehaviour(const InfoMegaJobCardBehaviour& other);
    InfoMegaJobCardBehaviour& operator=(const InfoMegaJobCardBehaviour&) = delete;

    void Init(MegaJobRecord megaJobData, const Game::Model::Identifiers::WagonCategoryId& wagonCategoryId,
              const Game::Model::Identifiers::JobId& jobId, IDispatchTrainPopup* dispatchTrainPopup,
              Engine::Ref<Engine::UIRect> parentScrollUIRect, Engine::Ref<Engine::ScrollRect> scrollRect,
              Engine::Ref<Engine::UIRect> categoryUIRect, std::function<void()> onSelectAlignCallback,
              CardCallback setupCardsForAnimation, CardCallback onSelectCallback);
    void Select(bool lastWasMegaJob);
    void Deselect();
    void DeInit();
    // Redraws the time left, the price and the phase of the train.
    void UpdateState();

    bool IsAnimationPlaying() const { return _jobCardsAnimation.ArePlaying(); }
    bool IsFolding() const noexcept { return _isFolding; }
    bool IsSelected() const noexcept { return _isSelected; }
    const MegaJobRecord& MegaJobData() const noexcept { return _megaJobData; }
    const std::string& TrainState() const noexcept { return _trainState; }

    void OnSpeedUpClicked(bool isEnabled);
    void OnClaimClick(bool isEnabled);
    void OnFoldClick();

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "InfoMegaJobCardBehaviour"; }

protected:
    void OnDestroy() override;

private:
    void ChangeTrainState(const std::string& state);
    void Unfold();
    void FoldIn();
    // Tweens the width of a rect over the given time, linked to this card.
    void TweenWidth(Engine::UIRect* rect, float width, float seconds, std::function<void()> onComplete);

    std::shared_ptr<const ::Definitions::LocomotiveMegaJobDefinition> _megaJobDefinition;
    MegaJobRecord _megaJobData;
    std::function<void()> _onSelectAlignCallback;
    CardCallback _onSelectCallback;
    CardCallback _setupCardsForAnimation;
    Engine::Ref<Engine::UIRect> _parentScrollUIRect;
    Engine::Ref<Engine::UIRect> _categoryUIRect;
    Engine::Ref<Engine::ScrollRect> _scrollRect;
    Game::Model::Identifiers::WagonCategoryId _wagonCategoryId;
    Game::Model::Identifiers::JobId _jobId;
    IDispatchTrainPopup* _dispatchTrainPopup = nullptr;
    bool _isSelected = false;
    bool _isFolding = false;
    bool _scheduled = false;
    std::string _trainState;
};

} // namespace Game::Presentation::Popups
