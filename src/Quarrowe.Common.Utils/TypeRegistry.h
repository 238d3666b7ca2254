#pragma once
// The registries of "every class of a kind" (models, server commands, telemetry events, ...): an
// explicit, ordered list of classes per kind, written in one source file, in place of a scan of
// the program's types. Each registry keeps its classes in registration order and finds them by
// type and by name.
//
// A kind is a small traits struct, declared beside the base class of the kind:
//
//   struct DwhEventKind {
//       using Base = DwhEventBase;                  // every member derives from it
//       using Annotation = DwhEventAttribute;       // what registration reads of a class
//       static constexpr DuplicateNamePolicy Duplicates = DuplicateNamePolicy::ReplaceEarlier;
//       template <class T> static std::optional<Annotation> AnnotationOf() {
//           if constexpr (requires { T::DwhEvent; }) return T::DwhEvent; else return std::nullopt;
//       }
//       static std::string_view NameOf(const Annotation& a) { return a.EventName; }
//       static void LogMissingAnnotation(const TypeDescriptor& type) {
//           Log::Warning("Class '" + std::string(type.ClassName) + "' has no Event attribute!");
//       }
//   };
//
// and the registry itself takes three lines in its list's source file:
//
//   const TypeRegistry<DwhEventKind>& DwhEvents() {
//       static const auto registry = TypeRegistry<DwhEventKind>::Of<TcfConsentEvent, CapabilitiesEvent>();
//       return registry; }
//
// Registration (Of, Register) reads each class's annotation once, in list order:
// - a class whose annotation is missing, or whose name (NameOf) is empty, is reported through
//   LogMissingAnnotation with the kind's own text and skipped;
// - a class listed twice keeps its first place;
// - two classes with one name follow the kind's Duplicates policy (Throw when it states none).
// Every class passed over or shadowed that way is also kept in Faults(), in list order, so that a
// test can hold a registration list against them; a Throw leaves no fault, as it leaves no entry.
// Only concrete classes derived from Base that name themselves (QUARROWE_TYPE_NAME) can be
// listed; anything else fails to compile. NameOf is optional: without it the name is the class's
// simple name. Members are made with their parameterless constructor (Create), where they have one.
//
// "Is assignable to" answers from the class itself, the kind's Base and the bases a class lists in
//   using RegistryBases = TypeList<IReadOnlyRegionModel, ...>;
// (each checked at compile time to be a base). Entries found (Types, Find, FindByName) stay valid
// until the next Register. Main thread use; a registry is not locked.
#include <concepts>
#include <cstddef>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Quarrowe.Common.Utils/TypeName.h"
#include "System/Exception.h"

namespace Quarrowe::Common::Utils {

template <class... Ts>
struct TypeList {};

enum class DuplicateNamePolicy {
    // Registration throws ArgumentException and the registry stays as it was.
    Throw,
    // The class registered later is the one found by the name.
    ReplaceEarlier,
    // The class registered first stays the one found by the name.
    KeepFirst,
};

// What a registry knows of a class besides its annotation.
struct TypeDescriptor {
    std::type_index Type = typeid(void);
    // The full dotted name, e.g. "Game.Model.Regions.RegionModel".
    std::string_view FullName;
    // The name without namespaces and enclosing types, e.g. "RegionModel".
    std::string_view ClassName;
};

// Why a registration did not go as listed.
enum class RegistrationFaultKind {
    // Skipped: the class has no annotation, or its name is empty.
    MissingAnnotation,
    // Skipped: the class is already registered.
    ListedTwice,
    // Registered, but another class already had its name (ReplaceEarlier or KeepFirst decided).
    SameName,
};

struct RegistrationFault {
    TypeDescriptor Type;
    RegistrationFaultKind Kind = RegistrationFaultKind::MissingAnnotation;
    // The name the class claimed; empty for a missing annotation.
    std::string Name;
};

template <class K>
concept RegistryKind = requires(const TypeDescriptor& type) {
    typename K::Base;
    typename K::Annotation;
    K::LogMissingAnnotation(type);
};

namespace Detail {

template <class... Listed>
void AppendBases(std::vector<std::type_index>& out, TypeList<Listed...>*) {
    (out.emplace_back(typeid(Listed)), ...);
}

} // namespace Detail

template <RegistryKind Kind>
class TypeRegistry {
public:
    using Base = typename Kind::Base;
    using AnnotationType = typename Kind::Annotation;

