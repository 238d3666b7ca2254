/*
 * Runs number counts and collect displays as graph nodes. The two counting nodes share one cycle:
 * a first run checks the input, reads the starting number from the target's text and fixes the
 * final value, run count and segment; that run and the later ones each take one step, until the
 * last writes the final value and ends the execution. Their state lives in the node between runs.
 * The collect node keeps no such state and works out its value afresh from the event data.
 */
#include "Quarrowe.Common.UxLibrary/Animations/Nodes/AnimateChangeNumberNode.h"

#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.UxLibrary/Animations/GraphDataExtensions.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/Extensions/NumberExtensions.h"
#include "Quarrowe.Common.UxLibrary/Layouts/BaseUXLibLayout.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "System/NumberFormat.h"

namespace Quarrowe::Common::UxLibrary {

namespace {

using Engine::UIGraph::GraphDataPtr;

// The runtime's integer arithmetic wraps.
int Add(int a, int b) noexcept { return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b)); }

template <class T>
T* ComponentOf(Engine::Transform* target) {
    return target != nullptr ? target->SceneObject()->GetComponent<T>() : nullptr;
}

// Call it after ContainsSpecificAttributes has found the name; that test covers presence, not
// type, so the value must have been stored as int.
int IntAttribute(const Engine::UIGraph::GraphData& data, const std::string& name) {
    return data.GetAttribute<int>(name);
}

} // namespace

// Both checks come before the first field is written, so a refused start leaves the node's fields
// as they were. The caller sets the final value, run count, segment and counting flag afterwards.
bool CountingNumberNode::BeginRun(Engine::Transform* target, NumberFormatType format) {
    UXLibBasicComponent* component = ComponentOf<UXLibBasicComponent>(target);
    if (component == nullptr) {
        ReportException("Target doesn't contain UXLibBasicComponent");
        return false;
    }
    Engine::TextComponent* text = component->Text.Get();
    std::int32_t current = 0;
    if (text == nullptr || !System::Int32::TryParse(NumberExtensions::GetNumberAsStringFromText(*text, format), current)) {
        Log::Error("Not a valid int value in target text");
        return false;
    }
    _uxLibComponent = Engine::Ref<UXLibBasicComponent>(component);
    _currentNumberValue = current;
    // Step increments before it compares, so -1 makes the first run index 0.
    _internalIndex = -1;
    _isLayout = component->Layout.Get() != nullptr;
    NumberFormatSettings settings = GraphNodeUtils::GetFormatSettings(format);
    _toStringFormat = std::move(settings.FormatText);
    _toStringNumberFormatInfo = std::move(settings.NumberFormat);
    _format = format;
    return true;
}

// Resolves the component again for each number; if it or its text is gone, nothing is written but
// the count carries on.
void CountingNumberNode::Write(int value) {
    UXLibBasicComponent* component = _uxLibComponent.Get();
    Engine::TextComponent* text = component != nullptr ? component->Text.Get() : nullptr;
    if (text == nullptr) return;
    NumberExtensions::SetFormattedNumber(*text, value, _format, _toStringFormat,
                                         _toStringNumberFormatInfo ? &*_toStringNumberFormatInfo : nullptr);
}

// From text 100 to 350 with 5 iterations of 50, the runs write 150, 200, 250, 300 and then 350.
void CountingNumberNode::Step(const GraphDataPtr& data) {
    ++_internalIndex;
    // With >=, a count of 1, 0 or less finishes in its first run.
    if (_internalIndex >= _countIterations - 1) {
        Write(_finalNumberValue);
        // Cleared before Fire, because the output may lead back to this node, which must then
        // begin a new count, not step the old one.
        _isInternalInitialize = false;
        // The execution that ends is this run's, even when the output starts another.
        const std::shared_ptr<Engine::UIGraph::Execution> execution = CurrentExecution();
        Fire(0, data);
        if (execution) execution->End();
        return;
    }
    _currentNumberValue = Add(_currentNumberValue, _segment);
    Write(_currentNumberValue);
    if (_isLayout) {
        UXLibBasicComponent* component = _uxLibComponent.Get();
        if (BaseUXLibLayout* layout = component != nullptr ? component->Layout.Get() : nullptr) layout->Align();
    }
}

