#pragma once
// The view of the game model context that models, commands and the presentation hold.
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "Quarrowe.Common.Application/Commands/CommandProcessor.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Scripts/Game/Model/ModelBase.h"
#include "System/DateTime.h"
#include "System/Exception.h"

namespace Definitions {
class GameDefinitions;
}
namespace Game::Services {
class ServiceProvider;
}

namespace Game::Model {

class IGameModelContext {
public:
    virtual ~IGameModelContext() = default;

    virtual Quarrowe::Common::EventAggregator* EventAggregator() const = 0;
    // Null until definitions are loaded and again after disposal.
    virtual ::Definitions::GameDefinitions* Definitions() const = 0;
    // The game's one command processor, untyped (the context itself hands out the typed one).
    Quarrowe::Common::CommandProcessor<>& CommandProcessor() const { return UntypedCommandProcessor(); }
    // The backend's clock with milliseconds dropped; every model timer compares against it.
    virtual System::DateTime ServerTime() const = 0;
    // The session's registry of the game's request services; null while no session installed one.
    virtual Game::Services::ServiceProvider* Services() const = 0;
    virtual bool IsDebug() const = 0;
    virtual void SetIsDebug(bool value) = 0;

    // The model registered under the read-only interface; null when there is none (always for
    // IReadOnlyModel itself).
    template <class TReadOnlyModel>
    TReadOnlyModel* GetReadOnly() const {
        return dynamic_cast<TReadOnlyModel*>(FindReadOnly(typeid(TReadOnlyModel)));
    }

    // The one way models, commands and the game operations reach a model they cannot do without:
    // a model class (derived from ModelBase<>) is found as registered under exactly that class,
    // anything else (a read-only interface, a reward target) through the read-only registry.
    // NullReferenceException when there is none.
    template <class T>
    T& Require() const {
        T* found = nullptr;
        if constexpr (std::is_base_of_v<ModelBase<>, T>) {
            found = dynamic_cast<T*>(FindModel(typeid(T)));
        } else {
            found = GetReadOnly<T>();
        }
        if (found == nullptr) throw System::NullReferenceException();
        return *found;
    }
    // The definitions; NullReferenceException while none are loaded.
    ::Definitions::GameDefinitions& RequireDefinitions() const {
        ::Definitions::GameDefinitions* definitions = Definitions();
        if (definitions == nullptr) throw System::NullReferenceException();
        return *definitions;
    }

protected:
    virtual Quarrowe::Common::CommandProcessor<>& UntypedCommandProcessor() const = 0;
    // The model registered under exactly the class; null when there is none.
    virtual ModelBase<>* FindModel(std::type_index modelType) const = 0;
    virtual ModelBase<>* FindReadOnly(std::type_index readOnlyModelType) const = 0;
};

} // namespace Game::Model
