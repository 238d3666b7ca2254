#include "Scripts/Definitions/DefinitionTables.h"

#include "Scripts/Definitions/GameSettingDefinition.h"
#include "Scripts/Definitions/MaterialDefinition.h"

namespace Definitions {

const Quarrowe::Common::Utils::TypeRegistry<DefinitionTableKind>& DefinitionTables() {
    static const auto registry =
        Quarrowe::Common::Utils::TypeRegistry<DefinitionTableKind>::Of<GameSettingDefinition, MaterialDefinition>();
    return registry;
}

} // namespace Definitions
