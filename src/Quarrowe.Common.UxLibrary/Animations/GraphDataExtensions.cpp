/*
 * Writes the named attributes that graph nodes read back, and tests whether a set of names is
 * present. Names and value types form a contract by text: AnimateChangeNumberNode asks for
 * "toValue", "countIterations" and "countSegments" as int, so a renamed key or another type here
 * breaks the node without a compile error.
 */
#include "Quarrowe.Common.UxLibrary/Animations/GraphDataExtensions.h"

#include <cstdint>
#include <cstdlib>

#include "Engine/Ref.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Animations/AnimCommonData.h"

namespace Quarrowe::Common::UxLibrary {

bool GraphDataExtensions::ContainsSpecificAttributes(const Engine::UIGraph::GraphData& data,
                                                     const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (!data.HasAttribute(name)) return false;
    }
    return true;
}

void GraphDataExtensions::SetAttributesForNumberAnim(Engine::UIGraph::GraphData& data, int fromValue, int toValue) {
    const std::int64_t distance = std::llabs(static_cast<std::int64_t>(toValue) - fromValue);
    // The distance can reach 4,294,967,295, from the smallest int to the largest, so it is clamped
    // before the int-based table lookup.
    const int d = distance > INT32_MAX ? INT32_MAX : static_cast<int>(distance);
    const int segments = AnimCommonData::GetCountSegments(d);
    data.SetAttribute("fromValue", fromValue);
    data.SetAttribute("toValue", toValue);
    data.SetAttribute("onIterationDelay", AnimCommonData::DEFAULT_ITERATION_TIME);
    // Whole division drops the rest: 0 to 1234 has segment 100 and 12 iterations. The node still
    // ends on 1234, because its last run writes "toValue" itself instead of adding a segment.
    // Equal values give 0 iterations.
    data.SetAttribute("countIterations", d / segments);
    data.SetAttribute("countSegments", toValue < fromValue ? -segments : segments);
}

void GraphDataExtensions::SetAttributesProgressValues(Engine::UIGraph::GraphData& data, int fromValue, int toValue,
                                                      int maxValue) {
    data.SetAttribute("fromValue", fromValue);
    data.SetAttribute("toValue", toValue);
    data.SetAttribute("maxValue", maxValue);
}

void GraphDataExtensions::SetAttributesProgressIndicatorFillAmount(Engine::UIGraph::GraphData& data, float animTime,
                                                                   float animObjective) {
    data.SetAttribute("animTime", animTime);
    data.SetAttribute("animObjective", animObjective);
}

void GraphDataExtensions::SetAttributesTimeAnimation(Engine::UIGraph::GraphData& data, System::TimeSpan deltaTimeSpan,
                                                     System::TimeSpan additionalTimeSpan) {
    data.SetAttribute("deltaTimeSpan", deltaTimeSpan);
    data.SetAttribute("additionalTimeSpan", additionalTimeSpan);
}

void GraphDataExtensions::SetAttributesGroupEffects(Engine::UIGraph::GraphData& data, Engine::UIRect* groupHolder,
                                                    float delayCascade) {
    // Stored as an Engine::Ref handle, so a reader has to ask for that type, not for a raw
    // pointer.
    data.SetAttribute("groupHolder", Engine::Ref<Engine::UIRect>(groupHolder));
    data.SetAttribute("delayCascade", delayCascade);
}

} // namespace Quarrowe::Common::UxLibrary
