#pragma once
// One numbered batch of client commands. Only Id, Time, Commands and Transactional go on the wire.
#include <cstdint>
#include <vector>

#include "Quarrowe.Common.Backend/Commands/CommandData.h"
#include "System/DateTime.h"

namespace Quarrowe::Common::Backend {

class CommandCollection {
public:
    CommandCollection(std::int32_t id, bool transactional) : Id(id), _transactional(transactional) {}

    std::int32_t Id;
    // The backend clock when the collection was closed, whole seconds.
    System::DateTime Time;
    std::vector<CommandData> Commands;
    bool AsapFlag = false;
    bool IncludeDebugData = false;
    // The backend clock when its last send attempt began.
    System::DateTime SendTime;

    bool Transactional() const noexcept { return _transactional; }
    bool IsNotEmpty() const noexcept { return !Commands.empty(); }
    // InvalidOperationException once the collection holds commands.
    void SetTransactionalFlag(bool transactional);
    void SetAsapFlag(bool value) noexcept { AsapFlag = value; }
    void SetIncludeDebugData(bool value) noexcept { IncludeDebugData = value; }

private:
    bool _transactional;
};
void to_json(Json& j, const CommandCollection& value);

} // namespace Quarrowe::Common::Backend
