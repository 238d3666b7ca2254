#pragma once
// The action kinds that work on tutorial elements and on the pointers and overlays: show, hide,
// click, lock and unlock an element, pulse it, point at it with an arrow, play a drag hint
// between two elements, put the hand on it and frame it with the focus overlay.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/Tween/Ease.h"
#include "Scripts/Game/Presentation/Tutorial/Actions/TutorialAction.h"
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialHand.h"

namespace Engine {
class Button;
class SceneObject;
}

namespace Game::Presentation::Tutorial {

class TutorialArrow;

#define CORVALE_TUTORIAL_ACTION(Name)            \
    class Name final : public TutorialAction {   \
        CORVALE_TUTORIAL_KIND(Name)              \
                                                 \
    protected:                                   \
        void ParseParameters() override;         \
        void Execute() override;                 \
                                                 \
    private:

// Shows the element, or remembers the request for when it is created.
CORVALE_TUTORIAL_ACTION(ShowElementTutorialAction)
    std::string _element;
};

CORVALE_TUTORIAL_ACTION(HideElementTutorialAction)
    std::string _element;
};

// Every element of the name; nothing is remembered when none exists.
CORVALE_TUTORIAL_ACTION(ShowAllElementsTutorialAction)
    std::string _element;
};

CORVALE_TUTORIAL_ACTION(HideAllElementsTutorialAction)
    std::string _element;
};

// Runs the element's button click listeners as a tap would, interactable or not; the custom
// trigger follows in every case.
CORVALE_TUTORIAL_ACTION(ClickButtonTutorialAction)
    std::string _id;
    std::string _customTrigger;
};

CORVALE_TUTORIAL_ACTION(LockButtonTutorialAction)
    std::string _id;
    std::string _text;
    bool _force = false;
};

CORVALE_TUTORIAL_ACTION(UnLockButtonTutorialAction)
    std::string _id;
};

// What both highlight actions read from their row: the element's name, the pulse's scale
// coefficient, duration, loop count and ease, whether a click on the element ends it, the custom
// trigger and the style ("jump" for the local height, else the scale).
class HighlightTutorialActionBase : public TutorialAction {
protected:
    void ParseParameters() override;

    std::string _element;
    float _scaleCoef = 0.0F;
    float _duration = 0.0F;
    std::int32_t _loopCount = 0;
    Engine::Ease _ease = Engine::Ease::Linear;
    bool _endOnButtonClick = false;
    std::string _customTrigger;
    std::string _style;
};

#define CORVALE_TUTORIAL_HIGHLIGHT_ACTION(Name)            \
    class Name final : public HighlightTutorialActionBase { \
        CORVALE_TUTORIAL_KIND(Name)                         \
                                                            \
    protected:                                              \
        void Execute() override;                            \
                                                            \
    private:

// Pulses one element (its scale, or its local height with the style "jump"). The custom trigger
// is raised each time the pulse ends, is killed, or the element's button is clicked with
// end-on-click: it may come more than once.
CORVALE_TUTORIAL_HIGHLIGHT_ACTION(HighlightElementTutorialAction)
    void OnHighlightEnded();
    Engine::Vector3 _defaultScale{1.0F, 1.0F, 1.0F};
    Engine::Ref<Engine::Transform> _elementTransform;
    bool _resetY = false;
};

// Pulses every element of the name; the custom trigger comes once per run.
CORVALE_TUTORIAL_HIGHLIGHT_ACTION(HighlightAllElementsTutorialAction)
    void OnHighlightEnded();
    void ResetElements();
    std::vector<Engine::Vector3> _defaultScale;
    std::vector<Engine::Ref<Engine::Transform>> _elementTransforms;
    bool _resetY = false;
    bool _tweenCompleted = false;
};

// Ends the highlights of every element of the name (their tweens jump to the end).
CORVALE_TUTORIAL_ACTION(StopHighlightElementTutorialAction)
    std::string _element;
};

CORVALE_TUTORIAL_ACTION(ShowArrowTutorialAction)
public:
    enum class Type : int { WeakArrow = 0, ButtonArrow = 1, PermanentArrow = 2 };
    static constexpr std::string_view ArrowNameSuffix = "_Arrow";
    static constexpr std::string_view TutorialArrowTemplateId = "TutorialArrow";
    ~ShowArrowTutorialAction() override;
    void Dispose() override;

private:
    void PlaceArrow();
    void RemoveArrow();
    void OnPopupChanged(const std::string& popupName);
    void OnButtonClicked(const std::string& buttonName);
    void OnTargetButtonClicked();
    void Unsubscribe() noexcept;

    std::string _targetName;
    float _delay = 0.0F;
    Engine::Vector3 _offset;
    float _rotation = 0.0F;
    bool _targetingCanvas = true;
    std::string _templatePath;
    Engine::Ref<Engine::SceneObject> _arrow;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Transform> _targetTransform;
    Type _type = Type::WeakArrow;
    bool _popupSubscribed = false;
    bool _clickSubscribed = false;
};

CORVALE_TUTORIAL_ACTION(HideArrowTutorialAction)
    std::string _buttonName;
};

// The looping drag hint between two elements. There is one hint for the whole tutorial: every
// DragDrop replaces it and DragDropEnd ends it.
CORVALE_TUTORIAL_ACTION(DragDropTutorialAction)
public:
    static constexpr std::string_view TutorialArrowTemplateId = "HintHand";
    // Ends the current hint, if any, and cancels one still waiting for its delay.
    static void RemoveHint();

private:
    void CreateHint();

    std::string _elementName;
    std::string _targetName;
    float _duration = 0.0F;
    float _delay = 0.0F;
    Engine::Vector3 _offsetStart;
    Engine::Vector3 _offsetEnd;
};

CORVALE_TUTORIAL_ACTION(DragDropEndTutorialAction)
    std::string _customAction;
};

CORVALE_TUTORIAL_ACTION(TutorialHandTutorialAction)
    TutorialHandEvent _tutorialHandEvent;
    bool _disappearOnTap = false;
    bool _isMarker = false;
};

CORVALE_TUTORIAL_ACTION(TutorialHandDragTutorialAction)
    TutorialHandEvent _tutorialHandEvent;
    bool _disappearOnTap = false;
    bool _isMarker = false;
};

CORVALE_TUTORIAL_ACTION(ShowFocusOverlayTutorialAction)
    std::string _element;
    float _duration = 0.0F;
    float _alpha = 0.0F;
    std::string _customTrigger;
};

CORVALE_TUTORIAL_ACTION(HideFocusOverlayTutorialAction)
    float _duration = 0.0F;
    std::string _customTrigger;
};

#undef CORVALE_TUTORIAL_ACTION
#undef CORVALE_TUTORIAL_HIGHLIGHT_ACTION

} // namespace Game::Presentation::Tutorial
