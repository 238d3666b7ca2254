#include "Content/Templates/CollectSystem.h"

#include <memory>
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/Templates.h"
#include "Engine/Transform.h"
#include "Engine/Time.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UIGraph/GraphController.h"
#include "Engine/UIGraph/GraphNode.h"
#include "Engine/UIGraph/GraphObjectPools.h"
#include "Quarrowe.Common.UxLibrary/Animations/Nodes/AnimateChangeNumberNode.h"
#include "Quarrowe.Common.UxLibrary/Collect/UXLibCollectSystem.h"
#include "Quarrowe.Common.UxLibrary/Collect/UXLibCollectSystemConfig.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Scripts/Game/Presentation/Managers/CollectManager.h"

namespace Content::Templates {

namespace {

using Engine::UIGraph::Execution;
using Engine::UIGraph::GraphData;
using Engine::UIGraph::GraphDataPtr;
using Quarrowe::Common::UxLibrary::AnimateCollectNode;
using Quarrowe::Common::UxLibrary::AnimateCollectNumberNode;
using Quarrowe::Common::UxLibrary::UXLibCollectSystem;
using Quarrowe::Common::UxLibrary::UXLibCollectSystemConfig;

template <class T>
T Read(const GraphData& data, const std::string& name, T fallback) {
    T value{};
    return data.TryGetAttribute(name, value) ? value : fallback;
}

Engine::Transform* ReadTransform(const GraphData& data, const std::string& name) {
    return Read(data, name, Engine::Ref<Engine::Transform>()).Get();
}

// The attribute names a flight reads, made once: most are longer than a string holds in place,
// and a flight would make each again at every read.
struct AttributeNames {
    const std::string Amount = "amount";
    const std::string Count = UXLibCollectSystem::ATTR_COUNT_SPAWNED_OBJECTS;
    const std::string CompleteName = UXLibCollectSystem::ATTR_EVENT_COMPLETE_NAME;
    const std::string Target = UXLibCollectSystem::ATTR_TARGET_OBJECT;
    const std::string Source = UXLibCollectSystem::ATTR_SOURCE_OBJECT;
    const std::string Parent = UXLibCollectSystem::ATTR_PARENT_SPAWNED_OBJECTS;
    const std::string Sprite = UXLibCollectSystem::ATTR_SPAWN_REFERENCE_SPRITE;
    const std::string DelayPlay = UXLibCollectSystem::ATTR_DELAY_PLAY;
    const std::string DelaySpawn = UXLibCollectSystem::ATTR_DELAY_SPAWN_OBJECT;
    const std::string FromValue = "collectFromValue";
    const std::string ToValue = "collectToValue";
    const std::string MaxValue = "collectMaxValue";
};

const AttributeNames& Names() {
    static const AttributeNames names;
    return names;
}

// The pool the flying icons go back to when they land; the next flight takes them out again.
const std::string IconPoolId = "collectIcons";

struct FlightIcon {
    Engine::Ref<Engine::UIRect> Icon;
    Engine::Vector3 From;
    bool Landed = false;
};

// One flight, driven by one timer: each step spawns the icons whose time has come, moves those in
// the air and lands those whose flight time has run. A stopped graph drops the icons still to come
// and parks those in the air.
struct Flight {
    GraphDataPtr Data;
    int Count = 0;
    int Spawned = 0;
    int Landed = 0;
    float Delay = 0.0F;
    float Spacing = 0.0F;
    // Seconds of the flight's timer run so far.
    float Elapsed = 0.0F;
    std::string CompleteEvent;
    Engine::Ref<Engine::Transform> Target;
    Engine::Ref<Engine::Transform> Parent;
    Engine::Ref<Engine::Transform> Source;
    std::shared_ptr<const Engine::Sprite> Sprite;
    bool CountsNumber = false;
    bool CountsValues = false;
    std::vector<FlightIcon> Icons;

