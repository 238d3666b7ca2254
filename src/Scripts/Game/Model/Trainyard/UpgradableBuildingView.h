#pragma once
// The upgrade members of a building model whose level rows carry the shared upgrade columns, as
// the presentation reads every trainyard building. It reads the model anew on every call and lives
// as long as the model that holds it.
#include <optional>

#include "Scripts/Game/Model/Trainyard/IUpgradableBuildingModel.h"

namespace Game::Model::Trainyard {

// The next level's upgrade columns of a level row, as the presentation reads them.
template <class TLevelRow>
BuildingNextLevelDefinition ToNextLevelDefinition(const TLevelRow& next) {
    return BuildingNextLevelDefinition{ValueObjects::ItemCollectionVO(next.UpgradePrice().Items()), next.UpgradeDuration,
                                       next.RequiredEraYear(), ValueObjects::ItemCollectionVO(next.GemPrice().Items()),
                                       next.GemRequiredEraYear()};
}

template <class TModel>
class UpgradableBuildingView final : public IUpgradableBuildingModel {
public:
    explicit UpgradableBuildingView(const TModel* model) : _model(model) {}

    bool CanFinishUpgrade() const override { return _model->CanFinishUpgrade(); }
    // Level 0 without a level row; the level row's id is its level number.
    BuildingLevelDefinition LevelDefinition() const override {
        const auto level = _model->LevelDefinition();
        const std::int32_t number = level ? level->Level : 0;
        return BuildingLevelDefinition{number, number};
    }
    std::optional<BuildingNextLevelDefinition> NextLevelDefinition() const override {
        const auto next = _model->NextLevelDefinition();
        if (!next) return std::nullopt;
        return ToNextLevelDefinition(*next);
    }
    bool IsUpgrading() const override { return _model->IsUpgrading(); }
    System::DateTime UpgradeFinishedAt() const override { return _model->UpgradeFinishedAt(); }

private:
    const TModel* _model;
};

} // namespace Game::Model::Trainyard
