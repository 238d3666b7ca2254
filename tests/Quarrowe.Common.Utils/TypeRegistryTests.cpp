/*
 * Tests a registry that keeps a list of classes together with their annotations, and the type and
 * code generation helpers around it. A kind supplies the registry with the base class, the way to
 * read an annotation and its name, and the policy for duplicate names; the small widget classes
 * below each stand for one case of that. Registration order is part of the expected result
 * throughout. Helpers that work on types are checked mostly by static_assert, so a break there
 * stops the build and not the run, while the generator test writes into a temporary folder.
 */
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.Utils/AssemblyExtensions.h"
#include "Quarrowe.Common.Utils/ConstCollectionGenerator.h"
#include "Quarrowe.Common.Utils/ReflectionUtils.h"
#include "Quarrowe.Common.Utils/TypeExtension.h"
#include "Quarrowe.Common.Utils/TypeExtensions.h"
#include "Quarrowe.Common.Utils/TypeName.h"
#include "Quarrowe.Common.Utils/TypeRegistry.h"
#include "System/Decimal.h"
#include "System/Exception.h"
#include "System/IO/File.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/TemporaryFolder.h"

namespace {

using namespace Quarrowe::Common::Utils;

// A small kind: widgets, annotated with a name, some carrying a data type through a generic base.
struct Widget {
    // Virtual, so that a derived widget can be destroyed through a pointer to Widget.
    virtual ~Widget() = default;
    virtual std::string Describe() const { return "widget"; }
};
// Not related to Widget, so a query for it succeeds only through the bases that a class lists for
// the registry.
struct IReadOnlyGauge {
    virtual ~IReadOnlyGauge() = default;
};
struct IReadOnlyDial {
    virtual ~IReadOnlyDial() = default;
};
// The generic base whose argument the kind reads: a class derived from DataWidget<int> is recorded
// with int as its data type.
template <class TData>
struct DataWidget : Widget {
    TData Data{};
};

// What a widget class declares about itself. The view does not own its text, which works here
// because the names are string literals.
struct WidgetAttribute {
    std::string_view Name;
};
// What the registry stores for a class: the declared name plus the data type, which stays empty
// for widgets without a generic base.
struct WidgetAnnotation {
    std::string_view Name;
    std::optional<std::type_index> DataType;
};

// The policy is a template parameter so that the same widgets can be registered under each policy;
// every policy gives a separate registry type.
template <DuplicateNamePolicy Policy>
struct WidgetKindWith {
    using Base = Widget;
    using Annotation = WidgetAnnotation;
    static constexpr DuplicateNamePolicy Duplicates = Policy;

