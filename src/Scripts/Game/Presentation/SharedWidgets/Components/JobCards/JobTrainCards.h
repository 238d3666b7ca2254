#pragma once
// The locomotive cards of the dispatch screen's train step, narrowed to what the step hands them:
// a card keeps its locomotive, its advanced-wagon count and its callbacks; a tap runs the selection
// callback unless the card is already selected; the edit and send buttons run theirs. Selection is
// a flag and the select event's name. Their looks belong to the train cards.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveSessionData.h"

namespace Game::Presentation::SharedWidgets {

class BaseJobTrainCardBehaviour : public Engine::Cloneable<BaseJobTrainCardBehaviour> {
public:
    using LocomotiveData = Game::Model::Locomotive::LocomotiveSessionData::LocomotiveData;
    using SelectCallback = std::function<void(const Game::Model::Identifiers::LocomotiveReferenceId&,
                                              const LocomotiveData&, bool)>;
    using EditCallback = std::function<void(const LocomotiveData&, std::optional<std::int32_t>)>;
    using SendCallback = std::function<void(const Game::Model::Identifiers::LocomotiveReferenceId&)>;

    // Set on the template of an in-use card: the holder of its trip indicators.
    Engine::Ref<Engine::UIRect> InUseIndicatorsRT;

    struct Setup {
        LocomotiveData Locomotive;
        Game::Model::Identifiers::JobId JobId;
        Game::Model::Identifiers::WagonCategoryId WagonCategoryId;
        std::int32_t AdvancedWagonsCount = 0;
        // Whether a tap means the locomotive may be sent.
        bool IsAvailableToSend = false;
        SelectCallback OnSelected;
        EditCallback OnEditWagonsClicked;
        SendCallback OnSendClicked;
        std::int32_t DurabilityCost = 0;
    };

    void Init(Setup setup) {
        _setup = std::move(setup);
        ++_refreshes;
    }
    // The locomotive's values read again.
    void Refresh() { ++_refreshes; }
    void SetCapacityAmount(std::int32_t advancedWagonsCount) { _setup.AdvancedWagonsCount = advancedWagonsCount; }

    void OnCardClicked() {
        if (_selected || !_setup.OnSelected) return;
        _setup.OnSelected(_setup.Locomotive.Reference, _setup.Locomotive, _setup.IsAvailableToSend);
    }
    void OnEditWagonsClicked() const {
        if (_setup.OnEditWagonsClicked) _setup.OnEditWagonsClicked(_setup.Locomotive, _setup.AdvancedWagonsCount);
    }
    void OnSendClicked() const {
        if (_setup.OnSendClicked) _setup.OnSendClicked(_setup.Locomotive.Reference);
    }
    void Select(const std::string& eventName) {
        _selected = true;
        _selectEvent = eventName;
    }
    void Deselect() { _selected = false; }
    // The card plays no animation of its own here.
    bool IsAnimationPlaying() const noexcept { return _animationPlaying; }
    void SetAnimationPlaying(bool playing) noexcept { _animationPlaying = playing; }

    bool IsSelected() const noexcept { return _selected; }
    const std::string& SelectEvent() const noexcept { return _selectEvent; }
    int Refreshes() const noexcept { return _refreshes; }
    const Setup& Data() const noexcept { return _setup; }
    const Game::Model::Identifiers::LocomotiveReferenceId& LocomotiveReference() const noexcept {
        return _setup.Locomotive.Reference;
    }

    void RemapReferences(const Engine::ReferenceMap& map) override { map(InUseIndicatorsRT); }
    std::string TypeName() const override { return "BaseJobTrainCardBehaviour"; }

private:
    Setup _setup;
    bool _selected = false;
    bool _animationPlaying = false;
    std::string _selectEvent;
    int _refreshes = 0;
};

// The card offered at an event location for which the player has no locomotive.
class EventShopCardBehaviour final : public Engine::Cloneable<EventShopCardBehaviour> {
public:
    void Init(const Game::Model::Identifiers::EventRunId& eventRunId) { _eventRunId = eventRunId; }
    const Game::Model::Identifiers::EventRunId& EventRunId() const noexcept { return _eventRunId; }
    std::string TypeName() const override { return "EventShopCardBehaviour"; }

private:
    Game::Model::Identifiers::EventRunId _eventRunId;
};

} // namespace Game::Presentation::SharedWidgets
