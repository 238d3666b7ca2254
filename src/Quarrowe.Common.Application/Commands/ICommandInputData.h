#pragma once
// Command input records together with their JSON form, for records written in the one-line inline
// form (QUARROWE_COMMAND_INPUT, QUARROWE_COMMAND_REFERENCE_INPUT). A header that declares records
// includes CommandInput.h and defines them in its source file instead (see there): this header
// brings the whole JSON library with it.
#include "Quarrowe.Common.Application/Commands/CommandInput.h"
#include "Quarrowe.Common.Application/Commands/CommandInputJson.h"
