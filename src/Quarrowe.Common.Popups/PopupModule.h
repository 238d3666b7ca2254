#pragma once
// A code module as the popup library reads it: the popup classes, metadata record classes and
// metadata handler classes it declares, each listed once by its module's registration list. The
// registries and the handlers are built from these lists (PopupSystemContext).
//
//   PopupModule module;
//   module.AddPopup<TrainListPopupBehaviour>().AddMetadata<TutorialMetadata>().AddHandler<TutorialHandler>();
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "Quarrowe.Common.Popups/PopupMetadata.h"
#include "Quarrowe.Common.Popups/PopupUtils.h"

namespace Quarrowe::Common::Popups {

template <class... Ts>
class Popup;
template <class... Ts>
class PopupMetadataHandler;

// A parameters class names its popup with static constexpr PopupId.
template <class T>
concept HasPopupId = requires {
    std::string_view(T::PopupId);
};

struct PopupModule {
    struct PopupClass {
        std::type_index Type;
        std::string Name;
        // Empty when the class has no Popup<TParameters, TContext> base.
        std::optional<std::type_index> ParametersType;
        std::string ParametersName;
        // Empty when the parameters class names no popup id.
        std::optional<std::string> PopupId;
        // A default parameters object; null when the parameters class has no parameterless
        // construction.
        std::function<std::any()> CreateDefault;
    };
    struct MetadataClass {
        std::type_index Type;
        std::string Name;
        std::optional<std::string> Category;
    };
    struct HandlerClass {
        std::type_index Type;
        std::string Name;
        bool HasMetadataBase = false;
        std::string MetadataName;
        std::optional<std::string> Category;
        std::function<std::unique_ptr<PopupMetadataHandler<>>()> Create;
    };

    std::vector<PopupClass> Popups;
    std::vector<MetadataClass> Metadata;
    std::vector<HandlerClass> Handlers;

    // Abstract classes are passed over, as the library looks at concrete classes only.
    template <class TPopup>
    PopupModule& AddPopup() {
        static_assert(std::is_base_of_v<Popup<>, TPopup>, "a popup class derives Popup");
        if constexpr (!std::is_abstract_v<TPopup>) {
            PopupClass entry{typeid(TPopup), PopupUtils::TypeName<TPopup>(), std::nullopt, {}, std::nullopt, {}};
            if constexpr (requires { typename TPopup::ParametersType; }) {
                using TParameters = typename TPopup::ParametersType;
                entry.ParametersType = std::type_index(typeid(TParameters));
                entry.ParametersName = PopupUtils::TypeName<TParameters>();
                if constexpr (HasPopupId<TParameters>)
                    entry.PopupId = std::string(std::string_view(TParameters::PopupId));
                if constexpr (std::is_default_constructible_v<TParameters>) {
                    entry.CreateDefault = [] { return std::any(TParameters{}); };
                }
            }
            Popups.push_back(std::move(entry));
        }
        return *this;
    }

    template <class TMetadata>
    PopupModule& AddMetadata() {
        static_assert(std::is_base_of_v<IPopupMetadata, TMetadata>, "a metadata record implements IPopupMetadata");
        MetadataClass entry{typeid(TMetadata), PopupUtils::TypeName<TMetadata>(), std::nullopt};
        if constexpr (HasMetadataCategory<TMetadata>)
            entry.Category = std::string(std::string_view(TMetadata::Category));
        Metadata.push_back(std::move(entry));
        return *this;
    }

    template <class THandler>
    PopupModule& AddHandler() {
        static_assert(std::is_base_of_v<PopupMetadataHandler<>, THandler>, "a handler derives PopupMetadataHandler");
        if constexpr (!std::is_abstract_v<THandler>) {
            HandlerClass entry{typeid(THandler), PopupUtils::TypeName<THandler>(), false, {}, std::nullopt, {}};
            if constexpr (requires { typename THandler::MetadataType; }) {
                using TMetadata = typename THandler::MetadataType;
                entry.HasMetadataBase = true;
                entry.MetadataName = PopupUtils::TypeName<TMetadata>();
                if constexpr (HasMetadataCategory<TMetadata>) {
                    entry.Category = std::string(std::string_view(TMetadata::Category));
                }
            }
            entry.Create = [] { return std::unique_ptr<PopupMetadataHandler<>>(std::make_unique<THandler>()); };
            Handlers.push_back(std::move(entry));
        }
        return *this;
    }
};

using PopupModules = std::vector<PopupModule>;

} // namespace Quarrowe::Common::Popups
