/*
 * Gives typed access to locomotive rows and filters the locomotive table by era and by event use.
 * Ids are wrapped on first read and kept in the row, while the engine type is converted on each
 * call. The era query also reads the event run table when event locomotives are to be left out.
 */
#include "Scripts/Definitions/LocomotiveDefinition.h"

#include <algorithm>
#include <unordered_set>

#include "Quarrowe.Common.Utils/EnumUtils.h"
#include "Scripts/Definitions/EventRunDefinition.h"
#include "Scripts/Definitions/GameDefinitions.h"

namespace Definitions {

using namespace Game::Model::Identifiers;

const LocomotiveId& LocomotiveDefinition::Id() const {
    if (!_id) _id = LocomotiveId(IdRaw);
    return *_id;
}

Game::Model::Trainyard::TrainEngineTypeEnum LocomotiveDefinition::EngineType() const {
    return Quarrowe::Common::Utils::EnumUtils::ToEnum<Game::Model::Trainyard::TrainEngineTypeEnum>(
        std::string_view(EngineTypeRaw), IdRaw);
}

const EraId& LocomotiveDefinition::EraId() const {
    if (!_eraId) _eraId = Game::Model::Identifiers::EraId(EraIdRaw);
    return *_eraId;
}

const RegularContentOfferId& LocomotiveDefinition::RegularContentOfferId() const {
    if (!_regularContentOfferId) {
        // Only a null column gives the default id here; an empty text is still wrapped as an id,
        // unlike the speech group columns of other tables.
        _regularContentOfferId = RegularContentOfferIdRaw
                                     ? Game::Model::Identifiers::RegularContentOfferId(*RegularContentOfferIdRaw)
                                     : Game::Model::Identifiers::RegularContentOfferId();
    }
    return *_regularContentOfferId;
}

std::vector<std::shared_ptr<const LocomotiveDefinition>> LocomotiveDefinitionExtension::GetLocomotiveDefinitions(
    GameDefinitions& definitions) {
    const auto rows = definitions.Get<LocomotiveDefinition>();
    // Copies the row pointers into a new list, so a caller may sort or trim it without touching
    // the table.
    return {rows->begin(), rows->end()};
}

std::vector<std::shared_ptr<const LocomotiveDefinition>> LocomotiveDefinitionExtension::GetLocomotiveDefinitionsByEra(
    GameDefinitions& definitions, const Game::Model::Identifiers::EraId& eraId, bool withEventLocomotives) {
    std::vector<std::shared_ptr<const LocomotiveDefinition>> result;
    for (const auto& row : *definitions.Get<LocomotiveDefinition>()) {
        // An absent era short-circuits the test, so every row passes.
        if (!eraId || row->EraId() == eraId) result.push_back(row);
    }
    if (withEventLocomotives) return result;
    // Collected into one set first, so that each row needs a single lookup however many runs there
    // are, and a locomotive listed by several runs counts once.
    std::unordered_set<LocomotiveId> eventLocomotives;
    for (const auto& run : *definitions.Get<EventRunDefinition>()) {
        eventLocomotives.insert(run->LocomotiveIds().begin(), run->LocomotiveIds().end());
    }
    // If the era has L1, L2 and L3 and some run lists L2, then L1 and L3 remain, still in table
    // order.
    std::erase_if(result, [&](const auto& row) { return eventLocomotives.contains(row->Id()); });
    return result;
}

std::shared_ptr<const LocomotiveDefinition> LocomotiveDefinitionExtension::GetFirstOrDefaultLocomotive(
    GameDefinitions& definitions, std::string_view id) {
    for (const auto& row : *definitions.Get<LocomotiveDefinition>()) {
        // Compares the raw text, so case matters and no id object is built.
        if (row->IdRaw == id) return row;
    }
    return nullptr;
}

} // namespace Definitions