void AnimateChangeNumberNode::Execute(Engine::Transform* target, const GraphDataPtr& data) {
    // Target and data are examined just at the start of a count; later runs write to the component
    // kept by BeginRun and only pass data on to the output.
    if (!Counting()) {
        if (ComponentOf<UXLibBasicComponent>(target) == nullptr) {
            ReportException("Target doesn't contain UXLibBasicComponent");
            return;
        }
        if (data == nullptr ||
            !GraphDataExtensions::ContainsSpecificAttributes(*data, {"toValue", "countIterations", "countSegments"})) {
            Log::Error("Flow data not contains specific attribute(s)");
            return;
        }
        if (!BeginRun(target, Model.Format)) return;
        _finalNumberValue = IntAttribute(*data, "toValue");
        _countIterations = IntAttribute(*data, "countIterations");
        _segment = IntAttribute(*data, "countSegments");
        // Set last, so a start that fails above is tried again in full on the next run.
        _isInternalInitialize = true;
    }
    Step(data);
}

void AnimateCollectNumberNode::Execute(Engine::Transform* target, const GraphDataPtr& data) {
    if (!Counting()) {
        if (ComponentOf<UXLibBasicComponent>(target) == nullptr) {
            ReportException("Target doesn't contain UXLibBasicComponent");
            return;
        }
        if (data == nullptr ||
            !GraphDataExtensions::ContainsSpecificAttributes(*data, {"amount", "countSpawnedObjects"})) {
            Log::Error("Flow data not contains specific attribute(s)");
            return;
        }
        if (!BeginRun(target, Model.Format)) return;
        _amount = IntAttribute(*data, "amount");
        _countSpawnedObjects = IntAttribute(*data, "countSpawnedObjects");
        // Needs the number BeginRun has just parsed. Text 40, amount 10 and 3 objects give segment
        // 3 and the texts 43, 46 and 50.
        _finalNumberValue = Add(_currentNumberValue, _amount);
        _countIterations = _countSpawnedObjects;
        // The smallest int over -1 overflows: that division reads as the negated amount.
        _segment = _countSpawnedObjects == 0 ? 0
                   : _countSpawnedObjects == -1 ? NumberExtensions::SetNegative(_amount)
                                                : _amount / _countSpawnedObjects;
        _isInternalInitialize = true;
    }
    Step(data);
}

int AnimateCollectNode::CollectValue(int from, int to, int index, int count) noexcept {
    const auto d = static_cast<std::int64_t>(to) - from;
    std::int64_t segment = 0;
    std::int64_t remainder = d;
    // A count of 0 can't divide: the whole difference stays as remainder, so index 0 shows the
    // target value at once.
    if (count != 0) {
        segment = d / count;
        remainder = d % count;
    }
    const std::int64_t value = index == 0 && remainder != 0 ? from + segment + remainder : from + segment * (index + 1LL);
    return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

void AnimateCollectNode::Execute(Engine::Transform* target, const GraphDataPtr& data) {
    if (data == nullptr || !GraphDataExtensions::ContainsSpecificAttributes(
                               *data, {"collectToValue", "collectFromValue", "collectMaxValue", "collectIndex",
                                       "countSpawnedObjects"})) {
        return;
    }
    const int from = IntAttribute(*data, "collectFromValue");
    const int to = IntAttribute(*data, "collectToValue");
    const int max = IntAttribute(*data, "collectMaxValue");
    const int count = IntAttribute(*data, "countSpawnedObjects");
    if (to == 0 && from >= 0) return;
    const int value = CollectValue(from, to, IntAttribute(*data, "collectIndex"), count);
    // A non-zero maximum selects the progress bar, zero the button's text; the target must carry
    // the matching component.
    if (max != 0) {
        UXLibProgressBar* bar = ComponentOf<UXLibProgressBar>(target);
        if (bar == nullptr) {
            ReportException("Target doesn't contain UXLibProgressBar component");
            return;
        }
        bar->SetProgress(value, max, true);
        return;
    }
    UXLibButton* button = ComponentOf<UXLibButton>(target);
    if (button == nullptr) {
        ReportException("Target doesn't contain UXLibButton component");
        return;
    }
    if (Engine::TextComponent* text = button->Text.Get()) text->SetText(System::ToString(value));
    // Aligned after SetText, so the layout works with the new text.
    if (BaseUXLibLayout* layout = button->Layout.Get()) layout->Align();
}

} // namespace Quarrowe::Common::UxLibrary
