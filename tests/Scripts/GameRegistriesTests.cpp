// Every registration list of the game held against what its registry passes over or shadows (a
// class listed twice, one without its annotation, two under one name) and against the key each
// kind finds its members by (a command's input type, a server command's data type, a model's
// data block). Registration itself only logs these; here each one fails and names its class.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "Quarrowe.Common.EventTracking/DwhEventTracking.h"
#include "Quarrowe.Common.EventTracking/DwhService.h"
#include "Quarrowe.Common.Utils/TypeRegistry.h"
#include "Scripts/Definitions/DefinitionTables.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/ModelRegistry.h"
#include "Scripts/Game/Presentation/Managers/ManagerRegistry.h"

namespace {

using Quarrowe::Common::Utils::RegistrationFault;
using Quarrowe::Common::Utils::RegistrationFaultKind;

std::string Describe(const RegistrationFault& fault) {
    const std::string type(fault.Type.FullName);
    switch (fault.Kind) {
    case RegistrationFaultKind::MissingAnnotation: return "'" + type + "' is listed without its annotation";
    case RegistrationFaultKind::ListedTwice: return "'" + type + "' is listed twice";
    case RegistrationFaultKind::SameName:
        return "'" + type + "' takes the name '" + fault.Name + "' of a class listed before it";
    }
    return "'" + type + "' has an unknown fault";
}

// The faults, then every entry whose key is missing or taken by an earlier entry. A key of none
// is reported as "has no <what>".
template <class Registry, class KeyOf>
std::vector<std::string> ProblemsOf(const Registry& registry, std::string_view what, KeyOf keyOf) {
    std::vector<std::string> problems;
    for (const RegistrationFault& fault : registry.Faults()) problems.push_back(Describe(fault));
    std::map<std::string, std::string_view> owners;
    for (const auto& entry : registry.Types()) {
        const std::string type(entry.FullName);
        const std::optional<std::string> key = keyOf(entry);
        if (!key) {
            problems.push_back("'" + type + "' has no " + std::string(what));
            continue;
        }
        const auto [owner, first] = owners.emplace(*key, entry.FullName);
        if (!first) {
            problems.push_back("'" + type + "' has the " + std::string(what) + " '" + *key + "' of '" +
                               std::string(owner->second) + "'");
        }
    }
    return problems;
}

template <class Registry>
std::vector<std::string> FaultsOf(const Registry& registry) {
    std::vector<std::string> problems;
    for (const RegistrationFault& fault : registry.Faults()) problems.push_back(Describe(fault));
    return problems;
}

// The type a command reads: the one of its typed base, else the one its attribute names.
template <class Info>
std::optional<std::string> ReadType(const Info* fromBase, const Info* fromAttribute) {
    const Info* info = fromBase != nullptr ? fromBase : fromAttribute;
    if (info == nullptr) return std::nullopt;
    if constexpr (requires { info->FullName; }) {
        return std::string(info->FullName);
    } else {
        return std::string(info->Name);
    }
}

std::vector<std::string> CommandProblems() {
    return ProblemsOf(Game::Model::GameModelContext::Commands(), "input type", [](const auto& entry) {
        return ReadType(entry.Annotation.BaseInputType, entry.Annotation.Attribute.CommandInputDataType());
    });
}

std::vector<std::string> ServerCommandProblems() {
    return ProblemsOf(Game::Model::GameModelContext::BackendCommands(), "data type", [](const auto& entry) {
        return ReadType(entry.Annotation.BaseDataType, entry.Annotation.Attribute.EnvelopeDataType());
    });
}

std::vector<std::string> ModelProblems() {
    return ProblemsOf(Game::Model::GameModels(), "ModelAttribute data name",
                      [](const auto& entry) -> std::optional<std::string> {
                          if (!entry.Annotation.Attribute || entry.Annotation.Attribute->DataName.empty()) {
                              return std::nullopt;
                          }
                          return std::string(entry.Annotation.Attribute->DataName);
                      });
}

// The table name is the registry's own name: a second class for one table is a SameName fault.
std::vector<std::string> TableProblems() { return FaultsOf(Definitions::DefinitionTables()); }

// The events every tracking service knows from its start, found by their event name.
std::vector<std::string> TelemetryProblems() {
    const Quarrowe::Common::EventTracking::DwhEventTracking tracking(
        std::make_shared<Quarrowe::Common::EventTracking::DwhService>());
    return FaultsOf(tracking.Events());
}

// The presentation managers, found by their class name.
std::vector<std::string> ManagerProblems() { return FaultsOf(Game::Presentation::Managers::GameManagers()); }

struct RegistryCase {
    const char* Name;
    std::function<std::vector<std::string>()> Problems;
};
void PrintTo(const RegistryCase& registry, std::ostream* out) { *out << registry.Name; }

class GameRegistryTest : public ::testing::TestWithParam<RegistryCase> {};

TEST_P(GameRegistryTest, ListsEachClassOnceWithItsAnnotationAndAKeyOfItsOwn) {
    const std::vector<std::string> problems = GetParam().Problems();
    for (const std::string& problem : problems) ADD_FAILURE() << GetParam().Name << ": " << problem;
    EXPECT_TRUE(problems.empty());
}

INSTANTIATE_TEST_SUITE_P(EveryGameRegistry, GameRegistryTest,
                         ::testing::Values(RegistryCase{"Commands", CommandProblems},
                                           RegistryCase{"ServerCommands", ServerCommandProblems},
                                           RegistryCase{"Models", ModelProblems}, RegistryCase{"Tables", TableProblems},
                                           RegistryCase{"Telemetry", TelemetryProblems},
                                           RegistryCase{"Managers", ManagerProblems}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
