/*
 * Does all its work through the updater's constructor, so the object is dropped at once.
 */
#include "Scripts/Definitions/SQLiteDBUpdaterBehaviour.h"

#include "Scripts/Definitions/SQLiteDBUpdater.h"

namespace Definitions {

void SQLiteDBUpdaterBehaviour::Start() {
    [[maybe_unused]] const SQLiteDBUpdater updater(TargetDatabaseFileName, SourceDatabase, ForceUpdate);
}

} // namespace Definitions
