#pragma once
// Reads of the city model for the city's scene components and markers: each answer is null where
// the context has no game model yet or the city's data is not loaded.
#include <optional>
#include <string>

#include "Scripts/Game/Model/City/ICityModel.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "System/Exception.h"

namespace Game::Presentation::City {

inline const Game::Model::City::ICityModel* CityModelOf(PresentationContext* context) {
    if (context == nullptr || context->GameModel() == nullptr) return nullptr;
    return context->GetModel<Game::Model::City::ICityModel>();
}

inline const Game::Model::City::CityBuildingsSessionData* BuildingsOf(const Game::Model::City::ICityModel* model) {
    if (model == nullptr) return nullptr;
    try {
        return &model->CityBuildingsSessionData();
    } catch (const System::NullReferenceException&) {
        return nullptr;
    }
}

inline const Game::Model::City::CityMapSessionData* MapOf(const Game::Model::City::ICityModel* model) {
    if (model == nullptr) return nullptr;
    try {
        return &model->CityMapSessionData();
    } catch (const System::NullReferenceException&) {
        return nullptr;
    }
}

// The first record with the reference; null for none or no reference.
template <class TList>
auto FindByReference(const TList& list, const std::optional<std::string>& reference) -> typename TList::value_type {
    if (!reference) return nullptr;
    for (const auto& record : list) {
        if (record && record->Reference == reference) return record;
    }
    return nullptr;
}

} // namespace Game::Presentation::City
