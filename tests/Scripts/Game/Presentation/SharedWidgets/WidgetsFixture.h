#pragma once
// A running application whose presentation context reads a server clock the test moves, with the
// animation graph's sent events recorded.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/SceneObject.h"
#include "Engine/UIGraph/GraphController.h"
#include "Engine/UIGraph/GraphSystem.h"
#include "Quarrowe.Common.Popups/RecordingPopupManager.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "System/DateTime.h"
#include "System/TimeSpan.h"
#include "TestSupport/EngineTest.h"
#include "TestSupport/LogCapture.h"

namespace WidgetsTesting {

using Strings = std::vector<std::string>;

class WidgetsFixture : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        app = std::make_unique<Quarrowe::CorvaleApplication>();
        presentation = &app->GetContext<Game::Presentation::PresentationContext>();
        presentation->SetNewPopups(popups);
        presentation->Services().ServerTime = [this] { return now; };
        Engine::UIGraph::GraphSystem::StartRecording();
        Engine::UIGraph::GraphSystem::ClearRecorded();
    }
    void TearDown() override {
        Engine::UIGraph::GraphSystem::StopRecording();
        Engine::UIGraph::GraphSystem::ClearRecorded();
        app->Dispose();
        app.reset();
        EngineTest::TearDown();
    }
    // Moves the server clock with game time, runs a frame and the application's tick.
    void Tick(double seconds) {
        now = now + System::TimeSpan::FromSeconds(seconds);
        RunFrame(seconds);
        app->TickUpdate();
    }
    // A graph controller with an (empty) graph on the object.
    static Engine::UIGraph::GraphController* AddGraph(Engine::SceneObject* object) {
        auto* graph = object->AddComponent<Engine::UIGraph::GraphController>();
        graph->SetGraph(std::make_unique<Engine::UIGraph::Graph>());
        return graph;
    }
    // The names of the events sent since the last call.
    static Strings SentEvents() {
        Strings names;
        for (const auto& evt : Engine::UIGraph::GraphSystem::Recorded()) {
            if (evt.Direction == Engine::UIGraph::RecordedGraphEvent::Kind::Sent) names.push_back(evt.EventName);
        }
        Engine::UIGraph::GraphSystem::ClearRecorded();
        return names;
    }
    // The last sent event of that name, with the data it carried.
    static const Engine::UIGraph::RecordedGraphEvent* LastSent(const std::string& name) {
        const Engine::UIGraph::RecordedGraphEvent* found = nullptr;
        for (const auto& evt : Engine::UIGraph::GraphSystem::Recorded()) {
            if (evt.Direction == Engine::UIGraph::RecordedGraphEvent::Kind::Sent && evt.EventName == name) found = &evt;
        }
        return found;
    }

    Engine::ConsoleCapture quiet;
    std::unique_ptr<Quarrowe::CorvaleApplication> app;
    Game::Presentation::PresentationContext* presentation = nullptr;
    std::shared_ptr<Quarrowe::Common::Popups::RecordingPopupManager> popups =
        std::make_shared<Quarrowe::Common::Popups::RecordingPopupManager>();
    System::DateTime now = System::DateTime(2026, 3, 1, 12, 0, 0, System::DateTimeKind::Utc);
};

} // namespace WidgetsTesting
