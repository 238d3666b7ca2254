/*
 * Holds the state shared by the UI graphs in one runtime module: answer table, queued answers,
 * recorded events, global bindings and object pools. An event without a handler comes from
 * GraphController::SendEvent into QueueAnswer; Step, driven by StepGraphAnswers, counts its delay
 * down and raises it on its controller. The stored generation must still match the controller's at
 * that moment. Without a runtime, reads such as Recorded and Count see an empty state, while
 * UnbindGlobal and Clear do nothing.
 */
#include "Engine/UIGraph/GraphSystem.h"

#include <cstdint>
#include <unordered_map>

#include "Engine/FrameDriver.h"
#include "Engine/Runtime.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"
#include "Engine/UIGraph/GraphController.h"
#include "Engine/UIGraph/GraphObjectPools.h"

namespace Engine::UIGraph {

namespace {

struct PendingAnswer {
    Ref<GraphController> controller;
    // The controller's generation at queueing time; a Stop since then makes the two differ and
    // voids the answer.
    std::uint32_t generation = 0;
    std::string eventName;
    GraphDataPtr data;
    float remaining = 0.0F;
    // Step leaves the answer alone until the pass counter is greater than this.
    std::uint64_t queuedInPass = 0;
};

struct State {
    std::unordered_map<std::string, std::string> answers;
    std::vector<PendingAnswer> pending;
    // Answers moved out of the pending list for the step in progress.
    std::vector<PendingAnswer> due;
    std::vector<RecordedGraphEvent> recorded;
    std::vector<Ref<GraphController>> bound;
    std::unordered_map<std::string, std::vector<Ref<SceneObject>>> pools;
    // The inactive object the parked objects wait under; made with the first one parked.
    Ref<Transform> parking;
    bool recording = false;
    // Counts Animation phases; an answer queued after pass n began is first looked at in pass n + 1.
    std::uint64_t pass = 0;
    // The frame of the latest step, by which QueueAnswer tells whether this frame's step has
    // already begun.
    std::int32_t steppedFrame = -1;

    static State& Get();