    struct Entry : TypeDescriptor {
        AnnotationType Annotation;
        // The name it is found by.
        std::string Name;
        // The class itself, the bases it lists and the kind's Base.
        std::vector<std::type_index> AssignableTypes;
        // A new instance by the parameterless constructor; null when the class has none.
        std::unique_ptr<Base> (*Create)() = nullptr;

        bool IsAssignableTo(std::type_index type) const {
            for (const std::type_index& candidate : AssignableTypes) {
                if (candidate == type) return true;
            }
            return false;
        }
        template <class U>
        bool IsAssignableTo() const {
            return IsAssignableTo(typeid(U));
        }
    };

    // The entries assignable to a type, in registration order. Lazy: each walk filters the
    // registry as it is at that moment.
    class AssignableRange {
    public:
        class Iterator {
        public:
            using iterator_concept = std::input_iterator_tag;
            using value_type = Entry;
            using difference_type = std::ptrdiff_t;

            Iterator() = default;
            Iterator(const TypeRegistry* registry, std::type_index type) : _registry(registry), _type(type) { Skip(); }
            const Entry& operator*() const { return _registry->_entries[_index]; }
            const Entry* operator->() const { return &_registry->_entries[_index]; }
            Iterator& operator++() {
                ++_index;
                Skip();
                return *this;
            }
            void operator++(int) { ++*this; }
            friend bool operator==(const Iterator& it, std::default_sentinel_t) { return it.AtEnd(); }

        private:
            bool AtEnd() const { return _registry == nullptr || _index >= _registry->_entries.size(); }
            void Skip() {
                while (_registry != nullptr && _index < _registry->_entries.size() &&
                       !_registry->_entries[_index].IsAssignableTo(_type)) {
                    ++_index;
                }
            }
            const TypeRegistry* _registry = nullptr;
            std::type_index _type = typeid(void);
            std::size_t _index = 0;
        };

        AssignableRange(const TypeRegistry* registry, std::type_index type) : _registry(registry), _type(type) {}
        Iterator begin() const { return Iterator(_registry, _type); }
        std::default_sentinel_t end() const { return {}; }

    private:
        const TypeRegistry* _registry;
        std::type_index _type;
    };

    TypeRegistry() = default;

    template <class... Ts>
    static TypeRegistry Of() {
        TypeRegistry registry;
        registry.template Register<Ts...>();
        return registry;
    }

    // Appends the classes in the order given (e.g. a second module's list).
    template <class... Ts>
    void Register() {
        (RegisterOne<Ts>(), ...);
    }

    // Registration order.
    std::span<const Entry> Types() const noexcept { return _entries; }
    int Count() const noexcept { return static_cast<int>(_entries.size()); }

    const Entry* Find(std::type_index type) const {
        const auto found = _byType.find(type);
        return found == _byType.end() ? nullptr : &_entries[found->second];
    }
    template <class T>
    const Entry* Find() const {
        return Find(typeid(T));
    }
    // Exact, case-sensitive.
    const Entry* FindByName(std::string_view name) const {
        const auto found = _byName.find(std::string(name));
        return found == _byName.end() ? nullptr : &_entries[found->second];
    }

    // The classes passed over or shadowed at registration, in list order.
    std::span<const RegistrationFault> Faults() const noexcept { return _faults; }

