#pragma once
// The counting nodes of the kit's graphs. AnimateChangeNumberNode counts a component's number
// text towards "toValue", one segment per run (the graph's loop runs it once per step), starting
// from what the text shows; AnimateCollectNumberNode counts "amount" onto the text, one segment per
// arriving object. The last run of a count writes the exact final value, fires output 0 and ends
// the execution; the runs before it fire nothing. A count lasts from the first run after the
// previous count's last run to its own last run, whatever happens between: a graph stopped in the
// middle of a count leaves the node counting, and its next run goes on with the old count.
#include <optional>
#include <string>

#include "Engine/Ref.h"
#include "Engine/UIGraph/GraphNode.h"
#include "Quarrowe.Common.UxLibrary/Animations/Nodes/GraphNodeUtils.h"

namespace Quarrowe::Common::UxLibrary {

class UXLibBasicComponent;

struct AnimateChangeNumberNodeModel {
    NumberFormatType Format = NumberFormatType::Undefined;
};

struct AnimateCollectNumberNodeModel {
    NumberFormatType Format = NumberFormatType::Undefined;
};

// The state both counting nodes share.
class CountingNumberNode : public Engine::UIGraph::GraphNode {
public:
    bool IsInternalInitialize() const noexcept { return _isInternalInitialize; }

protected:
    bool Counting() const noexcept { return _isInternalInitialize; }
    // Initialises a run from the target's component and the parsed text; false (after reporting)
    // when the target lacks the component or its text is not a whole number.
    bool BeginRun(Engine::Transform* target, NumberFormatType format);
    // Steps 2 to 4 of a count.
    void Step(const Engine::UIGraph::GraphDataPtr& data);

    bool _isInternalInitialize = false;
    int _internalIndex = -1;
    int _countIterations = 0;
    int _currentNumberValue = 0;
    int _finalNumberValue = 0;
    int _segment = 0;
    bool _isLayout = false;
    std::string _toStringFormat;
    std::optional<System::NumberFormatInfo> _toStringNumberFormatInfo;
    Engine::Ref<UXLibBasicComponent> _uxLibComponent;
    NumberFormatType _format = NumberFormatType::Undefined;

private:
    void Write(int value);
};

class AnimateChangeNumberNode final
    : public Engine::UIGraph::ClonableNode<AnimateChangeNumberNode, CountingNumberNode> {
public:
    AnimateChangeNumberNodeModel Model;

protected:
    void Execute(Engine::Transform* target, const Engine::UIGraph::GraphDataPtr& data) override;
};

class AnimateCollectNumberNode final
    : public Engine::UIGraph::ClonableNode<AnimateCollectNumberNode, CountingNumberNode> {
public:
    AnimateCollectNumberNodeModel Model;

protected:
    void Execute(Engine::Transform* target, const Engine::UIGraph::GraphDataPtr& data) override;

private:
    int _amount = 0;
    int _countSpawnedObjects = 0;
};

// The value a progress bar or button shows after one more collected object; a leaf of the graph
// (it never fires and never ends the execution).
class AnimateCollectNode final : public Engine::UIGraph::ClonableNode<AnimateCollectNode> {
public:
    // The value shown after the arrival of object `index` of `count`, from `from` to `to`: the
    // first arrival absorbs the division's remainder.
    static int CollectValue(int from, int to, int index, int count) noexcept;

protected:
    void Execute(Engine::Transform* target, const Engine::UIGraph::GraphDataPtr& data) override;
};

} // namespace Quarrowe::Common::UxLibrary