    // Works in two stages, first sorting out the due answers and then raising them. Raising inside
    // the first loop could grow the pending list and leave its element reference dangling.
    void Step() {
        ++pass;
        steppedFrame = Time::FrameCount();
        const float dt = Time::DeltaTime();
        due.clear();
        std::size_t kept = 0;
        for (std::size_t i = 0; i < pending.size(); ++i) {
            PendingAnswer& answer = pending[i];
            bool ready = false;
            // A delay of 0.5 with frames of 0.2 goes to 0.3, 0.1 and -0.1, so the answer is due at
            // the third step that looks at it. A zero delay is due at the first one, even when the
            // frame time is 0.
            if (answer.queuedInPass < pass) {
                answer.remaining -= dt;
                ready = answer.remaining <= 0.0F;
            }
            if (ready) {
                due.push_back(std::move(answer));
            } else {
                // Packs the waiting answers to the front in their order: if 0 and 2 of three stay,
                // 2 moves to slot 1 and the resize cuts the list to two. The test avoids moving an
                // element onto itself.
                if (kept != i) pending[kept] = std::move(answer);
                ++kept;
            }
        }
        pending.resize(kept);
        // Listeners may send again (new answers go to `pending`) or stop controllers.
        for (PendingAnswer& answer : due) {
            GraphController* controller = answer.controller.Get();
            // The generation is checked just before each raise, so a listener that stops a
            // controller also voids that controller's remaining answers in this step. The count is
            // lowered before the graph check, so a controller without a graph does not go on
            // counting as playing.
            if (controller == nullptr || !GraphSystem::TakeAnswer(*controller, answer.generation)) continue;
            if (!controller->HasGraph()) continue;
            controller->Raise(answer.eventName, answer.data);
        }
        due.clear();
    }
};

} // namespace

struct GraphSystemState : State {};

namespace {

// Defined after GraphSystemState because the conversion to its base needs the complete type.
State& State::Get() { return Runtime::Get().UIGraphs(); }

// What a read finds while no frame driver runs.
const State& EmptyState() {
    static const State empty;
    return empty;
}

const State& StateOrEmpty() noexcept {
    Runtime* runtime = Runtime::Current();
    return runtime != nullptr ? runtime->UIGraphs() : EmptyState();
}

} // namespace

void GraphSystem::SetDefaultAnswers(std::vector<std::pair<std::string, std::string>> answers) {
    State& state = State::Get();
    state.answers.clear();
    // An existing key is left alone by emplace, which is why the first of two equal names wins.
    for (auto& [name, answer] : answers) state.answers.emplace(std::move(name), std::move(answer));
}

const std::string* GraphSystem::DefaultAnswerFor(const std::string& eventName) {
    const State& state = State::Get();
    auto found = state.answers.find(eventName);
    // Points into the table, so it is good only until the table is replaced.
    return found == state.answers.end() ? nullptr : &found->second;
}

void GraphSystem::StartRecording() { State::Get().recording = true; }
void GraphSystem::StopRecording() { State::Get().recording = false; }
bool GraphSystem::IsRecording() noexcept { return StateOrEmpty().recording; }
const std::vector<RecordedGraphEvent>& GraphSystem::Recorded() noexcept { return StateOrEmpty().recorded; }
void GraphSystem::ClearRecorded() { State::Get().recorded.clear(); }

int GraphSystem::PendingAnswerCount() noexcept {
    int count = 0;
    for (const PendingAnswer& answer : StateOrEmpty().pending) {
        const GraphController* controller = answer.controller.Get();
        // Answers voided by a Stop stay in the list until a step drops them, so they are filtered
        // out here.
        if (controller != nullptr && IsCurrent(*controller, answer.generation)) ++count;
    }
    return count;
}

void GraphSystem::Record(RecordedGraphEvent::Kind kind, GraphController& controller, const std::string& eventName,
                         const GraphDataPtr& data) {
    State& state = State::Get();
    if (!state.recording) return;
    RecordedGraphEvent event;
    event.Direction = kind;
    event.Controller = Ref<GraphController>(&controller);
    event.ObjectName = controller.SceneObject() != nullptr ? controller.SceneObject()->Name() : std::string();
    event.EventName = eventName;
    event.HasData = data != nullptr;
    if (data) event.Data = *data;
    state.recorded.push_back(std::move(event));
}

void GraphSystem::BindGlobal(GraphController& controller) {
    if (IsBoundGlobal(controller)) return;
    State::Get().bound.emplace_back(&controller);
}

void GraphSystem::UnbindGlobal(GraphController& controller) {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) return;
    // Also clears out bindings whose controller is gone.
    std::erase_if(runtime->UIGraphs().bound,
                  [&](const Ref<GraphController>& ref) { return ref.Get() == nullptr || ref.Get() == &controller; });
}

bool GraphSystem::IsBoundGlobal(const GraphController& controller) noexcept {
    for (const Ref<GraphController>& ref : StateOrEmpty().bound) {
        if (ref.Get() == &controller) return true;
    }
    return false;
}

void GraphSystem::SendGlobalEvent(const std::string& eventName) { SendGlobalEvent(eventName, nullptr); }

void GraphSystem::SendGlobalEvent(const std::string& eventName, const GraphDataPtr& data) {
    State& state = State::Get();
    if (state.recording) {
        RecordedGraphEvent event;
        event.Direction = RecordedGraphEvent::Kind::Global;
        event.EventName = eventName;
        event.HasData = data != nullptr;
        if (data) event.Data = *data;
        state.recorded.push_back(std::move(event));
    }
    // A handler may bind or unbind controllers: walk a snapshot.
    const std::vector<Ref<GraphController>> bound = state.bound;
    for (const Ref<GraphController>& ref : bound) {
        // A controller unbound by an earlier handler of this send still hears the event, one bound
        // meanwhile waits for the next send, and one that is gone is skipped.
        if (GraphController* controller = ref.Get()) controller->ReceiveGlobal(eventName, data);
    }
}

