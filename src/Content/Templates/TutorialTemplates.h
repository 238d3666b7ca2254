#pragma once
// The tutorial's visual aids: the pointing hand's template, the arrow resources the arrow and drag
// hint steps load by path, and the tutorial canvas of the game scene with the focus overlay, the
// interaction blocker, the hand parent and the talking characters of both sides.
namespace Game::Presentation::Tutorial {
class TutorialBehaviour;
}

namespace Content::Templates {

inline constexpr const char* TutorialHandKey = "Tutorial/TutorialHand";
// Resource paths of the arrow templates (the steps' default and the drag hint).
inline constexpr const char* TutorialArrowPath = "TutorialArrow";
inline constexpr const char* HintHandPath = "HintHand";
// Above the popups, so that the hand and the character can point at a popup's buttons.
inline constexpr int TutorialCanvasSortingOrder = 60;

void RegisterTutorialTemplates();
// The tutorial behaviour's object and its canvas, with the behaviour's scene fields set.
Game::Presentation::Tutorial::TutorialBehaviour* AddTutorialBehaviour();

} // namespace Content::Templates
