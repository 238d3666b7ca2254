#pragma once
// What the test backend's rule tests read: the fixture definitions, looked up once a process, and a
// warehouse block holding the given materials.
#include <initializer_list>
#include <utility>

#include "TestBackend/InitialDataRoutes.h"
#include "TestBackend/PlayerState.h"
#include "TestSupport/FixturePaths.h"

namespace TestBackendRuleData {

inline const TestBackend::PlayerState::Lookup& Definitions() {
    static const TestBackend::PlayerState::Lookup lookup =
        TestBackend::PlayerState::DefinitionsOf(TestSupport::FixturePaths::Definitions());
    return lookup;
}

inline TestBackend::PlayerState::Json Stock(std::initializer_list<std::pair<const char*, int>> materials) {
    TestBackend::PlayerState::Json list = TestBackend::PlayerState::Json::array();
    for (const auto& [material, amount] : materials)
        list.push_back(TestBackend::PlayerState::Json{{"DefinitionId", material}, {"Amount", amount}});
    return TestBackend::InitialDataEndpoints::Block("warehouse", TestBackend::PlayerState::Json{{"Materials", list}});
}

} // namespace TestBackendRuleData