    template <class T>
    static std::optional<Annotation> AnnotationOf() {
        // Detects the member at compile time. The lookup also sees inherited members, so a class
        // derived from an annotated one has to declare its own WidgetInfo, as SubMeter does, or it
        // would take over its base's name.
        if constexpr (requires { T::WidgetInfo; }) {
            Annotation annotation{T::WidgetInfo.Name, std::nullopt};
            // The argument exists only when the class has DataWidget among its bases, so it has to
            // be named inside this branch. SubMeter reaches DataWidget<int> through Meter and gets
            // int.
            if constexpr (AssemblyExtensions::IsSubclassOfRawGeneric<DataWidget, T>) {
                annotation.DataType = typeid(AssemblyExtensions::GenericArgument<DataWidget, T, 0>);
            }
            return annotation;
        } else {
            // Only a missing WidgetInfo ends here. An empty name still yields an annotation, and
            // the registry turns that one away itself.
            return std::nullopt;
        }
    }
    static std::string_view NameOf(const Annotation& annotation) { return annotation.Name; }
    // Runs for a class without an annotation and also for one with an empty name, so both produce
    // the same warning. The second argument shows up as the bracketed tag in front of the message.
    static void LogMissingAnnotation(const TypeDescriptor& type) {
        Log::Warning("Class '" + std::string(type.ClassName) + "' has no Widget attribute!", "Widgets");
    }
};
using WidgetKind = WidgetKindWith<DuplicateNamePolicy::ReplaceEarlier>;

struct Gauge : Widget, IReadOnlyGauge {
    QUARROWE_TYPE_NAME(Gauge, "Game.Widgets.Gauge");
    static constexpr WidgetAttribute WidgetInfo{"gauge"};
    using RegistryBases = TypeList<IReadOnlyGauge>;
    std::string Describe() const override { return "gauge"; }
};
// The plus sign in the full name separates an enclosing class from a nested one; the simple name
// starts after it, giving Meter.
struct Meter : DataWidget<int>, IReadOnlyGauge, IReadOnlyDial {
    QUARROWE_TYPE_NAME(Meter, "Game.Widgets.Panel+Meter");
    static constexpr WidgetAttribute WidgetInfo{"meter"};
    using RegistryBases = TypeList<IReadOnlyGauge, IReadOnlyDial>;
};
// Lists no RegistryBases itself and inherits those of Meter, so it is found through both
// interfaces.
struct SubMeter : Meter {
    QUARROWE_TYPE_NAME(SubMeter, "Game.Widgets.SubMeter");
    static constexpr WidgetAttribute WidgetInfo{"sub_meter"};
};
// Has no WidgetInfo and is therefore skipped.
struct Unmarked : Widget {
    QUARROWE_TYPE_NAME(Unmarked, "Game.Widgets.Unmarked");
};
// Has a WidgetInfo, but with an empty name.
struct Unnamed : Widget {
    QUARROWE_TYPE_NAME(Unnamed, "Game.Widgets.Unnamed");
    static constexpr WidgetAttribute WidgetInfo{""};
};
// Uses the same name as Gauge, to trigger the duplicate policies.
struct OtherGauge : Widget {
    QUARROWE_TYPE_NAME(OtherGauge, "Game.Widgets.OtherGauge");
    static constexpr WidgetAttribute WidgetInfo{"gauge"};
};
struct NeedsArgument : Widget {
    QUARROWE_TYPE_NAME(NeedsArgument, "Game.Widgets.NeedsArgument");
    static constexpr WidgetAttribute WidgetInfo{"needs_argument"};
    // Declaring this constructor removes the implicit default one, so the registry has no way to
    // create the class.
    explicit NeedsArgument(int) {}
};

std::vector<std::string> NamesOf(std::span<const TypeRegistry<WidgetKind>::Entry> entries) {
    std::vector<std::string> names;
    for (const auto& entry : entries) names.push_back(entry.Name);
    return names;
}

// A template because the queries return a filtered range whose type is not the span that NamesOf
// takes.
template <class Range>
std::vector<std::string> ClassNamesOf(const Range& range) {
    std::vector<std::string> names;
    for (const auto& entry : range) names.emplace_back(entry.ClassName);
    return names;
}

TEST(TypeRegistry, KeepsRegistrationOrderAndFindsByTypeAndName) {
    // SubMeter comes before its base Meter, so the order below can come only from the list and not
    // from names or inheritance.
    const auto registry = TypeRegistry<WidgetKind>::Of<SubMeter, Gauge, Meter>();
    EXPECT_EQ(NamesOf(registry.Types()), (std::vector<std::string>{"sub_meter", "gauge", "meter"}));

    const auto* meter = registry.Find<Meter>();
    ASSERT_NE(meter, nullptr);
    EXPECT_EQ(meter->FullName, "Game.Widgets.Panel+Meter");
    EXPECT_EQ(meter->ClassName, "Meter");
    EXPECT_EQ(meter->Type, std::type_index(typeid(Meter)));
    EXPECT_EQ(registry.FindByName("meter"), meter);
    EXPECT_EQ(registry.Find(typeid(Meter)), meter);
    // Names are looked up by annotation and with exact case; the class name does not count.
    EXPECT_EQ(registry.FindByName("Meter"), nullptr);
    EXPECT_EQ(registry.Find<Unmarked>(), nullptr);
}

TEST(TypeRegistry, AClassWithoutItsAnnotationOrWithAnEmptyNameIsLoggedAndSkipped) {
    TestSupport::LogCapture log;
    const auto registry = TypeRegistry<WidgetKind>::Of<Gauge, Unmarked, Unnamed, Meter>();
    // The two faulty classes leave no gap, and Meter after them is still registered.
    EXPECT_EQ(NamesOf(registry.Types()), (std::vector<std::string>{"gauge", "meter"}));
    EXPECT_EQ(log.Conditions(Engine::LogType::Warning),
              (std::vector<std::string>{"[Widgets] Class 'Unmarked' has no Widget attribute!",
                                        "[Widgets] Class 'Unnamed' has no Widget attribute!"}));
}

TEST(TypeRegistry, AClassListedTwiceKeepsItsFirstPlace) {
    auto registry = TypeRegistry<WidgetKind>::Of<Gauge, Meter>();
    // Gauge is already present, so only SubMeter is added, at the end.
    registry.Register<SubMeter, Gauge>();
    EXPECT_EQ(NamesOf(registry.Types()), (std::vector<std::string>{"gauge", "meter", "sub_meter"}));
}

TEST(TypeRegistry, DuplicateNamesFollowTheKindsPolicy) {
    const auto replaced = TypeRegistry<WidgetKindWith<DuplicateNamePolicy::ReplaceEarlier>>::Of<Gauge, OtherGauge>();
    // Replacing affects the name lookup alone: both classes stay in the list and can still be
    // found by type.
    EXPECT_EQ(replaced.Count(), 2);
    EXPECT_EQ(replaced.FindByName("gauge")->ClassName, "OtherGauge");
    EXPECT_NE(replaced.Find<Gauge>(), nullptr);

    const auto kept = TypeRegistry<WidgetKindWith<DuplicateNamePolicy::KeepFirst>>::Of<Gauge, OtherGauge>();
    EXPECT_EQ(kept.FindByName("gauge")->ClassName, "Gauge");

    TypeRegistry<WidgetKindWith<DuplicateNamePolicy::Throw>> strict;
    // Registered on its own first, so that the exception below can come only from the second
    // class.
    strict.Register<Gauge>();
    try {
        strict.Register<OtherGauge>();
        FAIL() << "a second class named gauge was accepted";
    } catch (const System::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "An item with the same key has already been added. Key: gauge");
    }
    // The refused class leaves no trace: neither the count nor the lookup by type changes.
    EXPECT_EQ(strict.Count(), 1);
    EXPECT_EQ(strict.Find<OtherGauge>(), nullptr);
}

