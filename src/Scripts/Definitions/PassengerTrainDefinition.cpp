/*
 * Gives typed access to passenger train rows, builds the list of wagon assets for a train of a
 * given length, and selects trains by era. Ids and wagon names are converted once and cached in
 * the row, and the era query relies on the cached era id.
 */
#include "Scripts/Definitions/PassengerTrainDefinition.h"

#include <algorithm>
#include <cstddef>

#include "Quarrowe.Common.Utils/EnumUtils.h"
#include "Scripts/Definitions/DefinitionUtils.h"
#include "Scripts/Definitions/GameDefinitions.h"

namespace Definitions {

using namespace Game::Model::Identifiers;

const PassengerTrainId& PassengerTrainDefinition::Id() const {
    if (!_id) _id = PassengerTrainId(IdRaw);
    return *_id;
}

const EraId& PassengerTrainDefinition::EraId() const {
    // The full name is needed because inside this class EraId alone means the method.
    if (!_eraId) _eraId = Game::Model::Identifiers::EraId(EraIdRaw);
    return *_eraId;
}

Game::Model::Trainyard::TrainEngineTypeEnum PassengerTrainDefinition::EngineType() const {
    // The column is loaded as text, so an unknown engine kind shows up at this read and not at
    // load.
    return Quarrowe::Common::Utils::EnumUtils::ToEnum<Game::Model::Trainyard::TrainEngineTypeEnum>(
        std::string_view(EngineTypeRaw), IdRaw);
}

const std::vector<std::string>& PassengerTrainDefinition::WagonAssetNames() const {
    if (!_wagonAssetNames) _wagonAssetNames = DefinitionUtils::ParseStrings(WagonAssetNamesRaw, ';');
    return *_wagonAssetNames;
}

const RegularContentOfferId& PassengerTrainDefinition::RegularContentOfferId() const {
    // The outer optional records whether the conversion has run; a NULL column still stores an
    // absent id, so it is handled only once.
    if (!_regularContentOfferId) {
        _regularContentOfferId = RegularContentOfferIdRaw
                                     ? Game::Model::Identifiers::RegularContentOfferId(*RegularContentOfferIdRaw)
                                     : Game::Model::Identifiers::RegularContentOfferId();
    }
    return *_regularContentOfferId;
}

std::vector<std::string> PassengerTrainDefinition::GetWagonNames(std::int32_t countWagons) const {
    const std::vector<std::string>& names = WagonAssetNames();
    std::vector<std::string> wagons;
    if (names.empty() || countWagons < 1) return wagons;
    const auto count = static_cast<std::size_t>(countWagons);
    wagons.reserve(count);
    // Handled apart because the cycle below would have length 0 and the modulo would divide by
    // zero.
    if (names.size() == 1) {
        wagons.assign(count, names.front());
        return wagons;
    }
    // Taken from the back: the last name once, then the ones before it downwards, round and round.
    const std::size_t cycle = names.size() - 1;
    wagons.push_back(names.back());
    // With A;B;C and a count of 4, cycle is 2: C is already in, then i = 1, 2, 3 pick B, A, B.
    // Reversing C, B, A, B gives B, A, B, C.
    for (std::size_t i = 1; i < count; ++i) wagons.push_back(names[cycle - 1 - (i - 1) % cycle]);
    std::reverse(wagons.begin(), wagons.end());
    return wagons;
}

std::vector<std::shared_ptr<const PassengerTrainDefinition>> PassengerTrainDefinitionExtension::GetPassengerTrainDefinitionsByEra(
    GameDefinitions& definitions, const EraId& eraId) {
    std::vector<std::shared_ptr<const PassengerTrainDefinition>> result;
    for (const auto& row : *definitions.Get<PassengerTrainDefinition>()) {
        // An absent era is tested first, so in that case no row has to convert its era id.
        if (!eraId || row->EraId() == eraId) result.push_back(row);
    }
    return result;
}

} // namespace Definitions
