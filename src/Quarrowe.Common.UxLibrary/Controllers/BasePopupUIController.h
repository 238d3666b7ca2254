#pragma once
// A self-contained panel that opens and closes through its animation graph: hidden, opening
// (waiting for the graph's open completion), open, closing (waiting for the close completion),
// hidden. Without a controller or graph it opens and closes at once. Derived panels hook into
// each step.
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UIGraph/GraphController.h"
#include "Engine/UIGraph/GraphData.h"

namespace Quarrowe::Common::UxLibrary {

class BasePopupUIController : public Engine::Behaviour {
public:
    static constexpr const char* INITIALIZE = "OnInitializePopup";
    static constexpr const char* PLAY_OPEN_ANIM = "OnPlayPopupOpenAnim";
    static constexpr const char* COMPLETE_OPEN_ANIM = "OnCompletePopupOpenAnim";
    static constexpr const char* PLAY_CLOSE_ANIM = "OnPlayPopupCloseAnim";
    static constexpr const char* COMPLETE_CLOSE_ANIM = "OnCompletePopupCloseAnim";

    BasePopupUIController() = default;
    BasePopupUIController(const BasePopupUIController&) = default;

    Engine::Ref<Engine::UIRect> _mainHolder;
    std::vector<Engine::Ref<Engine::Button>> _closeButtons;
    Engine::Ref<Engine::UIGraph::GraphController> _graphController;

    void InitializeAndOpen();
    // Animated unless immediately is set or there is no graph.
    void Close(bool immediately);
    // Hides the main holder; no hook runs.
    void HideImmediately();
    bool AvailableAnimations() const noexcept { return _availableAnimations; }

    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    void Awake() override;
    virtual void Initialize() {}
    virtual void OnOpen() {}
    virtual void OnOpenComplete() {}
    virtual void OnClose() {}
    virtual void OnCloseComplete() {}
    virtual void InitializeGraph();

    void SendEventToGraph(const std::string& eventName, bool stopGraph);
    void SendEventToGraph(const std::string& eventName, const Engine::UIGraph::GraphDataPtr& data, bool stopGraph);

private:
    void CloseButtonClicked() { Close(false); }
    void OnCompleteOpenAnim(const Engine::UIGraph::GraphDataPtr& data);
    void OnCompleteCloseAnim(const Engine::UIGraph::GraphDataPtr& data);
    void SetMainHolderActive(bool active);

    bool _availableAnimations = false;
};

} // namespace Quarrowe::Common::UxLibrary