TEST(TypeRegistry, FaultsNameEveryClassPassedOverOrShadowedInListOrder) {
    TestSupport::LogCapture log;
    auto registry =
        TypeRegistry<WidgetKindWith<DuplicateNamePolicy::KeepFirst>>::Of<Gauge, Unmarked, OtherGauge, Meter>();
    // Faults add up over several calls, so these two follow those from the initial list. Gauge now
    // counts as listed twice, not as a duplicate name, because it is the same class.
    registry.Register<Unnamed, Gauge>();
    std::vector<std::string> faults;
    for (const RegistrationFault& fault : registry.Faults()) {
        // Kinds other than the first two are written as a shared name, so a new fault kind would
        // need its own branch here.
        const char* kind = fault.Kind == RegistrationFaultKind::MissingAnnotation ? "unannotated"
                           : fault.Kind == RegistrationFaultKind::ListedTwice     ? "twice"
                                                                                  : "same name";
        // A missing annotation has no name to report, which is why those expected strings end in a
        // space.
        faults.push_back(std::string(fault.Type.ClassName) + ": " + kind + " " + fault.Name);
    }
    EXPECT_EQ(faults, (std::vector<std::string>{"Unmarked: unannotated ", "OtherGauge: same name gauge",
                                                "Unnamed: unannotated ", "Gauge: twice gauge"}));

    // A clean list has none; a refused name under Throw leaves none either.
    EXPECT_TRUE((TypeRegistry<WidgetKind>::Of<Gauge, Meter>().Faults().empty()));
    TypeRegistry<WidgetKindWith<DuplicateNamePolicy::Throw>> strict;
    strict.Register<Gauge>();
    EXPECT_THROW(strict.Register<OtherGauge>(), System::ArgumentException);
    // Under Throw the exception is the only report; the clash is not recorded as a fault as well.
    EXPECT_TRUE(strict.Faults().empty());
}

