#pragma once
// Seeds a database file from a packaged binary asset when its scene starts (SQLiteDBUpdater's
// first form, with the fields as the scene sets them).
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/Resources.h"

namespace Definitions {

class SQLiteDBUpdaterBehaviour : public Engine::Cloneable<SQLiteDBUpdaterBehaviour> {
public:
    Engine::Ref<Engine::BinaryAsset> SourceDatabase;
    std::string TargetDatabaseFileName;
    bool ForceUpdate = false;

    std::string TypeName() const override { return "SQLiteDBUpdaterBehaviour"; }

protected:
    void Start() override;
};

} // namespace Definitions
