#pragma once
// A game button that, after an accepted click, hides its content and shows a spinner until its
// strategy reports that the operation it watches has finished. The strategy is owned: disposed
// when replaced, by Clear and when the component is destroyed. The game defines no concrete
// strategy; a popup that needs one supplies it.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/ButtonBehaviour.h"
#include "Scripts/Game/Presentation/UI/NestedPanels/LoadingPanel/LoadingPanel.h"

namespace Game::Presentation::SharedWidgets {

class LoadingButtonBehaviour;

class LoadingButtonStrategy {
public:
    explicit LoadingButtonStrategy(PresentationContext* context) : Context(context) {}
    virtual ~LoadingButtonStrategy() = default;
    LoadingButtonStrategy(const LoadingButtonStrategy&) = delete;
    LoadingButtonStrategy& operator=(const LoadingButtonStrategy&) = delete;

    std::function<void()> OnLoadingFinished;
    PresentationContext* Context = nullptr;
    LoadingButtonBehaviour* Button = nullptr;

    // Stores both, then Enable.
    virtual void Init(LoadingButtonBehaviour* button, std::function<void()> onFinishLoading);
    // Start and stop watching the operation; nothing here.
    virtual void Enable() {}
    virtual void Disable() {}
    // Disable.
    virtual void Dispose() { Disable(); }

    void SetLoading(bool loading) {
        if (loading) {
            Enable();
        } else {
            Disable();
        }
    }
    // The "message_box" popup: "SYS016 (status)" over the status code's text (defaultLocaKey's for
    // a code without a definition), with one "GUI149" button.
    void ShowStatusMessage(int status, const std::string& defaultLocaKey) const;
};

class LoadingButtonBehaviour final : public Engine::Cloneable<LoadingButtonBehaviour, ButtonBehaviour> {
public:
    LoadingButtonBehaviour() = default;
    // A copy has no strategy and is not loading.
    LoadingButtonBehaviour(const LoadingButtonBehaviour& other)
        : Cloneable(other), _contentPanel(other._contentPanel), _loadingPanel(other._loadingPanel) {}

    // Set on the template.
    Engine::Ref<Engine::SceneObject> _contentPanel;
    Engine::Ref<UI::LoadingPanel> _loadingPanel;

    LoadingButtonBehaviour& Init(std::shared_ptr<LoadingButtonStrategy> strategy, std::string_view buttonStyle,
                                 Action enabledAction, Action disabledAction);
    LoadingButtonBehaviour& Init(std::shared_ptr<LoadingButtonStrategy> strategy, Action enabledAction,
                                 Action disabledAction);
    // Disposes the current strategy, keeps the new one (initialised when given), not loading.
    void Init(std::shared_ptr<LoadingButtonStrategy> strategy);
    using ButtonBehaviour::Init;
    LoadingButtonBehaviour& Init(Action enabledAction, Action disabledAction) override;
    void Clear() override;

    void StopLoading() { SetLoading(false); }
    void SetLoading(bool loading);
    bool IsLoading() const noexcept { return _isLoading; }
    LoadingButtonStrategy* Strategy() const noexcept { return _strategy.get(); }

    // Ignored while loading; starts loading when a strategy is set and the button is still
    // enabled after its action.
    void OnClick() override;

    void RemapReferences(const Engine::ReferenceMap& map) override {
        ButtonBehaviour::RemapReferences(map);
        map(_contentPanel);
        map(_loadingPanel);
    }
    std::string TypeName() const override { return "LoadingButtonBehaviour"; }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void DisposeStrategy();

    std::shared_ptr<LoadingButtonStrategy> _strategy;
    bool _isLoading = false;
};

} // namespace Game::Presentation::SharedWidgets