TEST(TypeRegistry, AssignableQueriesUseTheClassItsListedBasesAndTheKindsBase) {
    auto registry = TypeRegistry<WidgetKind>::Of<Gauge, Meter, SubMeter>();
    EXPECT_EQ(ClassNamesOf(registry.AssignableTo<IReadOnlyGauge>()),
              (std::vector<std::string>{"Gauge", "Meter", "SubMeter"}));
    EXPECT_EQ(ClassNamesOf(registry.AssignableTo<IReadOnlyDial>()), (std::vector<std::string>{"Meter", "SubMeter"}));
    EXPECT_EQ(ClassNamesOf(registry.AssignableTo<Widget>()), (std::vector<std::string>{"Gauge", "Meter", "SubMeter"}));
    // A class is assignable to itself, so Gauge is found although it does not list itself as a
    // base.
    EXPECT_EQ(ClassNamesOf(AssemblyExtensions::GetClassesAssignableTo<Gauge>(registry)),
              (std::vector<std::string>{"Gauge"}));
    // A type unrelated to the registered classes gives an empty range and no error.
    EXPECT_TRUE(ClassNamesOf(registry.AssignableTo<std::string>()).empty());
}

TEST(TypeRegistry, AnAssignableQueryFiltersAnewOnEachWalk) {
    auto registry = TypeRegistry<WidgetKind>::Of<Gauge, Meter>();
    const auto gauges = AssemblyExtensions::GetClassesAssignableTo(registry, typeid(IReadOnlyGauge));
    EXPECT_EQ(ClassNamesOf(gauges), (std::vector<std::string>{"Gauge", "Meter"}));
    // OtherGauge stays out of the second walk because it does not list IReadOnlyGauge, while
    // SubMeter gets in through the bases it inherits. The query object was made before this call,
    // so it reads the current entries and not a snapshot.
    registry.Register<OtherGauge, SubMeter>();
    EXPECT_EQ(ClassNamesOf(gauges), (std::vector<std::string>{"Gauge", "Meter", "SubMeter"}));
}

TEST(TypeRegistry, CreatesMembersThatHaveAParameterlessConstructor) {
    const auto registry = TypeRegistry<WidgetKind>::Of<Gauge, NeedsArgument>();
    ASSERT_NE(registry.Find<Gauge>()->Create, nullptr);
    EXPECT_EQ(registry.Find<Gauge>()->Create()->Describe(), "gauge");
    // The class is registered all the same, only without a factory, so callers have to test Create
    // for null before calling it.
    EXPECT_EQ(registry.Find<NeedsArgument>()->Create, nullptr);
}

TEST(TypeRegistry, TheKindReadsTheGenericBasesArgumentAtRegistration) {
    const auto registry = TypeRegistry<WidgetKind>::Of<Gauge, Meter, SubMeter>();
    EXPECT_FALSE(registry.Find<Gauge>()->Annotation.DataType.has_value());
    // The type is kept as a run-time type_index, so it can be compared without knowing the
    // widget's class.
    EXPECT_EQ(registry.Find<Meter>()->Annotation.DataType, std::type_index(typeid(int)));
    EXPECT_EQ(registry.Find<SubMeter>()->Annotation.DataType, std::type_index(typeid(int)));
}

// A template that no widget derives from, used to show that having some other generic base is not
// enough.
template <class T>
struct GenericInterface {
    virtual ~GenericInterface() = default;
};
struct PlainClass {};

