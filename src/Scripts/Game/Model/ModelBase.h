#pragma once
// Base of the game's models. The context constructs each model with its parameterless
// constructor, hands it its block at once (Init), and runs PostInit over all models once every
// model exists; only from PostInit on may a model reach other models.
//
// ModelBase<> is the untyped base the context keeps; ModelBase<TData> adds the model's data
// record, created by the constructor so a model always has data even without its block.
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <type_traits>

#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/EventSubscriber.h"
#include "Scripts/Game/Model/IReadOnlyModel.h"
#include "System/Exception.h"

namespace Definitions {
class GameDefinitions;
}
namespace Quarrowe::Common::UpdateScheduler {
class Scheduler;
}

namespace Game::Model {

class GameModelContext;

template <class TData = void>
class ModelBase;

template <>
class ModelBase<void> : public virtual IReadOnlyModel {
public:
    ~ModelBase() override = default;
    ModelBase(const ModelBase&) = delete;
    ModelBase& operator=(const ModelBase&) = delete;

    // Null until Init.
    GameModelContext* Context() const noexcept { return _context; }

    // Stores the context and nothing else. `data` is the block (null when the player's data has
    // none) and `dataType` the record type it holds.
    virtual void Init(GameModelContext* context, std::shared_ptr<void> data, std::type_index dataType);
    virtual void PostInit() = 0;
    virtual void Dispose() {}

    // The context's bus; null before Init or while the context has none.
    Quarrowe::Common::EventAggregator* SubscriptionEventAggregator() const noexcept;

protected:
    ModelBase() = default;

    // Synchronous trigger on the context's bus.
    template <class TEvent>
    void TriggerEvent(TEvent evt) {
        Bus().Trigger(std::move(evt));
    }
    // Queued, dispatched on the application's next tick.
    template <class TEvent>
    void TriggerEventAsync(TEvent evt) {
        Bus().TriggerAsync(std::move(evt));
    }

    // The application's scheduler; null outside an application.
    Quarrowe::Common::UpdateScheduler::Scheduler* ApplicationScheduler() const;

private:
    Quarrowe::Common::EventAggregator& Bus() const {
        Quarrowe::Common::EventAggregator* bus = SubscriptionEventAggregator();
        if (bus == nullptr) throw System::NullReferenceException();
        return *bus;
    }

    GameModelContext* _context = nullptr;
};

template <class TData>
class ModelBase : public ModelBase<void>, public Quarrowe::Common::EventSubscriber<ModelBase<TData>> {
    static_assert(std::is_class_v<TData> && std::is_default_constructible_v<TData>,
                  "a model's data is a class with a parameterless constructor");

public:
    using DataType = TData;

    // A block of another record type leaves the model without data (no error at this point);
    // Data() then throws rather than hand out nothing.
    void Init(GameModelContext* context, std::shared_ptr<void> data, std::type_index dataType) override {
        ModelBase<void>::Init(context, nullptr, typeid(void));
        if (data != nullptr) {
            _data = dataType == typeid(TData) ? std::static_pointer_cast<TData>(std::move(data)) : nullptr;
        }
        Init();
    }
    void PostInit() override {}

    // NullReferenceException when the model has no data (see Init).
    TData& Data() const {
        if (_data == nullptr) throw System::NullReferenceException();
        return *_data;
    }
    bool HasData() const noexcept { return _data != nullptr; }

protected:
    ModelBase() : _data(std::make_shared<TData>()) {}

    // The concrete model's own start-up; it may use the context, the definitions and its data.
    virtual void Init() {}

    void SetData(std::shared_ptr<TData> data) noexcept { _data = std::move(data); }

private:
    friend class Quarrowe::Common::EventSubscriber<ModelBase<TData>>;

    std::shared_ptr<TData> _data;
};

} // namespace Game::Model
