#pragma once
// The registry kind of models: a concrete class derived from ModelBase<TData>, naming itself
// (QUARROWE_TYPE_NAME), carrying its ModelAttribute as `static constexpr ModelAttribute Model`
// and listing its read-only interfaces as `using RegistryBases = TypeList<IPlayerModel>;`.
//
// A class without the attribute stays in the registry with no data name, so that the context and
// the initial data can report it with their own messages and leave it out.
//
// GameModels() is the game's list, in the order the models are constructed.
#include <optional>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "Quarrowe.Common.Backend/InitialData/InitialDataConverter.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.Utils/TypeRegistry.h"
#include "Scripts/Game/Model/IReadOnlyModel.h"
#include "Scripts/Game/Model/ModelAttribute.h"
#include "Scripts/Game/Model/ModelBase.h"

namespace Game::Model {

namespace Detail {

template <class Listed>
void AppendIfReadOnly(std::vector<std::type_index>& interfaces) {
    if constexpr (std::is_base_of_v<IReadOnlyModel, Listed> && !std::is_same_v<IReadOnlyModel, Listed>) {
        interfaces.emplace_back(typeid(Listed));
    }
}

template <class... Listed>
std::vector<std::type_index> ReadOnlyInterfaces(Quarrowe::Common::Utils::TypeList<Listed...>*) {
    std::vector<std::type_index> interfaces;
    (AppendIfReadOnly<Listed>(interfaces), ...);
    return interfaces;
}

} // namespace Detail

struct ModelKind {
    using Base = ModelBase<>;

    struct Annotation {
        // Absent for a class without ModelAttribute.
        std::optional<ModelAttribute> Attribute;
        // The envelope of the class's TData; null when it derives from no ModelBase<TData>.
        const Quarrowe::Common::Backend::InitialDataConverter::EnvelopeType* EnvelopeType = nullptr;
        // The listed bases that are read-only model interfaces, IReadOnlyModel itself left out.
        std::vector<std::type_index> ReadOnlyInterfaces;
    };

    template <class T>
    static std::optional<Annotation> AnnotationOf() {
        Annotation annotation;
        if constexpr (requires { T::Model; }) {
            if constexpr (std::is_same_v<std::remove_cv_t<decltype(T::Model)>, ModelAttribute>) {
                annotation.Attribute = T::Model;
            }
        }
        if constexpr (requires { typename T::DataType; }) {
            if constexpr (std::is_base_of_v<ModelBase<typename T::DataType>, T>) {
                annotation.EnvelopeType =
                    &Quarrowe::Common::Backend::InitialDataConverter::EnvelopeTypeFor<typename T::DataType>();
            }
        }
        if constexpr (requires { typename T::RegistryBases; }) {
            annotation.ReadOnlyInterfaces =
                Detail::ReadOnlyInterfaces(static_cast<typename T::RegistryBases*>(nullptr));
        }
        return annotation;
    }

    static void LogMissingAnnotation(const Quarrowe::Common::Utils::TypeDescriptor& type) {
        Log::Error("Model '" + std::string(type.FullName) + "' is missing ModelAttribute!", "InitialData");
    }
};

using ModelRegistry = Quarrowe::Common::Utils::TypeRegistry<ModelKind>;

// The game's models, in construction order.
const ModelRegistry& GameModels();

} // namespace Game::Model