TEST(AssemblyExtensions, FindsTheConstructedGenericBase) {
    // The generic type itself counts as its own subclass, so the search starts at the class and
    // not at its first base.
    static_assert(AssemblyExtensions::IsSubclassOfRawGeneric<DataWidget, DataWidget<float>>);
    static_assert(
        std::is_same_v<AssemblyExtensions::FoundGenericType<DataWidget, DataWidget<float>>, DataWidget<float>>);
    static_assert(AssemblyExtensions::IsSubclassOfRawGeneric<DataWidget, SubMeter>);
    // The result is the constructed base, DataWidget<int>, even when it lies two levels up.
    static_assert(std::is_same_v<AssemblyExtensions::FoundGenericType<DataWidget, SubMeter>, DataWidget<int>>);
    static_assert(std::is_same_v<AssemblyExtensions::GenericArgument<DataWidget, SubMeter, 0>, int>);
    static_assert(!AssemblyExtensions::IsSubclassOfRawGeneric<DataWidget, Gauge>);
    static_assert(!AssemblyExtensions::IsSubclassOfRawGeneric<DataWidget, PlainClass>);
    static_assert(!AssemblyExtensions::IsSubclassOfRawGeneric<GenericInterface, Meter>);
    // The checks above are done once this compiles; this line only marks the test as passed.
    SUCCEED();
}

TEST(TypeName, FullAndSimpleNamesAreStaticData) {
    // Use in static_assert requires the name to be a constant expression, so it cannot be built at
    // run time.
    static_assert(FullNameOf<Meter>() == "Game.Widgets.Panel+Meter");
    static_assert(SimpleNameOf<Meter>() == "Meter");
    static_assert(SimpleTypeName("Plain") == "Plain");
    static_assert(NamedType<SubMeter>);
    // A class that leaves the line out does not take its base's name.
    struct Derived : Gauge {};
    static_assert(!NamedType<Derived>);
    SUCCEED();
}

TEST(ReflectionUtils, TypeNameWithoutAssemblyIsTheTextAfterTheLastDot) {
    EXPECT_EQ(ReflectionUtils::GetTypeNameWithoutAssembly("Game.Model.RegionModel"), "RegionModel");
    EXPECT_EQ(ReflectionUtils::GetTypeNameWithoutAssembly("RegionModel"), "RegionModel");
    // Nothing follows the last dot, so the result is empty; a name with no dot comes back whole.
    EXPECT_EQ(ReflectionUtils::GetTypeNameWithoutAssembly("Trailing."), "");
}

TEST(TypeExtension, NullableTests) {
    static_assert(TypeExtension::IsNullable<std::optional<int>>);
    static_assert(!TypeExtension::IsNullable<int>);
    static_assert(std::is_same_v<TypeExtension::AsNonNullable<std::optional<int>>, int>);
    static_assert(std::is_same_v<TypeExtension::AsNonNullable<std::string>, std::string>);
    // Wider than IsNullable: raw and shared pointers count here along with optional, since each of
    // them can hold null.
    static_assert(TypeExtension::IsNullAssignable<std::optional<int>>);
    static_assert(TypeExtension::IsNullAssignable<Widget*>);
    static_assert(TypeExtension::IsNullAssignable<std::shared_ptr<Widget>>);
    static_assert(!TypeExtension::IsNullAssignable<int>);
    // The default of an optional is the empty one, not an optional that holds 0.
    EXPECT_EQ(TypeExtensions::GetDefaultValue<std::optional<int>>(), std::nullopt);
    EXPECT_EQ(TypeExtensions::GetDefaultValue<int>(), 0);
}