SceneObject* GraphObjectPools::Take(const std::string& poolId, const Ref<Transform>& parent) {
    State& state = State::Get();
    auto found = state.pools.find(poolId);
    if (found == state.pools.end()) return nullptr;
    std::vector<Ref<SceneObject>>& stack = found->second;
    // The object parked last comes out first, and dead entries above it are discarded. With A
    // alive below a dead B, B is popped, A is returned and the stack is left empty.
    while (!stack.empty()) {
        SceneObject* object = stack.back().Get();
        stack.pop_back();
        if (object == nullptr) continue;
        object->Transform()->SetParent(parent, false);
        return object;
    }
    return nullptr;
}

void GraphObjectPools::Return(const std::string& poolId, SceneObject& object) {
    State& state = State::Get();
    // Also true when the earlier parking object is gone, in which case a new one is made.
    if (!state.parking) {
        SceneObject* parking = SceneObject::Create("[UIGraphObjectPool]");
        parking->SetActive(false);
        state.parking = Ref<Transform>(parking->Transform());
    }
    object.SetActive(false);
    object.Transform()->SetParent(state.parking, false);
    state.pools[poolId].emplace_back(&object);
}

int GraphObjectPools::Count(const std::string& poolId) noexcept {
    const State& state = StateOrEmpty();
    auto found = state.pools.find(poolId);
    return found == state.pools.end() ? 0 : static_cast<int>(found->second.size());
}

void GraphObjectPools::Clear() {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) return;
    State& state = runtime->UIGraphs();
    for (auto& [poolId, stack] : state.pools) {
        for (const Ref<SceneObject>& parked : stack) {
            // The parking object itself is kept and serves later returns.
            if (SceneObject* object = parked.Get()) Object::Destroy(object);
        }
    }
    state.pools.clear();
}

bool GraphSystem::TakeAnswer(GraphController& controller, std::uint32_t generation) {
    // On a mismatch Stop has already reset the count, so lowering it here would make it wrong.
    if (controller._generation != generation) return false;
    --controller._pendingAnswers;
    return true;
}

bool GraphSystem::IsCurrent(const GraphController& controller, std::uint32_t generation) noexcept {
    return controller._generation == generation;
}

void GraphSystem::QueueAnswer(GraphController& controller, const std::string& answer, const GraphDataPtr& data,
                              float delaySeconds) {
    State& state = State::Get();
    PendingAnswer pending;
    pending.controller = Ref<GraphController>(&controller);
    pending.generation = controller._generation;
    pending.eventName = answer;
    pending.data = data;
    pending.remaining = delaySeconds;
    // Queued before an Animation phase: that phase's. Queued inside one (from a tween, animator or
    // timeline callback before this module's step, or from a listener during it): the next frame's.
    const FrameDriver* driver = FrameDriver::Current();
    const bool inAnimation = driver != nullptr && driver->CurrentPhase() == static_cast<int>(FramePhase::Animation);
    // With the counter at 7, an answer queued outside the phase stores 7 and is looked at by the
    // next step, pass 8. Queued in the phase before this frame's step, it stores 8, so pass 8
    // skips it and pass 9 takes it. Queued during or after the step, the counter already reads 8,
    // and again pass 9 takes it.
    pending.queuedInPass = inAnimation && state.steppedFrame != Time::FrameCount() ? state.pass + 1 : state.pass;
    // Keeps IsPlaying true until TakeAnswer lowers the count or Stop resets it.
    ++controller._pendingAnswers;
    state.pending.push_back(std::move(pending));
}

} // namespace Engine::UIGraph

namespace Engine {

template <>
RuntimeModule<UIGraph::GraphSystemState> CreateRuntimeModule<UIGraph::GraphSystemState>() {
    // The deleter is made here, where the state is a complete type.
    return {new UIGraph::GraphSystemState, [](UIGraph::GraphSystemState* state) { delete state; }};
}

// QueueAnswer's pass arithmetic relies on this running once per frame, inside the Animation phase.
void StepGraphAnswers(UIGraph::GraphSystemState& graphs) { graphs.Step(); }

} // namespace Engine
