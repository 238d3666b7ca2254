#pragma once
// The materials the player has unlocked, newest first. Prices may name a material by tag; the
// tag stands for the newest unlocked material that carries it.
#include <optional>
#include <string>

#include "Quarrowe.Common.Application/Commands/CommandAttribute.h"
#include "Quarrowe.Common.Application/Commands/CommandBase.h"
#include "Quarrowe.Common.Utils/TypeRegistry.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/IReadOnlyModel.h"
#include "Scripts/Game/Model/MaterialAvailability/MaterialAvailabilitySessionData.h"
#include "Scripts/Game/Model/ModelAttribute.h"
#include "Scripts/Game/Model/ModelBase.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"
#include "Scripts/Game/Model/ValueObjects/SegmentedMaterial.h"

namespace Game::Model::MaterialAvailability {

class IMaterialAvailabilityModel : public virtual IReadOnlyModel {
public:
    // An absent id (and an error log line) when no unlocked material carries the tag.
    virtual Identifiers::MaterialId GetLatestMaterialByTag(const std::string& tag) const = 0;
    // "id" and "tag" segments in order, any other type skipped; a tag no unlocked material
    // carries is left out (and logged).
    virtual ValueObjects::ItemCollectionVO ConvertToItemCollectionVO(
        const ValueObjects::SegmentedMaterialVO& segments) const = 0;
    virtual bool IsMaterialUnlocked(const Identifiers::MaterialId& materialId) const = 0;
};

class MaterialAvailabilityModel final : public ModelBase<MaterialAvailabilitySessionData>,
                                        public IMaterialAvailabilityModel {
public:
    QUARROWE_TYPE_NAME(MaterialAvailabilityModel, "Game.Model.MaterialAvailability.MaterialAvailabilityModel");
    static constexpr ModelAttribute Model{"material_availability"};
    using RegistryBases = Quarrowe::Common::Utils::TypeList<IMaterialAvailabilityModel>;

    Identifiers::MaterialId GetLatestMaterialByTag(const std::string& tag) const override;
    ValueObjects::ItemCollectionVO ConvertToItemCollectionVO(
        const ValueObjects::SegmentedMaterialVO& segments) const override;
    bool IsMaterialUnlocked(const Identifiers::MaterialId& materialId) const override;

    // At the front; a material already listed stays where it is.
    void AddMaterial(const Identifiers::MaterialId& materialId);
};

class MaterialAvailabilityUnlockCommand final
    : public Quarrowe::Common::CommandBase<GameModelContext, MaterialAvailabilityUnlockInput> {
    QUARROWE_COMMAND(MaterialAvailabilityUnlockCommand,
                     "Game.Model.MaterialAvailability.MaterialAvailabilityUnlockCommand",
                     Quarrowe::Common::CommandAttribute("MaterialAvailability:Unlock"));

protected:
    const Quarrowe::Common::ICommandOutputData* Execute(MaterialAvailabilityUnlockInput data) override;
};

} // namespace Game::Model::MaterialAvailability