TEST(TypeExtensions, ImplicitWideningFollowsTheRuntimesTable) {
    struct Case {
        NumericType source, target;
        bool widens;
    };
    using enum NumericType;
    // Widening excludes the same type, so Int32 to Int32 is false. It concerns range and not
    // precision: Int64 to Single is allowed, while Char to Int16 is refused because the upper half
    // of Char does not fit. Decimal and the floating types do not convert to each other in either
    // direction.
    const std::vector<Case> cases{
        {Int32, Int32, false},    {UInt32, Int64, true},  {Single, Decimal, false}, {Single, Double, true},
        {Char, UInt16, true},     {Char, Int16, false},   {SByte, Byte, false},     {Byte, UInt64, true},
        {UInt64, Int64, false},   {Int64, Single, true},  {Double, Single, false},  {Boolean, Int32, false},
        {Decimal, Double, false}, {Other, Double, false},
    };
    for (const Case& c : cases) {
        // Packs both enumerators into one number for the failure message, source in the hundreds
        // and target below.
        SCOPED_TRACE(static_cast<int>(c.source) * 100 + static_cast<int>(c.target));
        EXPECT_EQ(TypeExtensions::IsImplicitlyAssignableFrom(c.source, c.target), c.widens);
    }
    EXPECT_TRUE((TypeExtensions::IsImplicitlyAssignableFrom<std::uint32_t, std::int64_t>()));
    EXPECT_FALSE((TypeExtensions::IsImplicitlyAssignableFrom<int, int>()));
    // The char16_t type takes the role of Char, which widens to float.
    EXPECT_TRUE(TypeExtensions::IsImplicitlyAssignableFrom(typeid(char16_t), typeid(float)));
    // A type that is not numeric gives false and does not throw.
    EXPECT_FALSE(TypeExtensions::IsImplicitlyAssignableFrom(typeid(std::string), typeid(double)));
    // The decimal target is reached through the type forms too, not only through NumericType.
    EXPECT_TRUE((TypeExtensions::IsImplicitlyAssignableFrom<std::int32_t, System::Decimal>()));
    EXPECT_TRUE(TypeExtensions::IsImplicitlyAssignableFrom(typeid(std::uint64_t), typeid(System::Decimal)));
    EXPECT_FALSE((TypeExtensions::IsImplicitlyAssignableFrom<float, System::Decimal>()));
    EXPECT_FALSE((TypeExtensions::IsImplicitlyAssignableFrom<System::Decimal, double>()));
}

TEST(ConstCollectionGenerator, IdentifiersSplitAtEveryCapital) {
    struct Case {
        std::string_view name, declaration;
    };
    // Each capital after the first character starts a new word, so runs of capitals are split as
    // well: UIClick becomes U_I_CLICK. The string value keeps the original spelling; only the
    // identifier changes.
    const std::vector<Case> cases{
        {"AudioLibrary", "    static constexpr std::string_view AUDIO_LIBRARY = \"AudioLibrary\";"},
        {"music", "    static constexpr std::string_view MUSIC = \"music\";"},
        {"UIClick", "    static constexpr std::string_view U_I_CLICK = \"UIClick\";"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ConstCollectionGenerator::AddToCollection(c.name), c.declaration);
    }
}

TEST(ConstCollectionGenerator, WritesTheClassFileAndReportsAMissingFolder) {
    TestSupport::TemporaryFolder root;
    const std::vector<std::string> items{"Click", "BackgroundMusic"};
    // The generator does not create the output folder, so the caller has to make sure that it
    // exists.
    EXPECT_THROW(ConstCollectionGenerator::CreateFile(root.Path().string(), "AudioLibrary", items),
                 System::IOException);

    std::filesystem::create_directories(root.Path() / "Assets/Scripts/Generated");
    // Puts a file in place beforehand, to show that its content is replaced and not added to.
    System::IO::File::WriteAllText((root.Path() / "Assets/Scripts/Generated/AudioLibraryCollection.h").string(), "old");
    ConstCollectionGenerator::CreateFile(root.Path().string(), "AudioLibrary", items);
    // The whole text is compared, so spacing, line ends and the order of the items all count. The
    // struct and the file both take the collection name followed by Collection.
    EXPECT_EQ(
        System::IO::File::ReadAllText((root.Path() / "Assets/Scripts/Generated/AudioLibraryCollection.h").string()),
        "// Generated by ConstCollectionGenerator; changes are overwritten.\n"
        "#pragma once\n"
        "#include <string_view>\n"
        "\n"
        "struct AudioLibraryCollection {\n"
        "    static constexpr std::string_view CLICK = \"Click\";\n"
        "    static constexpr std::string_view BACKGROUND_MUSIC = \"BackgroundMusic\";\n"
        "};\n");
}

} // namespace
