/*
 * Keeps the live platform crates in one vector and searches it from the front. Lookups hand out
 * shared pointers to the model's own records, so a change made through one is seen by every
 * holder.
 */
#include "Scripts/Game/Model/CrateAd/CrateModel.h"

#include <algorithm>

namespace Game::Model::CrateAd {

std::shared_ptr<CrateData> CrateModel::GetCrateData(std::string_view crateId) const {
    for (const auto& crate : _crates) {
        if (crate->CrateId == crateId) return crate;
    }
    return nullptr;
}

std::vector<std::shared_ptr<CrateData>> CrateModel::GetCratesData(std::int32_t railPlatformIndex) const {
    std::vector<std::shared_ptr<CrateData>> found;
    for (const auto& crate : _crates) {
        if (crate->RailPlatformIndex == railPlatformIndex) found.push_back(crate);
    }
    return found;
}

std::int32_t CrateModel::GetRailPlatformCratesCount(std::int32_t railPlatformIndex) const {
    return static_cast<std::int32_t>(GetCratesData(railPlatformIndex).size());
}

// Null is dropped here, which lets the lookups dereference each entry unchecked.
void CrateModel::AddData(std::shared_ptr<CrateData> crateData) {
    if (crateData) _crates.push_back(std::move(crateData));
}

// Matches by pointer identity, not by id: a copy of a crate removes nothing.
void CrateModel::RemoveData(const std::shared_ptr<CrateData>& crateData) {
    const auto found = std::find(_crates.begin(), _crates.end(), crateData);
    if (found != _crates.end()) _crates.erase(found);
}

} // namespace Game::Model::CrateAd
