#pragma once
// The root of the game's state and the first context the application adds. It owns the
// definitions database, the game's only command processor (through which every player action
// goes), the executor of the backend's server commands and every model of the player's state.
//
// States: created (no definitions, no models) -> definitions loaded -> models built (LoadData)
// -> disposed. Main thread only; nothing here is locked.
#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "Quarrowe.Common.Application/Commands/CommandProcessor.h"
#include "Quarrowe.Common.Application/Context/ModuleContext.h"
#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Quarrowe.Common.Backend/Commands/BackendCommand.h"
#include "Quarrowe.Common.Utils/CommandRegistry.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/ModelBase.h"
#include "Scripts/Game/Model/ModelRegistry.h"
#include "System/DateTime.h"

namespace Quarrowe {
class CorvaleApplication;
}
namespace Quarrowe::Common::Backend {
class CommandsExecutor;
}
namespace CV2Application::Networking {
class MainContext;
}

namespace Game::Model {

class InitialData;

class GameModelContext : public Quarrowe::Common::ModuleContext<Quarrowe::CorvaleApplication>,
                         public IGameModelContext {
public:
    static constexpr std::string_view LogTag = "GameModelContext";

    // Queued by the session once the consent step is over; the presentation starts from it.
    struct OnInitialized {
        QUARROWE_VALUE_EVENT(OnInitialized, "Game.Model.GameModelContext+OnInitialized");
        IGameModelContext* Context = nullptr;
    };
    // Triggered at once when the consent dialog is about to show.
    class OnCMPStarted {
        QUARROWE_OBJECT_EVENT(OnCMPStarted, "Game.Model.GameModelContext+OnCMPStarted");
    };
    // Queued when consent handling has ended, just before OnInitialized.
    class OnCMPInitialized {
        QUARROWE_OBJECT_EVENT(OnCMPInitialized, "Game.Model.GameModelContext+OnCMPInitialized");
    };

    GameModelContext();
    ~GameModelContext() override;

    // Opens the database file read-only (SQLite::Exception when it cannot be opened).
    void LoadDefinitions(std::string version, const std::string& databasePath);

    // Builds the models of each registry in turn from their blocks, registers them and runs the
    // second pass. False, with an error logged, for a null argument or when no model was built.
    // A failure thrown by a model's constructor, Init or PostInit goes on to the caller.
    bool LoadData(const InitialData* data, const std::vector<const ModelRegistry*>* assemblies);
    // The game's own models.
    bool LoadData(const InitialData& data);

    // The model registered under exactly the class TModel; null when there is none.
    template <class TModel>
    TModel* Get() const {
        return dynamic_cast<TModel*>(FindModel(typeid(TModel)));
    }

    Quarrowe::Common::EventAggregator* EventAggregator() const override { return ModuleContext::EventAggregator(); }
    ::Definitions::GameDefinitions* Definitions() const override { return _definitions.get(); }
    // Replaces the open database (disposing none: the caller decides about the old one).
    void SetDefinitions(std::unique_ptr<::Definitions::GameDefinitions> definitions);

    // The game's one command processor, for the life of the context (defined below the class: the
    // processor's type needs this class complete).
    auto& CommandProcessor() const noexcept;
    // The response handler that runs the backend's server commands on this context.
    const std::shared_ptr<Quarrowe::Common::Backend::CommandsExecutor>& CommandsExecutor() const noexcept {
        return _commandsExecutor;
    }
    // The game's commands, in registration order.
    static const Quarrowe::Common::CommandRegistry<GameModelContext>& Commands();
    // The server commands the executor knows, in registration order.
    static const Quarrowe::Common::Backend::BackendCommandRegistry<GameModelContext>& BackendCommands();

    // InvalidOperationException while no session clock is installed.
    System::DateTime ServerTime() const override;
    // The session installs its clock (the backend's time with milliseconds dropped).
    void SetServerTimeSource(std::function<System::DateTime()> serverTime) { _serverTime = std::move(serverTime); }
    Game::Services::ServiceProvider* Services() const override { return _services; }
    // The session installs its registry, which outlives this context's use of it.
    void SetServices(Game::Services::ServiceProvider* services) noexcept { _services = services; }
    // The session context, looked up by LoadData; null before.
    CV2Application::Networking::MainContext* SessionContext() const noexcept { return _mainContext; }

    bool IsDebug() const override { return _isDebug; }
    void SetIsDebug(bool value) override { _isDebug = value; }

    // Registered models, in registration order.
    std::size_t ModelCount() const noexcept { return _models.size(); }

    // Disposes the definitions, then every registered model in registration order. A second call
    // finds nothing to dispose.
    void Dispose() override;

protected:
    void Init() override;

    Quarrowe::Common::CommandProcessor<>& UntypedCommandProcessor() const override { return *_commandProcessor; }
    ModelBase<>* FindModel(std::type_index modelType) const override;
    ModelBase<>* FindReadOnly(std::type_index readOnlyModelType) const override;

private:
    struct RegisteredModel {
        std::type_index Type;
        ModelBase<>* Model;
    };

    void ConstructModels(const InitialData& data, const ModelRegistry& assembly);
    void RegisterModel(std::unique_ptr<ModelBase<>> model, const ModelRegistry::Entry& entry);

    std::unique_ptr<::Definitions::GameDefinitions> _definitions;
    std::unique_ptr<Quarrowe::Common::CommandProcessor<>> _commandProcessor;
    std::shared_ptr<Quarrowe::Common::Backend::CommandsExecutor> _commandsExecutor;
    bool _isDebug = false;
    CV2Application::Networking::MainContext* _mainContext = nullptr;
    std::function<System::DateTime()> _serverTime;
    Game::Services::ServiceProvider* _services = nullptr;

    // The model registry in registration order (a class registered again keeps its place), with
    // its index by concrete class, and the read-only registry by interface.
    std::vector<RegisteredModel> _models;
    std::unordered_map<std::type_index, std::size_t> _modelIndex;
    std::unordered_map<std::type_index, ModelBase<>*> _readOnlyModels;
    // Every model built, also one a later model of its class replaced (the read-only registry may
    // still point at it); released at disposal.
    std::vector<std::unique_ptr<ModelBase<>>> _ownedModels;
};

inline auto& GameModelContext::CommandProcessor() const noexcept {
    return static_cast<Quarrowe::Common::CommandProcessor<GameModelContext>&>(*_commandProcessor);
}

} // namespace Game::Model
