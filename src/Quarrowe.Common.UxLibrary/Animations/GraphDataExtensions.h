#pragma once
// Presets that fill a graph event's attribute data. Attribute value types as the kit writes them:
// whole numbers as int, floats as float, UI rects and transforms as Engine::Ref handles, time spans
// as System::TimeSpan, texts as std::string.
#include <string>
#include <vector>

#include "Engine/UIGraph/GraphData.h"
#include "System/TimeSpan.h"

namespace Engine {
class UIRect;
}

namespace Quarrowe::Common::UxLibrary {

class GraphDataExtensions {
public:
    GraphDataExtensions() = delete;

    // Every name present, tested in order up to the first missing one; true for an empty list.
    static bool ContainsSpecificAttributes(const Engine::UIGraph::GraphData& data,
                                           const std::vector<std::string>& names);
    // "fromValue", "toValue", "onIterationDelay" (0.02), "countIterations" (d / segment) and
    // "countSegments" (negative when counting down).
    static void SetAttributesForNumberAnim(Engine::UIGraph::GraphData& data, int fromValue, int toValue);
    static void SetAttributesProgressValues(Engine::UIGraph::GraphData& data, int fromValue, int toValue, int maxValue);
    static void SetAttributesProgressIndicatorFillAmount(Engine::UIGraph::GraphData& data, float animTime,
                                                         float animObjective);
    static void SetAttributesTimeAnimation(Engine::UIGraph::GraphData& data, System::TimeSpan deltaTimeSpan,
                                           System::TimeSpan additionalTimeSpan);
    static void SetAttributesGroupEffects(Engine::UIGraph::GraphData& data, Engine::UIRect* groupHolder,
                                          float delayCascade = 0.0F);
};

} // namespace Quarrowe::Common::UxLibrary
