#pragma once
// The UI halves of the main screens: panels shown when the screen loads.
#include <vector>

#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Scripts/Game/Presentation/Screens/ScreenBaseBehaviour.h"

namespace Game::Presentation::Screens {

class UIScreenBehaviour : public ScreenBaseBehaviour {
public:
    // Set by the scene.
    std::vector<Engine::Ref<Engine::SceneObject>> ScreenPanels;

    // At least one panel is active itself.
    bool IsActiveAny() const;
    virtual void SetScreenPanelsActive(bool value);

    void RemapReferences(const Engine::ReferenceMap& map) override { map(ScreenPanels); }

protected:
    UIScreenBehaviour() = default;
    UIScreenBehaviour(const UIScreenBehaviour&) = default;

    // Shows every panel, then waits as the base does.
    Engine::Routine LoadWithPanels(ScreenDetail initParams);
};

class StationUIScreenBehaviour final : public Engine::Cloneable<StationUIScreenBehaviour, UIScreenBehaviour> {
public:
    Engine::Routine Load(ScreenDetail initParams) override { return LoadWithPanels(std::move(initParams)); }
};

class RegionUIScreenBehaviour final : public Engine::Cloneable<RegionUIScreenBehaviour, UIScreenBehaviour> {
public:
    Engine::Routine Load(ScreenDetail initParams) override { return LoadWithPanels(std::move(initParams)); }
};

class HQUIScreenBehaviour final : public Engine::Cloneable<HQUIScreenBehaviour, UIScreenBehaviour> {};

// The developer tools' test screens: nothing of their own beside the screen's panels.
class TestDepotUIScreenBehaviour final : public Engine::Cloneable<TestDepotUIScreenBehaviour, UIScreenBehaviour> {
public:
    Engine::Routine Load(ScreenDetail initParams) override { return LoadWithPanels(std::move(initParams)); }
};

class TestTrainTrackUIScreenBehaviour final
    : public Engine::Cloneable<TestTrainTrackUIScreenBehaviour, UIScreenBehaviour> {
public:
    Engine::Routine Load(ScreenDetail initParams) override { return LoadWithPanels(std::move(initParams)); }
};

class DepotUIScreenBehaviour final : public Engine::Cloneable<DepotUIScreenBehaviour, UIScreenBehaviour> {
public:
    // Set by the scene; optional. A click on it navigates to the station, without a callback.
    Engine::Ref<Engine::Button> TEMP_GoToStation;

    // Shows every panel and connects the button (once, however often the screen loads), then waits
    // as the base does.
    Engine::Routine Load(ScreenDetail initParams) override;

    void RemapReferences(const Engine::ReferenceMap& map) override {
        UIScreenBehaviour::RemapReferences(map);
        map(TEMP_GoToStation);
    }

private:
    // NullReferenceException without a context or a screen navigator.
    void GoToStation();
};

} // namespace Game::Presentation::Screens
