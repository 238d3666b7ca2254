/*
 * Keeps the unlocked materials as one list, newest first, and answers lookups by scanning it from
 * the front. The unlock command adds to the list through AddMaterial, and the tag lookup relies on
 * the order this leaves. Turning price segments into items goes through the tag lookup, so the
 * same segments can give other items after an unlock.
 */
#include "Scripts/Game/Model/MaterialAvailability/MaterialAvailabilityModel.h"

#include <algorithm>
#include <vector>

#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Game/Model/CommandOutput.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "System/Exception.h"

namespace Game::Model::MaterialAvailability {

using Identifiers::MaterialId;

MaterialId MaterialAvailabilityModel::GetLatestMaterialByTag(const std::string& tag) const {
    if (Context() == nullptr) throw System::NullReferenceException();
    auto& definitions = Context()->RequireDefinitions();
    for (const MaterialId& id : Data().Materials) {
        const auto definition = definitions.Get<::Definitions::MaterialDefinition>(id.Id());
        const auto& tags = definition->Tags();
        // The first hit is the newest: with [B, A] unlocked and both carrying the tag, B is
        // returned.
        if (std::find(tags.begin(), tags.end(), tag) != tags.end()) return id;
    }
    Log::Error("Missing any material for tag '" + tag + "'", "MaterialAvailabilityModel");
    // The empty id tests false, which ConvertToItemCollectionVO uses to drop the segment.
    return MaterialId();
}

ValueObjects::ItemCollectionVO MaterialAvailabilityModel::ConvertToItemCollectionVO(
    const ValueObjects::SegmentedMaterialVO& segments) const {
    std::vector<ValueObjects::Item> items;
    for (const auto& segment : segments.Items) {
        if (segment.Type == "id") {
            // An id is taken as given, with no test that the material is unlocked.
            items.emplace_back(MaterialId(segment.Value), segment.Amount, false, 0);
        } else if (segment.Type == "tag") {
            // An item of no material would reach the warehouse as an invalid id; leave it out.
            const MaterialId id = GetLatestMaterialByTag(segment.Value);
            if (id) items.emplace_back(id, segment.Amount, false, 0);
        }
    }
    return ValueObjects::ItemCollectionVO(std::move(items));
}

bool MaterialAvailabilityModel::IsMaterialUnlocked(const MaterialId& materialId) const {
    const auto& materials = Data().Materials;
    return std::find(materials.begin(), materials.end(), materialId) != materials.end();
}

void MaterialAvailabilityModel::AddMaterial(const MaterialId& materialId) {
    auto& materials = Data().Materials;
    // Adding C to [B, A] gives [C, B, A]; adding A again leaves [B, A], so a repeat cannot change
    // what a tag stands for.
    if (std::find(materials.begin(), materials.end(), materialId) == materials.end())
        materials.insert(materials.begin(), materialId);
}

const Quarrowe::Common::ICommandOutputData* MaterialAvailabilityUnlockCommand::Execute(
    MaterialAvailabilityUnlockInput data) {
    Context()->Require<MaterialAvailabilityModel>().AddMaterial(data.MaterialDefinitionId);
    return CommandOutput::Server();
}

} // namespace Game::Model::MaterialAvailability
