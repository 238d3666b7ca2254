/*
 * Declares two tappable crate markers and the parameter objects that feed them. The creator packs
 * its callbacks into a parameters object; Init stores it in the marker as a shared pointer, and
 * OnMarkerClicked later calls back through it. The marker keeps only the progress of the taps and
 * leaves the decision and the effect of a claim to those callbacks.
 */
#pragma once
// The markers over the crates of the trainyard's rail platforms. A plain crate's marker shows its
// reward and asks for three taps, each playing a stronger shake, before the fourth claims it (when
// the warehouse has room; else the warehouse-full text). The premium crate's marker claims on the
// first tap. Without a usable animation graph a shake is over at once.
#include <functional>
#include <memory>
#include <string>

#include "Engine/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Animations/UXLibAnimations.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Effects/UXLibRotationScaleEffect.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Model/CrateAd/CrateData.h"
#include "Scripts/Game/Model/Warehouse/WarehouseEvents.h"
#include "Scripts/Game/Presentation/UI/Markers/Base/MarkerBase.h"

namespace Game::Presentation::UI::Markers {

class CrateMarkerParameters : public MarkerBaseParameters {
public:
    CrateMarkerParameters(std::shared_ptr<Game::Model::CrateAd::CrateData> crateData, std::function<void()> onClickMarker,
                          std::function<bool()> canClaim, const Engine::Vector3& offset)
        : MarkerBaseParameters(offset.x, offset.y, offset.z), OnClickMarker(std::move(onClickMarker)),
          CanClaim(std::move(canClaim)), CrateData(std::move(crateData)) {}

    // Run once by the claiming tap, after CanClaim has agreed. It may be empty: the marker then
    // just finishes.
    std::function<void()> OnClickMarker;
    // Asked at each claiming tap and not at Init, so the answer reflects that moment. An empty
    // function counts as a refusal and brings up the warehouse-full text.
    std::function<bool()> CanClaim;
    // Read for the reward's picture, amount and storage state. If it is null or its reward has no
    // items, those widgets are left as they are.
    std::shared_ptr<Game::Model::CrateAd::CrateData> CrateData;
};

class CrateMarker final : public Engine::Cloneable<CrateMarker, MarkerBase<CrateMarkerParameters>> {
public:
    // The number of taps that only shake. PlayClickAnimation has one case for each counter up to
    // this value, so a higher maximum needs further cases; a counter without one plays nothing.
    static constexpr int ClickCounterMax = 3;
    // A usable animation graph has to raise this event at the end of an animation. Until it does,
    // the in-progress flag stays up and taps are ignored.
    static constexpr const char* CompleteAnimationEvent = "OnCompleteAnimation";
    static constexpr const char* WarehouseFullKey = "GUI457";

    Engine::Ref<Engine::Image> _materialImage;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _materialAmount;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibRotationScaleEffect> _shineEffect;
    // The marker doesn't use this rectangle itself, it only hands it out through CollectSource.
    Engine::Ref<Engine::UIRect> _collectSource;
    Quarrowe::Common::UxLibrary::UXLibAnimations _animations;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _materialStateManager;
    // Both names are passed as they are to the state manager, so they have to match the states set
    // up there.
    std::string _unloadMaterialPossibleState = "UnloadMaterialPossible";
    std::string _unloadMaterialImpossibleState = "UnloadMaterialImpossible";

    using MarkerBase<CrateMarkerParameters>::Init;
    void Init(const std::shared_ptr<CrateMarkerParameters>& data) override;
    void OnMarkerClicked() override;
    // The tap's reaction from code, as a tap would run it.
    void ManualClick() { OnMarkerClicked(); }
    Engine::UIRect* CollectSource() const { return _collectSource.Get(); }
    int ClickCounter() const noexcept { return _clickCounter; }
    bool IsAnimationInProgress() const noexcept { return _isAnimationInProgress; }
    bool IsFinished() const noexcept { return _isFinished; }

    // Each Ref member has to go through the map here, and a new one must be added. The animations
    // object holds references of its own and remaps them itself.
    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_materialImage);
        map(_materialAmount);
        map(_shineEffect);
        map(_collectSource);
        _animations.RemapReferences(map);
        map(_materialStateManager);
    }

protected:
    void OnDestroy() override;

private:
    void OnMaterialChanged(const Game::Model::Warehouse::WarehouseEvents::MaterialChangedEvent& evt);
    void OnCompleteAnimation(const Engine::UIGraph::GraphDataPtr& data);
    void RefreshClaimState();
    void PlayClickAnimation(int counter);
    void PlayAnimation(const std::string& eventName);

    // Runs from 0 to ClickCounterMax and returns to 0 only in Init.
    int _clickCounter = 0;
    bool _isAnimationInProgress = false;
    std::shared_ptr<CrateMarkerParameters> _initialData;
    bool _isFinished = false;
    // Covers the animation listener and the material event together. Init leaves it standing, as
    // the registrations outlast a change of data.
    bool _registered = false;
};

class CratePremiumMarkerParameters : public MarkerBaseParameters {
public:
    CratePremiumMarkerParameters(std::function<void()> onClickMarker, const Engine::Vector3& offset)
        : MarkerBaseParameters(offset.x, offset.y, offset.z), OnClickMarker(std::move(onClickMarker)) {}

    // Run by the first tap without a question beforehand, as there is no CanClaim here. May be
    // empty.
    std::function<void()> OnClickMarker;
};

class CratePremiumMarker final : public Engine::Cloneable<CratePremiumMarker, MarkerBase<CratePremiumMarkerParameters>> {
public:
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibRotationScaleEffect> _shineEffect;
    Engine::Ref<Engine::UIRect> _collectSource;

    using MarkerBase<CratePremiumMarkerParameters>::Init;
    void Init(const std::shared_ptr<CratePremiumMarkerParameters>& data) override;
    void OnMarkerClicked() override;
    void ManualClick() { OnMarkerClicked(); }
    Engine::UIRect* CollectSource() const { return _collectSource.Get(); }
    bool IsFinished() const noexcept { return _isFinished; }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_shineEffect);
        map(_collectSource);
    }

private:
    // Set by the first tap and cleared by Init; while it is set, further taps are ignored.
    bool _isFinished = false;
    std::shared_ptr<CratePremiumMarkerParameters> _initialData;
};

} // namespace Game::Presentation::UI::Markers
