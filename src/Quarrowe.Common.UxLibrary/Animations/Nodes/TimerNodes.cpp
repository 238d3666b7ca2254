/*
 * Implements graph nodes that plan their whole run up front: Execute reads the attributes and
 * model, then queues one timer per step plus a last one that writes the final state, fires an
 * output and ends the execution. Timer callbacks hold the text through a Ref and look it up again
 * when they fire, so a text destroyed meanwhile is skipped while the flow carries on. Values that
 * a callback needs are mostly captured when it is queued, so later model changes do not alter a
 * run under way. The visibility node, and the list node when it has no delays, finish inside
 * Execute.
 */
#include "Quarrowe.Common.UxLibrary/Animations/Nodes/TimerNodes.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.UxLibrary/Animations/AnimCommonData.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibObjectVisibilityController.h"
#include "Quarrowe.Common.UxLibrary/Format/UXLibFormatSettings.h"
#include "System/NumberFormat.h"
#include "System/String.h"

namespace Quarrowe::Common::UxLibrary {

namespace {

using Engine::UIGraph::GraphData;
using Engine::UIGraph::GraphDataPtr;

// Null both for a missing target and for a target without a text; callers report the two cases
// alike.
Engine::TextComponent* TextOfTarget(Engine::Transform* target) {
    return target != nullptr ? target->SceneObject()->GetComponent<Engine::TextComponent>() : nullptr;
}

template <class T>
T AttributeOr(const GraphData& data, const std::string& name, T fallback) {
    T value{};
    return data.TryGetAttribute(name, value) ? value : fallback;
}

} // namespace

// Starts at the first unit that is not zero and adds the next lower one even when that is zero: 1
// day and 30 minutes gives "1d 0h", and the minutes are dropped.
std::string HighestTwoFormatStrategy::Format(System::TimeSpan span) const {
    const auto unit = [](int value, const char* letter) { return std::to_string(value) + letter; };
    if (span.Days() != 0) return unit(span.Days(), DAYS_FORMAT_LITERAL) + " " + unit(span.Hours(), HOURS_FORMAT_LITERAL);
    if (span.Hours() != 0)
        return unit(span.Hours(), HOURS_FORMAT_LITERAL) + " " + unit(span.Minutes(), MINUTES_FORMAT_LITERAL);
    if (span.Minutes() != 0)
        return unit(span.Minutes(), MINUTES_FORMAT_LITERAL) + " " + unit(span.Seconds(), SECONDS_FORMAT_LITERAL);
    return unit(span.Seconds(), SECONDS_FORMAT_LITERAL);
}

// Percentages are value / max without decimals, so 50 of 200 reads as 25 percent. Plain counts use
// the project number format when there is no label, but raw integers when there is one, as in
// "Level 3/10" for the label "Level".
std::string AnimateProgressNode::TextOf(int value, int max) const {
    if (_isPercentageValue) {
        const std::string percent = System::ToString(static_cast<float>(value) / static_cast<float>(max), "P0");
        return _isProgressLabel ? _progressLabel + " " + percent : percent;
    }
    if (!_isProgressLabel) return UXLibFormatSettings::ToProjectFormat(value) + "/" + UXLibFormatSettings::ToProjectFormat(max);
    return System::String::Format("{0} {1}/{2}", _progressLabel, value, max);
}

void AnimateProgressNode::Execute(Engine::Transform* target, const GraphDataPtr& data) {
    Engine::TextComponent* text = TextOfTarget(target);
    if (text == nullptr) {
        ReportException("Target doesn't contain Text component");
        return;
    }
    if (!data || !data->HasAttribute("fromValue") || !data->HasAttribute("toValue") || !data->HasAttribute("maxValue")) return;
    const int from = data->GetAttribute<int>("fromValue");
    const int to = data->GetAttribute<int>("toValue");
    const int max = data->GetAttribute<int>("maxValue");
    // Read as absent when not written (the progress bar always writes them).
    _isPercentageValue = AttributeOr(*data, "isPercentageValue", false);
    _isProgressLabel = AttributeOr(*data, "isProgressLabel", false);
    _progressLabel = _isProgressLabel ? AttributeOr(*data, "progressLabel", std::string()) : std::string();
    const int distance = std::abs(to - from);
    const int direction = to >= from ? 1 : -1;
    const Engine::Ref<Engine::TextComponent> shown(text);
    // TextOf reads the label and percentage fields when a timer fires, not when it is queued, so
    // those fields must be set before the first show. Only max is fixed in the capture.
    const auto show = [this, shown, max](int value) {
        if (auto* live = shown.Get()) live->SetText(TextOf(value, max));
    };
    // Writes the exact end value whatever the steps before it reached, then fires and ends.
    const auto finish = [this, show, to, data] {
        show(to);
        Fire(0, data);
        EndExecution();
    };
    show(from);
    const bool timed = data->HasAttribute("isSetAnimTime") && data->HasAttribute("animTime") &&
                       data->GetAttribute<bool>("isSetAnimTime");
    if (timed) {
        const float total = data->GetAttribute<float>("animTime");
        // With a distance of 4 over 2 seconds the steps come at 0, 0.5, 1 and 1.5 seconds and the
        // end value at 2. A distance of 0 skips the loop, and with it the division, leaving just
        // the final timer.
        for (int i = 0; i < distance; ++i) {
            StartTimer(total / static_cast<float>(distance) * static_cast<float>(i),
                       [show, from, i, direction] { show(from + direction * i); });
        }
        StartTimer(total, finish);
        return;
    }
    const int segment = AnimCommonData::GetCountSegments(distance);
    const float modifier = Model.animSpeedModifier;
    // Integer division drops the remainder, which the final timer makes up: a distance of 25 with
    // a segment of 10 gives 2 steps, showing from and from + 10, and then jumps to the end value.
    // A segment of 0 gives no steps, so the end value is queued with no delay.
    const int steps = segment != 0 ? distance / segment : 0;
    for (int i = 0; i < steps; ++i) {
        StartTimer(modifier * static_cast<float>(i) * AnimCommonData::DEFAULT_ITERATION_TIME,
                   [show, from, i, segment, direction] { show(from + direction * i * segment); });
    }
    StartTimer(static_cast<float>(steps) * AnimCommonData::DEFAULT_ITERATION_TIME * modifier, finish);
}

void AnimateTextSequenceNode::Execute(Engine::Transform* target, const GraphDataPtr& data) {
    Engine::TextComponent* text = TextOfTarget(target);
    if (text == nullptr) {
        ReportException("Target doesn't contain Text component");
        return;
    }
    std::vector<std::string> sequence;
    if (!data || !data->TryGetAttribute("textSequence", sequence)) return;
    // Nothing to show counts as finished; this also keeps sequence.back() below from being called
    // on an empty vector.
    if (sequence.empty()) {
        Fire(1, data);
        EndExecution();
        return;
    }
    const Engine::Ref<Engine::TextComponent> shown(text);
    const std::size_t count = sequence.size();
    for (std::size_t i = 0; i < count; ++i) {
        StartTimer(static_cast<float>(i), [this, shown, entry = sequence[i], data] {
            if (auto* live = shown.Get()) live->SetText(entry);
            // Each entry sends its own copy, so attributes written downstream do not carry over
            // into the data of later entries.
            Fire(0, data->Copy());
        });
    }
    // Fires one second after the last entry appeared, giving that entry its full second: three
    // entries show at 0, 1 and 2 seconds, and output 1 follows at 3.
    StartTimer(static_cast<float>(count), [this, shown, last = sequence.back(), data] {
        if (auto* live = shown.Get()) live->SetText(last);
        Fire(1, data);
        EndExecution();
    });
}

void AnimateTimeNode::Execute(Engine::Transform* target, const GraphDataPtr& data) {
    Engine::TextComponent* text = TextOfTarget(target);
    if (text == nullptr) {
        ReportException("Target doesn't contain Text component");
        return;
    }
    if (!data || !data->HasAttribute("deltaTimeSpan")) return;
    const System::TimeSpan additional = AttributeOr(*data, "additionalTimeSpan", System::TimeSpan::Zero);
    std::shared_ptr<const ITimeFormatStrategy> strategy;
    if (Model.formatType == TimeFormatType::HighestTwo) {
        strategy = std::make_shared<HighestTwoFormatStrategy>();
    } else {
        strategy = std::make_shared<DefaultFormatStrategy>();
    }
    const System::TimeSpan delta = data->GetAttribute<System::TimeSpan>("deltaTimeSpan");
    const float speed = Model.speed;
    const int divisor = Model.divisor;
    // Must come before the step is computed, which divides by this value. The run ends through
    // output 1 with the text untouched.
    if (divisor == 0) {
        Fire(1, data);
        EndExecution();
        return;
    }
    bool labelled = false;
    std::string label;
    // The label needs both attributes; with just one of them the time is shown bare.
    if (data->HasAttribute("isTimeLabel") && data->HasAttribute("timeLabel")) {
        labelled = data->GetAttribute<bool>("isTimeLabel");
        label = data->GetAttribute<std::string>("timeLabel");
    }
    const bool countdown = Model.countdown;
    // The step is rounded to a whole tick, so the steps need not add up to delta. The last value
    // is therefore taken from delta itself: 10 ticks in 3 parts give steps of 3, counting up 0, 3,
    // 6 and then 10.
    const auto step = System::TimeSpan::FromTicks(
        static_cast<std::int64_t>(std::llround(static_cast<double>(delta.Ticks()) / static_cast<double>(divisor))));
    const Engine::Ref<Engine::TextComponent> shown(text);
    const auto show = [shown, strategy, labelled, label](System::TimeSpan value) {
        if (auto* live = shown.Get()) live->SetText(labelled ? label + " " + strategy->Format(value) : strategy->Format(value));
    };
    for (int i = 0; i < divisor; ++i) {
        const System::TimeSpan offset = System::TimeSpan::FromTicks(step.Ticks() * i);
        // Counting down 10 seconds in 2 parts on top of 5 shows 15, 10 and finally 5; counting up
        // shows 5, 10 and 15.
        const System::TimeSpan value = countdown ? (delta - offset) + additional : additional + offset;
        StartTimer(speed * static_cast<float>(i), [this, show, value, data] {
            show(value);
            Fire(0, data);
        });
    }
    const System::TimeSpan last = countdown ? additional : additional + delta;
    StartTimer(speed * static_cast<float>(divisor), [this, show, last, data] {
        show(last);
        Fire(1, data);
        EndExecution();
    });
}

void AnimateTypingTextNode::Execute(Engine::Transform* target, const GraphDataPtr& data) {
    Engine::TextComponent* text = TextOfTarget(target);
    if (text == nullptr) {
        ReportException("Target doesn't contain Text component");
        return;
    }
    // A run of its own: the timers of an earlier run keep their flag.
    _isAnimationComplete = std::make_shared<bool>(false);
    // Counts UTF-16 units, so a character outside the basic plane takes two timer steps.
    const int length = System::String::Utf16Length(text->Text());
    if (length == 0) {
        Fire(1, data);
        EndExecution();
        return;
    }
    const float speed = Model.characterTypingSpeed;
    const bool reverse = Model.inReverse;
    const Engine::Ref<Engine::TextComponent> shown(text);
    // Timers hold the flag of their own run, because the member is replaced when Execute runs
    // again.
    const std::shared_ptr<bool> complete = _isAnimationComplete;
    for (int i = 0; i < length; ++i) {
        StartTimer(speed * static_cast<float>(i), [this, shown, complete, i, length, reverse, data] {
            if (*complete) return;
            // For three characters, typing in shows 0, 1 and 2 before the final timer shows all;
            // in reverse it shows 3, 2 and 1 before the final 0.
            if (auto* live = shown.Get()) live->SetMaxVisibleCharacters(reverse ? length - i : i);
            Fire(0, data->Copy());
        });
    }
    StartTimer(speed * static_cast<float>(length), [this, shown, complete, reverse, data] {
        *complete = true;
        // 99999 serves as "no limit" rather than the counted length.
        if (auto* live = shown.Get()) live->SetMaxVisibleCharacters(reverse ? 0 : 99999);
        Fire(1, data);
        EndExecution();
    });
}

void ConditionalSetActiveNode::Execute(Engine::Transform* target, const GraphDataPtr& data) {
    if (target != nullptr) {
        // The controller takes precedence: when there is one, the object's own active switch is
        // not touched here. A null target skips both, and the flow still goes on.
        if (auto* controller = target->SceneObject()->GetComponent<UXLibObjectVisibilityController>()) {
            controller->SetActive(Model.active, GraphKey, false);
        } else {
            target->SceneObject()->SetActive(Model.active);
        }
    }
    Fire(0, data);
    EndExecution();
}

void RetargetFromListNode::Execute(Engine::Transform*, const GraphDataPtr& data) {
    std::vector<Engine::Ref<Engine::Transform>> list;
    // An unnamed, absent or empty list goes straight to output 1, so the flow is not held up.
    if (Model.listName.empty() || !data || !data->TryGetAttribute(Model.listName, list) || list.empty()) {
        Fire(1, data);
        EndExecution();
        return;
    }
    const float delay = Model.objectDelay;
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The index counts the playing order, not the list position: in reverse, the last of three
        // entries gets index 0 and fires first.
        const Engine::Ref<Engine::Transform>& entry = Model.inReverse ? list[count - 1 - i] : list[i];
        // A missing entry keeps its slot: the later ones keep their times and indexes.
        if (entry.Get() == nullptr) continue;
        // Copied per entry, since the target and index written below would otherwise overwrite
        // those of entries still waiting on timers.
        GraphDataPtr copy = data->Copy();
        if (Model.addIndexAttribute) copy->SetAttribute(Model.indexAttribute, static_cast<int>(i));
        copy->SetAttribute(TargetAttribute, entry);
        if (delay == 0.0F) {
            Fire(0, copy);
        } else {
            StartTimer(delay * static_cast<float>(i), [this, copy] { Fire(0, copy); });
        }
    }
    // The finish waits one full slot past the last entry as well as finishDelay: three entries 0.5
    // seconds apart with a finishDelay of 1 fire at 0, 0.5 and 1, and output 1 follows at 2.5.
    // Without either delay everything fires within this call.
    if (delay != 0.0F || Model.finishDelay != 0.0F) {
        StartTimer(delay * static_cast<float>(count) + Model.finishDelay, [this, data] {
            Fire(1, data);
            EndExecution();
        });
        return;
    }
    Fire(1, data);
    EndExecution();
}

} // namespace Quarrowe::Common::UxLibrary
