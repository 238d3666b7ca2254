/*
 * Fills one bubble and leaves its reveal and greying out to the popup's animation graph. Init sets
 * name and text, starts the typewriter, keeps the graph and sends the show event; SetInactiveState
 * uses that kept graph later, so before Init it does nothing. The typing runs in
 * TypeTextExtensions, and _routine is the handle by which it is stopped or replaced. A missing
 * name, layout or canvas group is skipped, but a missing _bubbleText makes Init throw.
 */
#include "Scripts/Game/Presentation/UI/Popups/DialoguePopup/DialogueBubbleBehaviour.h"

#include <utility>

#include "Quarrowe.Common.Utils/ColorUtils.h"
#include "Quarrowe.Common.Utils/GraphAnimationExtensions.h"
#include "Scripts/CV2Application/Utils/StringExtensions.h"
#include "Scripts/Game/Presentation/UI/Popups/DialoguePopup/TypeTextExtensions.h"

namespace Game::Presentation::UI::Popups {

namespace {

using Quarrowe::Common::Utils::GraphAnimationExtensions;

} // namespace

const Engine::Color& DialogueBubbleBehaviour::HighLightColor() {
    // Parsed on the first call and kept, so typing a new text does not parse the hex string again.
    static const Engine::Color color = Quarrowe::Common::Utils::ColorUtils::FromHexStringOrWhite("#0085FF");
    return color;
}

std::string DialogueBubbleBehaviour::Highlight(const std::string& text) {
    return Quarrowe::CV2::Utils::StringExtensions::HighlightSizeAndColorInString(text, HighlightSize, HighLightColor(),
                                                                                  true);
}

void DialogueBubbleBehaviour::Init(bool isLeftBubble, const std::string& characterName, const std::string& bubbleText,
                                   Engine::UIGraph::GraphController* graphController) {
    if (auto* name = _nameText.Get()) name->SetText(characterName);
    if (auto* layout = _nameLayout.Get()) layout->Align();
    TypeWriteText(bubbleText, nullptr);
    // Align comes after the typewriter has started because the whole text is already set by then
    // and only its visible letter count grows.
    if (auto* layout = _mainLayout.Get()) layout->Align();
    SetActiveState();
    _graphController = graphController;
    ShowBubbleAnimation(isLeftBubble, graphController);
}

void DialogueBubbleBehaviour::ShowBubbleAnimation(bool isLeftBubble, Engine::UIGraph::GraphController* graphController) {
    if (graphController == nullptr) return;
    // Both variables go in before the event, so the graph finds this bubble's holder and side when
    // it handles it.
    GraphAnimationExtensions::SetVariable(graphController, "bubbleMainHolder", _mainHolder);
    GraphAnimationExtensions::SetVariable(graphController, "isLeftBubble", isLeftBubble);
    graphController->SendEvent("OnShowBubble");
}

void DialogueBubbleBehaviour::SetActiveState() {
    if (auto* group = _canvasGroup.Get()) group->SetAlpha(1.0F);
}

void DialogueBubbleBehaviour::SetInactiveState() {
    Engine::UIGraph::GraphController* graph = _graphController.Get();
    if (graph == nullptr) return;
    // The bubbles of a popup share one graph and one variable name, so the holder is set again to
    // make the event act on this bubble.
    GraphAnimationExtensions::SetVariable(graph, "bubbleMainHolder", _mainHolder);
    graph->SendEvent("OnChangeBubbleToInactive");
}

void DialogueBubbleBehaviour::Hide() {
    if (auto* holder = _mainHolder.Get()) holder->SceneObject()->SetActive(false);
}

void DialogueBubbleBehaviour::TypeWriteText(const std::string& text, std::function<void()> onCompleteAction) {
    _onCompleteAction = std::move(onCompleteAction);
    TypeTextExtensions::TypeWriteText(_bubbleText.Get(), Highlight(text), _routine, _onCompleteAction,
                                      LetterDelayInSecs, FinishedDelayInSecs);
}

void DialogueBubbleBehaviour::SetBubbleText(const std::string& text) {
    _onCompleteAction = nullptr;
    if (auto* bubble = _bubbleText.Get()) bubble->SetText(Highlight(text));
}

bool DialogueBubbleBehaviour::StopTypeWriteText() {
    return TypeTextExtensions::StopTypeWriteText(_bubbleText.Get(), _routine);
}

} // namespace Game::Presentation::UI::Popups
