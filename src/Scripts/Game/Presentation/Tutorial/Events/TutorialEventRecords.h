#pragma once
// The payload records of the tutorial's event channel, and the table of named condition values.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

#include "Engine/Math/Vector3.h"

namespace Game::Presentation::Tutorial {

class TutorialElement;

// Whole numbers, except "relative_fuel", a float.
using ConditionValue = std::variant<std::int32_t, float>;
using ConditionParameters = std::map<std::string, ConditionValue>;

// The element pointers are valid for the call that raises the record.
struct VisualElementCreatedEvent {
    Tutorial::TutorialElement* TutorialElement = nullptr;
};

struct VisualElementRenamedEvent {
    Tutorial::TutorialElement* TutorialElement = nullptr;
    std::string OldName;
    std::string NewName;
};

struct CameraMoveEvent {
    Engine::Vector3 Position;
    float Duration = 0.0F;
    std::function<void()> OnMoveCompletedCallback;
};

struct TalkingCharacterEvent {
    std::string CharacterGraphics;
    std::string CharacterName;
    std::string Text;
    bool IsLeftSide = false;
    std::string BubbleType;
    std::function<void()> ClickCallback;
};

struct TalkingCharacterEvent2 {
    std::string CharacterId;
    std::string TextLocaKey;
    std::string BubbleType;
    bool IsLeftSide = false;
    std::string BubbleYState;
    std::string BubbleXState;
    float CharacterOffset = 0.0F;
    bool BlocksActions = false;
    std::string CharacterAnim;
    bool KeepCharacterActive = false;
    std::function<void()> ClickCallback;
};

} // namespace Game::Presentation::Tutorial
