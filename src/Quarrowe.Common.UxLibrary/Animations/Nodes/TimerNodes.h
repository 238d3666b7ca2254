#pragma once
// The kit's graph nodes that work over time, on timers of their execution: a progress text
// counted "current/max", a time text counted up or down, a list of texts shown one a second, a
// text typed in or out, the flow fanned out over a list of transforms; and the node that shows or
// hides its target through the kit's visibility controller. A stopped graph kills the timers of
// its nodes: a killed timer neither changes a text nor fires.
#include <memory>
#include <string>

#include "Engine/UIGraph/GraphNode.h"
#include "System/Enum.h"
#include "System/TimeSpan.h"

namespace Engine {
class TextComponent;
}

namespace Quarrowe::Common::UxLibrary {

enum class TimeFormatType : int { Undefined = 0, HighestTwo = 1 };
SYSTEM_ENUM(TimeFormatType, Undefined, HighestTwo)

class ITimeFormatStrategy {
public:
    virtual ~ITimeFormatStrategy() = default;
    virtual std::string Format(System::TimeSpan timeSpan) const = 0;
};

// The time span's standard form, [-][d.]hh:mm:ss[.fffffff].
class DefaultFormatStrategy final : public ITimeFormatStrategy {
public:
    std::string Format(System::TimeSpan timeSpan) const override { return timeSpan.ToString(); }
};

// The two highest units among days, hours, minutes and seconds: "2d 5h", "1h 0m", "45s", "0s".
class HighestTwoFormatStrategy final : public ITimeFormatStrategy {
public:
    static constexpr const char* DAYS_FORMAT_LITERAL = "d";
    static constexpr const char* HOURS_FORMAT_LITERAL = "h";
    static constexpr const char* MINUTES_FORMAT_LITERAL = "m";
    static constexpr const char* SECONDS_FORMAT_LITERAL = "s";
    std::string Format(System::TimeSpan timeSpan) const override;
};

struct AnimateProgressNodeModel {
    float animSpeedModifier = 1.0F;
};

// "fromValue" to "toValue" of "maxValue": in steps of the kit's segment table every 0.02 s (times
// the modifier), or one unit at a time over "animTime" seconds when "isSetAnimTime" is set.
class AnimateProgressNode final : public Engine::UIGraph::ClonableNode<AnimateProgressNode> {
public:
    AnimateProgressNodeModel Model;

protected:
    void Execute(Engine::Transform* target, const Engine::UIGraph::GraphDataPtr& data) override;

private:
    std::string TextOf(int value, int max) const;
    bool _isPercentageValue = false;
    bool _isProgressLabel = false;
    std::string _progressLabel;
};

// The entries of "textSequence", one a second, each with output 0; output 1 after the last.
class AnimateTextSequenceNode final : public Engine::UIGraph::ClonableNode<AnimateTextSequenceNode> {
protected:
    void Execute(Engine::Transform* target, const Engine::UIGraph::GraphDataPtr& data) override;
};

struct AnimateTimeNodeModel {
    float speed = 0.1F;
    int divisor = 1;
    bool countdown = false;
    TimeFormatType formatType = TimeFormatType::Undefined;
};

// "deltaTimeSpan" (on top of "additionalTimeSpan") in `divisor` steps of `speed` seconds, counted
// up or down; output 0 at each step, output 1 at the end.
class AnimateTimeNode final : public Engine::UIGraph::ClonableNode<AnimateTimeNode> {
public:
    AnimateTimeNodeModel Model;

protected:
    void Execute(Engine::Transform* target, const Engine::UIGraph::GraphDataPtr& data) override;
};

struct AnimateTypingTextNodeModel {
    float characterTypingSpeed = 0.05F;
    bool inReverse = false;
};

// Reveals (or hides) the target text's characters one by one; output 0 per character, output 1
// once all are shown (or hidden).
class AnimateTypingTextNode final : public Engine::UIGraph::ClonableNode<AnimateTypingTextNode> {
public:
    AnimateTypingTextNodeModel Model;
    bool IsAnimationComplete() const noexcept { return *_isAnimationComplete; }

protected:
    void Execute(Engine::Transform* target, const Engine::UIGraph::GraphDataPtr& data) override;

private:
    // Shared with the node's timers of the current run.
    std::shared_ptr<bool> _isAnimationComplete = std::make_shared<bool>(false);
};

struct ConditionalSetActiveNodeModel {
    bool active = true;
};

// The graph's wish for the target's visibility: one vote (key "graph") of its visibility
// controller when it has one, else the object's own switch. Always output 0.
class ConditionalSetActiveNode final : public Engine::UIGraph::ClonableNode<ConditionalSetActiveNode> {
public:
    static constexpr const char* GraphKey = "graph";
    ConditionalSetActiveNodeModel Model;

protected:
    void Execute(Engine::Transform* target, const Engine::UIGraph::GraphDataPtr& data) override;
};

struct RetargetFromListNodeModel {
    std::string listName = "animListTransforms";
    float objectDelay = 0.0F;
    float finishDelay = 0.0F;
    bool inReverse = false;
    bool addIndexAttribute = false;
    std::string indexAttribute = "index";
};

// Output 0 once per live transform of the data's list (a copy of the data retargeted to it, every
// `objectDelay` seconds), then output 1 with the incoming data after `finishDelay` more.
class RetargetFromListNode final : public Engine::UIGraph::ClonableNode<RetargetFromListNode> {
public:
    RetargetFromListNodeModel Model;

protected:
    void Execute(Engine::Transform* target, const Engine::UIGraph::GraphDataPtr& data) override;
};

} // namespace Quarrowe::Common::UxLibrary