    float SpawnTime(int index) const noexcept { return Delay + Spacing * static_cast<float>(index); }
};

constexpr int CollectNumberNode = 0;
constexpr int CollectValueNode = 1;

void Finish(Execution& execution, const Flight& flight) {
    if (!execution.IsRunning()) return;
    execution.Raise(flight.CompleteEvent, flight.Data);
    execution.End();
}

void Park(FlightIcon& icon) {
    if (Engine::UIRect* rect = icon.Icon.Get()) Engine::UIGraph::GraphObjectPools::Return(IconPoolId, *rect->SceneObject());
    icon.Icon = {};
}

void Land(Execution& execution, Flight& flight, int index) {
    FlightIcon& icon = flight.Icons[static_cast<std::size_t>(index)];
    icon.Landed = true;
    Park(icon);
    ++flight.Landed;
    Engine::Transform* target = flight.Target.Get();
    Engine::UIGraph::Graph* graph = execution.Controller().GetGraph();
    // A target that went away mid-flight counts nothing; the play still ends.
    if (target != nullptr && graph != nullptr) {
        // Only a target that shows a number counts up: a bar (the fuel's) refreshes itself from
        // the model, and the icons just land on it.
        const bool showsNumber =
            target->SceneObject()->GetComponent<Quarrowe::Common::UxLibrary::UXLibBasicComponent>() != nullptr;
        if (flight.CountsNumber) {
            auto* node = Engine::UIGraph::GraphNodes::Get<AnimateCollectNumberNode>(graph, CollectNumberNode);
            if (node != nullptr && showsNumber) node->Run(execution, target, flight.Data);
        } else if (flight.CountsValues) {
            GraphDataPtr step = flight.Data->Copy();
            step->SetAttribute("collectIndex", index);
            if (auto* node = Engine::UIGraph::GraphNodes::Get<AnimateCollectNode>(graph, CollectValueNode))
                node->Run(execution, target, step);
        }
    }
    if (flight.Landed >= flight.Count) Finish(execution, flight);
}

// The size of one flying icon.
constexpr Engine::Vector2 CollectIconSize{80.0F, 80.0F};

// A parked icon when there is one, else a new one.
Engine::UIRect* TakeIcon(Engine::Transform* parent) {
    const Engine::Ref<Engine::Transform> parentRef(parent);
    if (Engine::SceneObject* parked = Engine::UIGraph::GraphObjectPools::Take(IconPoolId, parentRef)) {
        if (auto* rect = dynamic_cast<Engine::UIRect*>(parked->Transform()); rect != nullptr && parked->GetComponent<Engine::Image>()) {
            parked->SetActive(true);
            return rect;
        }
        Engine::Object::Destroy(parked);
    }
    Engine::UIRect* icon = Engine::UIRect::Create("CollectIcon", parentRef);
    icon->SetSizeDelta(CollectIconSize);
    // A flying icon only shows: a tap during the flight reaches what lies below it.
    icon->SceneObject()->AddComponent<Engine::Image>()->SetRaycastTarget(false);
    return icon;
}

void Spawn(Flight& flight, Execution& execution) {
    Engine::Transform* parent = flight.Parent.Get();
    if (parent == nullptr) parent = execution.Controller().Transform();
    Engine::UIRect* icon = TakeIcon(parent);
    icon->SceneObject()->GetComponent<Engine::Image>()->SetSprite(flight.Sprite);
    FlightIcon& entry = flight.Icons[static_cast<std::size_t>(flight.Spawned++)];
    entry.Icon = Engine::Ref<Engine::UIRect>(icon);
    if (Engine::Transform* source = flight.Source.Get()) icon->SetPosition(source->Position());
    entry.From = icon->Position();
}

void Step(Execution& execution, Flight& flight, float elapsed) {
    flight.Elapsed = elapsed;
    while (flight.Spawned < flight.Count && flight.SpawnTime(flight.Spawned) <= flight.Elapsed) Spawn(flight, execution);
    Engine::Transform* target = flight.Target.Get();
    for (int i = 0; i < flight.Spawned && execution.IsRunning(); ++i) {
        FlightIcon& icon = flight.Icons[static_cast<std::size_t>(i)];
        if (icon.Landed) continue;
        const float t = (flight.Elapsed - flight.SpawnTime(i)) / CollectFlightTime;
        if (t >= 1.0F) {
            Land(execution, flight, i);
            continue;
        }
        Engine::UIRect* rect = icon.Icon.Get();
        if (rect == nullptr || target == nullptr) continue;
        const float eased = Engine::EaseProgress(Engine::DefaultEase, t);
        rect->SetPosition(icon.From + (target->Position() - icon.From) * eased);
    }
}

// What the landings and the completion read of the sent data: the system restores its defaults
// into that data right after the send, so it is copied, and only this part of it.
GraphDataPtr Snapshot(const GraphData& sent) {
    const AttributeNames& names = Names();
    auto data = std::make_shared<GraphData>();
    for (const std::string* name : {&names.Amount, &names.Count, &names.FromValue, &names.ToValue, &names.MaxValue}) {
        int value = 0;
        if (sent.TryGetAttribute(*name, value)) data->SetAttribute(*name, value);
    }
    std::string complete;
    if (sent.TryGetAttribute(names.CompleteName, complete)) data->SetAttribute(names.CompleteName, std::move(complete));
    return data;
}

void PlayFlight(Execution& execution, int count) {
    const GraphDataPtr& sent = execution.Data();
    auto flight = std::make_shared<Flight>();
    const GraphData empty;
    const GraphData& data = sent ? *sent : empty;
    flight->Data = Snapshot(data);
    flight->Count = count < 0 ? 0 : count;
    const AttributeNames& names = Names();
    flight->Data->SetAttribute(names.Count, flight->Count);
    if (!data.TryGetAttribute(names.CompleteName, flight->CompleteEvent))
        flight->CompleteEvent = UXLibCollectSystem::CompleteListenEventName;
    flight->Target = Engine::Ref<Engine::Transform>(ReadTransform(data, names.Target));
    flight->Source = Engine::Ref<Engine::Transform>(ReadTransform(data, names.Source));
    flight->Parent = Engine::Ref<Engine::Transform>(Read(data, names.Parent, Engine::Ref<Engine::UIRect>()).Get());
    flight->Sprite = Read(data, names.Sprite, std::shared_ptr<const Engine::Sprite>());
    flight->CountsNumber = data.HasAttribute(names.Amount);
    flight->CountsValues = !flight->CountsNumber && data.HasAttribute(names.ToValue);
    flight->Delay = Read(data, names.DelayPlay, 0.0F);
    flight->Spacing = Read(data, names.DelaySpawn, 0.0F);
    std::weak_ptr<Execution> self = execution.weak_from_this();
    if (flight->Count == 0) {
        execution.StartTimer(flight->Delay, [self, flight] {
            if (auto running = self.lock()) Finish(*running, *flight);
        });
        return;
    }
    flight->Icons.resize(static_cast<std::size_t>(flight->Count));
    const float duration = flight->SpawnTime(flight->Count - 1) + CollectFlightTime;
    // One timer steps the whole flight; its end lands whatever is still in the air. It dies with
    // the controller, and a stopped graph kills it and parks the icons in the air.
    Engine::Tween timer =
        Engine::Tweens::Timer(duration)
            .SetLink(&execution.Controller())
            .OnUpdate([self, flight] {
                auto running = self.lock();
                if (running && running->IsRunning()) Step(*running, *flight, flight->Elapsed + Engine::Time::DeltaTime());
            })
            .OnComplete([self, flight, duration] {
                auto running = self.lock();
                if (running && running->IsRunning()) Step(*running, *flight, duration + CollectFlightTime);
            });
    execution.OnStop([flight, timer]() mutable {
        timer.Kill();
        for (FlightIcon& icon : flight->Icons) Park(icon);
    });
}

UXLibCollectSystemConfig* AddConfig(Engine::SceneObject& parent, const char* name) {
    return Engine::SceneObject::Create(name, parent.Transform())->AddComponent<UXLibCollectSystemConfig>();
}

} // namespace

std::unique_ptr<Engine::UIGraph::Graph> MakeCollectGraph() {
    auto graph = std::make_unique<Engine::UIGraph::Graph>();
    Engine::UIGraph::GraphNodes::Add(*graph, std::make_unique<AnimateCollectNumberNode>());
    Engine::UIGraph::GraphNodes::Add(*graph, std::make_unique<AnimateCollectNode>());
    // The number node's last step ends the count: the play is complete with it.
    Engine::UIGraph::GraphNodes::Get(graph.get(), CollectNumberNode)->Connect(0, [](Execution& execution, const GraphDataPtr& data) {
        std::string complete;
        if (data == nullptr || !data->TryGetAttribute(Names().CompleteName, complete))
            complete = UXLibCollectSystem::CompleteListenEventName;
        execution.Raise(complete, data);
    });
    graph->On("OnPlayCollectAnim", [](Execution& execution) {
        const GraphDataPtr& data = execution.Data();
        PlayFlight(execution, data ? Read(*data, Names().Count, 1) : 1);
    });
    graph->On("OnPlaySingleObjectCollectAnim", [](Execution& execution) { PlayFlight(execution, 1); });
    return graph;
}

void BuildCollectSystem(Engine::SceneObject& root) {
    auto* controller = root.AddComponent<Engine::UIGraph::GraphController>();
    controller->SetGraph(MakeCollectGraph());
    auto* system = root.AddComponent<UXLibCollectSystem>();
    system->Animations.GraphController = Engine::Ref<Engine::UIGraph::GraphController>(controller);
    system->FakeSourceObject =
        Engine::Ref<Engine::Transform>(Engine::SceneObject::Create("FakeSourceObject", root.Transform())->Transform());
}

void RegisterCollectTemplates() { Engine::Templates::Register(CollectSystemKey, &BuildCollectSystem); }

Game::Presentation::Managers::CollectManagerBehaviour* AddCollectManagerBehaviour() {
    using Game::Presentation::Managers::CollectManagerBehaviour;
    Engine::SceneObject* object = Engine::SceneObject::Create("CollectManagerBehaviour");
    // Inactive while it is set up: it makes its pool from the template when it wakes.
    object->SetActive(false);
    auto* behaviour = object->AddComponent<CollectManagerBehaviour>();
    behaviour->_collectSystemTemplate =
        Engine::Ref<UXLibCollectSystem>(Engine::Templates::Get<UXLibCollectSystem>(CollectSystemKey));
    const std::pair<CollectManagerBehaviour::ConfigRef CollectManagerBehaviour::*, const char*> configs[] = {
        {&CollectManagerBehaviour::_xpCollectConfig, "XpCollectConfig"},
        {&CollectManagerBehaviour::_gemsCollectConfig, "GemsCollectConfig"},
        {&CollectManagerBehaviour::_moneyCollectConfig, "MoneyCollectConfig"},
        {&CollectManagerBehaviour::_fuelCollectConfig, "FuelCollectConfig"},
        {&CollectManagerBehaviour::_powerPartCollectConfig, "PowerPartCollectConfig"},
        {&CollectManagerBehaviour::_fuelPartCollectConfig, "FuelPartCollectConfig"},
        {&CollectManagerBehaviour::_durabilityPartCollectConfig, "DurabilityPartCollectConfig"},
        {&CollectManagerBehaviour::_speedPartCollectConfig, "SpeedPartCollectConfig"},
        {&CollectManagerBehaviour::_advancedPartCollectConfig, "AdvancedPartCollectConfig"},
        {&CollectManagerBehaviour::_warehouseCollectConfig, "WarehouseCollectConfig"},
    };
    for (const auto& [field, name] : configs)
        behaviour->*field = CollectManagerBehaviour::ConfigRef(AddConfig(*object, name));
    object->SetActive(true);
    return behaviour;
}

} // namespace Content::Templates
