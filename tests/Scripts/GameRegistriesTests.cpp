// Every registration list of the game held against what its registry passes over or shadows (a
// class listed twice, one without its annotation, two under one name) and against the key each
// kind finds its members by (a command's input type, a server command's data type, a model's
// data block), and every command input record of the sources against the commands that read them.
// Registration itself only logs these; here each one fails and names its class.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <regex>
#include <set>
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
#include "TestSupport/FixturePaths.h"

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

// Every command input record declared in the game's sources, by full name, with the files that
// declare it. The processor finds a command by the input's own type, so a record that no command
// reads (or a second record under a command's input name) is sent to nothing. A record that names
// its backend command itself (an AsyncCommandAttribute) goes to the backend without the processor.
std::map<std::string, std::vector<std::string>> DeclaredInputs() {
    static const std::regex declaration(
        R"re(QUARROWE_COMMAND_(?:REFERENCE_)?INPUT(?:_DECLARE)?\(\s*[A-Za-z0-9_]+\s*,\s*"([^"]+)")re");
    const std::filesystem::path sources =
        std::filesystem::path(TestSupport::FixturePaths::SourceData()).parent_path() / "src" / "Scripts";
    std::map<std::string, std::vector<std::string>> declared;
    for (const auto& file : std::filesystem::recursive_directory_iterator(sources)) {
        const auto extension = file.path().extension();
        if (!file.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        std::ifstream in(file.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (auto at = text.find("QUARROWE_COMMAND_"); at != std::string::npos;
             at = text.find("QUARROWE_COMMAND_", at + 1)) {
            // The macro call alone: its name, its arguments' start and the full name.
            const std::string call = text.substr(at, 400);
            std::smatch match;
            if (!std::regex_search(call, match, declaration, std::regex_constants::match_continuous)) continue;
            const auto from = at + static_cast<std::size_t>(match.length());
            const std::string_view record = std::string_view(text).substr(from, text.find("};", from) - from);
            if (record.find("AsyncCommandAttribute") != std::string_view::npos) continue;
            declared[match[1].str()].push_back(std::filesystem::relative(file.path(), sources).generic_string());
        }
    }
    return declared;
}

std::vector<std::string> InputProblems() {
    std::set<std::string> read;
    for (const auto& entry : Game::Model::GameModelContext::Commands().Types()) {
        if (auto type = ReadType(entry.Annotation.BaseInputType, entry.Annotation.Attribute.CommandInputDataType()))
            read.insert(*type);
    }
    std::vector<std::string> problems;
    const auto declared = DeclaredInputs();
    if (declared.empty()) problems.push_back("no input record found in the sources");
    for (const auto& [name, files] : declared) {
        if (files.size() > 1) {
            std::string where;
            for (const auto& file : files) where += " " + file;
            problems.push_back("'" + name + "' is declared more than once:" + where);
        }
        if (!read.contains(name)) problems.push_back("'" + name + "' (" + files.front() + ") is read by no command");
    }
    return problems;
}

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
                                           RegistryCase{"CommandInputs", InputProblems},
                                           RegistryCase{"ServerCommands", ServerCommandProblems},
                                           RegistryCase{"Models", ModelProblems}, RegistryCase{"Tables", TableProblems},
                                           RegistryCase{"Telemetry", TelemetryProblems},
                                           RegistryCase{"Managers", ManagerProblems}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