    AssignableRange AssignableTo(std::type_index type) const { return AssignableRange(this, type); }
    template <class U>
    AssignableRange AssignableTo() const {
        return AssignableTo(typeid(U));
    }

private:
    static constexpr DuplicateNamePolicy Duplicates() {
        if constexpr (requires { Kind::Duplicates; }) {
            return Kind::Duplicates;
        } else {
            return DuplicateNamePolicy::Throw;
        }
    }

    template <class T>
    static std::unique_ptr<Base> CreateInstance() {
        return std::make_unique<T>();
    }

    template <class T>
    void RegisterOne() {
        static_assert(std::is_class_v<T>, "a registry lists classes");
        static_assert(std::is_base_of_v<Base, T>, "a registered class derives from the kind's base");
        static_assert(!std::is_abstract_v<T>, "an abstract class is never a member of a registry");
        static_assert(NamedType<T>, "a registered class names itself with QUARROWE_TYPE_NAME");

        const TypeDescriptor descriptor{typeid(T), FullNameOf<T>(), SimpleNameOf<T>()};
        if (_byType.contains(descriptor.Type)) {
            const std::string& registeredName = _entries[_byType.at(descriptor.Type)].Name;
            _faults.push_back(RegistrationFault{descriptor, RegistrationFaultKind::ListedTwice, registeredName});
            return;
        }

        std::optional<AnnotationType> annotation = Kind::template AnnotationOf<T>();
        if (!annotation) {
            Kind::LogMissingAnnotation(descriptor);
            _faults.push_back(RegistrationFault{descriptor, RegistrationFaultKind::MissingAnnotation, {}});
            return;
        }
        std::string name;
        if constexpr (requires { Kind::NameOf(*annotation); }) {
            name = std::string(Kind::NameOf(*annotation));
        } else {
            name = std::string(descriptor.ClassName);
        }
        if (name.empty()) {
            Kind::LogMissingAnnotation(descriptor);
            _faults.push_back(RegistrationFault{descriptor, RegistrationFaultKind::MissingAnnotation, {}});
            return;
        }

        const auto sameName = _byName.find(name);
        if (sameName != _byName.end() && Duplicates() == DuplicateNamePolicy::Throw) {
            throw System::ArgumentException("An item with the same key has already been added. Key: " + name);
        }

        Entry entry{descriptor, std::move(*annotation), name, {}, nullptr};
        entry.AssignableTypes.emplace_back(typeid(T));
        if constexpr (requires { typename T::RegistryBases; }) {
            CheckBases<T>(static_cast<typename T::RegistryBases*>(nullptr));
            Detail::AppendBases(entry.AssignableTypes, static_cast<typename T::RegistryBases*>(nullptr));
        }
        if constexpr (!std::is_same_v<Base, T>) entry.AssignableTypes.emplace_back(typeid(Base));
        if constexpr (std::is_default_constructible_v<T> && std::has_virtual_destructor_v<Base>) {
            entry.Create = &CreateInstance<T>;
        }

        const std::size_t index = _entries.size();
        _entries.push_back(std::move(entry));
        _byType.emplace(descriptor.Type, index);
        if (sameName != _byName.end()) {
            _faults.push_back(RegistrationFault{descriptor, RegistrationFaultKind::SameName, name});
        }
        if (sameName == _byName.end()) {
            _byName.emplace(std::move(name), index);
        } else if (Duplicates() == DuplicateNamePolicy::ReplaceEarlier) {
            sameName->second = index;
        }
    }

    template <class T, class... Listed>
    static constexpr void CheckBases(TypeList<Listed...>*) {
        static_assert((std::is_base_of_v<Listed, T> && ...), "RegistryBases lists only bases of the class");
    }

    std::vector<Entry> _entries;
    std::unordered_map<std::type_index, std::size_t> _byType;
    std::unordered_map<std::string, std::size_t> _byName;
    std::vector<RegistrationFault> _faults;
};

} // namespace Quarrowe::Common::Utils
