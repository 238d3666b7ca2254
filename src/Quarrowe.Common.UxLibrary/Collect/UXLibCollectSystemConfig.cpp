/*
 * Passes each of the configuration's object references, those of the additional target pairs
 * included, through the map, whatever the switches say.
 */
#include "Quarrowe.Common.UxLibrary/Collect/UXLibCollectSystemConfig.h"

namespace Quarrowe::Common::UxLibrary {

void UXLibCollectSystemConfig::RemapReferences(const Engine::ReferenceMap& map) {
    map(SourceObject);
    map(TargetObject);
    map(ParentSpawnedObjects);
    for (UXLibAnimationTargetPair& pair : TargetPairs) map(pair.TargetReference);
}

} // namespace Quarrowe::Common::UxLibrary
