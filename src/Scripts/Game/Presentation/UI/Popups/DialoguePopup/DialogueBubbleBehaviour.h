#pragma once
// A speech bubble of the dialogue popup: the speaker's name and the spoken text, typed out letter
// by letter. The popup's animation graph reveals the bubble ("OnShowBubble") and greys it out when
// a newer one comes ("OnChangeBubbleToInactive"); the bubble names itself to the graph through the
// variable "bubbleMainHolder".
#include <functional>
#include <string>

#include "Engine/Component.h"
#include "Engine/Math/Color.h"
#include "Engine/Ref.h"
#include "Engine/Routine.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UIGraph/GraphController.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibVerticalLayout.h"
#include "Scripts/Game/Presentation/UI/Popups/DialoguePopup/IBubbleBehaviour.h"

namespace Game::Presentation::UI::Popups {

class DialogueBubbleBehaviour final : public Engine::Cloneable<DialogueBubbleBehaviour, Engine::Behaviour>,
                                      public IBubbleBehaviour {
public:
    static constexpr float LetterDelayInSecs = 0.02F;
    static constexpr float FinishedDelayInSecs = 0.7F;
    static constexpr int HighlightSize = 36;

    DialogueBubbleBehaviour() = default;
    // A copy has the template's fields, no typewriter and no graph.
    DialogueBubbleBehaviour(const DialogueBubbleBehaviour& other)
        : Cloneable(other), IBubbleBehaviour(other), _mainHolder(other._mainHolder), _nameText(other._nameText),
          _bubbleText(other._bubbleText), _mainLayout(other._mainLayout), _nameLayout(other._nameLayout),
          _canvasGroup(other._canvasGroup) {}

    // Set on the template.
    Engine::Ref<Engine::UIRect> _mainHolder;
    Engine::Ref<Engine::TextComponent> _nameText;
    Engine::Ref<Engine::TextComponent> _bubbleText;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibVerticalLayout> _mainLayout;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> _nameLayout;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;

    // "#0085FF"; the text between "<highlight>" and "</highlight>" shows bold, at size 36, in it.
    static const Engine::Color& HighLightColor();

    void Init(bool isLeftBubble, const std::string& characterName, const std::string& bubbleText,
              Engine::UIGraph::GraphController* graphController);
    void ShowBubbleAnimation(bool isLeftBubble, Engine::UIGraph::GraphController* graphController);
    void SetActiveState() override;
    void SetInactiveState() override;
    void Hide() override;
    void TypeWriteText(const std::string& text, std::function<void()> onCompleteAction) override;
    // Shows the highlighted text at once; the completion action is dropped.
    void SetBubbleText(const std::string& text);
    bool StopTypeWriteText() override;

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_mainHolder);
        map(_nameText);
        map(_bubbleText);
        map(_mainLayout);
        map(_nameLayout);
        map(_canvasGroup);
    }
    std::string TypeName() const override { return "DialogueBubbleBehaviour"; }

private:
    static std::string Highlight(const std::string& text);

    Engine::RoutineHandle _routine;
    std::function<void()> _onCompleteAction;
    Engine::Ref<Engine::UIGraph::GraphController> _graphController;
};

} // namespace Game::Presentation::UI::Popups
