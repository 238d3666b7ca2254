#include "Content/Templates/CollectSystem.h"

#include <string>

#include "Engine/Ref.h"
#include "Engine/Templates.h"
#include "Engine/Transform.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UIGraph/GraphController.h"
#include "Engine/UIGraph/GraphNode.h"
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

// The size of one flying icon.
constexpr Engine::Vector2 CollectIconSize{80.0F, 80.0F};

template <class T>
T Read(const GraphData& data, const std::string& name, T fallback) {
    T value{};
    return data.TryGetAttribute(name, value) ? value : fallback;
}

Engine::Transform* ReadTransform(const GraphData& data, const char* name) {
    return Read(data, name, Engine::Ref<Engine::Transform>()).Get();
}

// One flight: every icon's spawn and landing are timers of the play's execution, so a stopped
// graph drops the icons still to come.
struct Flight {
    GraphDataPtr Data;
    int Count = 0;
    int Landed = 0;
    std::string CompleteEvent;
    Engine::Ref<Engine::Transform> Target;
    Engine::Ref<Engine::Transform> Parent;
    Engine::Ref<Engine::Transform> Source;
    std::shared_ptr<const Engine::Sprite> Sprite;
    bool CountsNumber = false;
    bool CountsValues = false;
};

constexpr int CollectNumberNode = 0;
constexpr int CollectValueNode = 1;

void Finish(Execution& execution, const Flight& flight) {
    if (!execution.IsRunning()) return;
    execution.Raise(flight.CompleteEvent, flight.Data);
    execution.End();
}

void Land(Execution& execution, const std::shared_ptr<Flight>& flight, int index, Engine::Ref<Engine::UIRect> icon) {
    if (Engine::UIRect* landed = icon.Get()) Engine::Object::Destroy(landed->SceneObject());
    ++flight->Landed;
    Engine::Transform* target = flight->Target.Get();
    Engine::UIGraph::Graph* graph = execution.Controller().GetGraph();
    // A target that went away mid-flight counts nothing; the play still ends.
    if (target != nullptr && graph != nullptr) {
        // Only a target that shows a number counts up: a bar (the fuel's) refreshes itself from
        // the model, and the icons just land on it.
        const bool showsNumber =
            target->SceneObject()->GetComponent<Quarrowe::Common::UxLibrary::UXLibBasicComponent>() != nullptr;
        if (flight->CountsNumber) {
            auto* node = Engine::UIGraph::GraphNodes::Get<AnimateCollectNumberNode>(graph, CollectNumberNode);
            if (node != nullptr && showsNumber) node->Run(execution, target, flight->Data);
        } else if (flight->CountsValues) {
            GraphDataPtr step = flight->Data->Copy();
            step->SetAttribute("collectIndex", index);
            if (auto* node = Engine::UIGraph::GraphNodes::Get<AnimateCollectNode>(graph, CollectValueNode))
                node->Run(execution, target, step);
        }
    }
    if (flight->Landed >= flight->Count) Finish(execution, *flight);
}

void Spawn(Execution& execution, const std::shared_ptr<Flight>& flight, int index) {
    Engine::Transform* parent = flight->Parent.Get();
    if (parent == nullptr) parent = execution.Controller().Transform();
    Engine::UIRect* icon = Engine::UIRect::Create("CollectIcon" + std::to_string(index), Engine::Ref<Engine::Transform>(parent));
    icon->SetSizeDelta(CollectIconSize);
    auto* image = icon->SceneObject()->AddComponent<Engine::Image>();
    image->SetSprite(flight->Sprite);
    // A flying icon only shows: a tap during the flight reaches what lies below it.
    image->SetRaycastTarget(false);
    if (Engine::Transform* source = flight->Source.Get()) icon->SetPosition(source->Position());
    if (Engine::Transform* target = flight->Target.Get())
        Engine::TransformTweens::Move(icon, target->Position(), CollectFlightTime).SetLink(icon);
    Engine::Ref<Engine::UIRect> ref(icon);
    std::weak_ptr<Execution> self = execution.weak_from_this();
    execution.StartTimer(CollectFlightTime, [self, flight, index, ref] {
        if (auto running = self.lock()) Land(*running, flight, index, ref);
    });
}

void PlayFlight(Execution& execution, int count) {
    const GraphDataPtr& sent = execution.Data();
    auto flight = std::make_shared<Flight>();
    // A snapshot: the system restores its defaults into the link's data right after the send.
    flight->Data = sent ? sent->Copy() : std::make_shared<GraphData>();
    const GraphData& data = *flight->Data;
    flight->Count = count < 0 ? 0 : count;
    flight->Data->SetAttribute(UXLibCollectSystem::ATTR_COUNT_SPAWNED_OBJECTS, flight->Count);
    flight->CompleteEvent = Read<std::string>(data, UXLibCollectSystem::ATTR_EVENT_COMPLETE_NAME,
                                              UXLibCollectSystem::CompleteListenEventName);
    flight->Target = Engine::Ref<Engine::Transform>(ReadTransform(data, UXLibCollectSystem::ATTR_TARGET_OBJECT));
    flight->Source = Engine::Ref<Engine::Transform>(ReadTransform(data, UXLibCollectSystem::ATTR_SOURCE_OBJECT));
    flight->Parent = Engine::Ref<Engine::Transform>(
        Read(data, UXLibCollectSystem::ATTR_PARENT_SPAWNED_OBJECTS, Engine::Ref<Engine::UIRect>()).Get());
    flight->Sprite = Read(data, UXLibCollectSystem::ATTR_SPAWN_REFERENCE_SPRITE, std::shared_ptr<const Engine::Sprite>());
    flight->CountsNumber = data.HasAttribute("amount");
    flight->CountsValues = !flight->CountsNumber && data.HasAttribute("collectToValue");
    const float delay = Read(data, UXLibCollectSystem::ATTR_DELAY_PLAY, 0.0F);
    const float spacing = Read(data, UXLibCollectSystem::ATTR_DELAY_SPAWN_OBJECT, 0.0F);
    if (flight->Count == 0) {
        execution.StartTimer(delay, [self = execution.weak_from_this(), flight] {
            if (auto running = self.lock()) Finish(*running, *flight);
        });
        return;
    }
    std::weak_ptr<Execution> self = execution.weak_from_this();
    for (int i = 0; i < flight->Count; ++i) {
        execution.StartTimer(delay + spacing * static_cast<float>(i), [self, flight, i] {
            if (auto running = self.lock()) Spawn(*running, flight, i);
        });
    }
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
        if (data == nullptr || !data->TryGetAttribute(UXLibCollectSystem::ATTR_EVENT_COMPLETE_NAME, complete))
            complete = UXLibCollectSystem::CompleteListenEventName;
        execution.Raise(complete, data);
    });
    graph->On("OnPlayCollectAnim", [](Execution& execution) {
        const GraphDataPtr& data = execution.Data();
        PlayFlight(execution, data ? Read(*data, UXLibCollectSystem::ATTR_COUNT_SPAWNED_OBJECTS, 1) : 1);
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
