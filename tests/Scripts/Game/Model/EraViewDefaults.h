#pragma once
// Neutral answers to the era view's questions that a test stand-in does not ask about: one era
// with no neighbours, no map points, every year visited. A stand-in derives from it and overrides
// what its tests need.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Scripts/Game/Model/Era/IEraModel.h"

namespace Game::Model::Testing {

class EraViewDefaults : public Era::IEraModel {
public:
    std::vector<Identifiers::EraId> GetCurrentAndPreviousEras() const override { return {GetCurrentEra()}; }
    Identifiers::EraId GetCurrentEra() const override { return Identifiers::EraId("era_1"); }
    bool IsEraUnlocked(const Identifiers::EraId& eraId) const override { return eraId == GetCurrentEra(); }
    std::optional<Identifiers::EraId> GetPreviousEra(const Identifiers::EraId&) const override { return std::nullopt; }
    std::pair<std::int32_t, std::int32_t> GetMapPointProgressInEra(const Identifiers::EraId&) const override {
        return {0, 0};
    }
    bool HasCollectedAllMapPoints(const Identifiers::EraId&) const override { return true; }
    std::int32_t GetEraIdOrderIndex(const Identifiers::EraId& eraId) const override {
        return eraId == GetCurrentEra() ? 0 : -1;
    }
    bool VisitedEraYear(const Identifiers::EraYearId&) const override { return true; }
    std::optional<Identifiers::EraId> GetNextEra(const Identifiers::EraId&) const override { return std::nullopt; }
    std::optional<std::string> GetNextEraName(const Identifiers::EraId&) const override { return std::nullopt; }
    std::string GetEraMapAsset(const Identifiers::EraId&) const override { return {}; }
    std::string GetCurrentEraMapAsset() const override { return {}; }
};

} // namespace Game::Model::Testing
