/*
 * Names the two indexing modes an automation lookup can request.
 */
#pragma once

namespace Quarrowe::Common::Automation {

enum class IndexingType : int {
    Hierarchical = 0,
    Positional = 1,
};

} // namespace Quarrowe::Common::Automation
