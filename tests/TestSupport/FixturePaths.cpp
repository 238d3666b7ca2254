/*
 * Each function returns a path fixed at compile time by a macro, so moving the data requires a
 * rebuild.
 */
#include "TestSupport/FixturePaths.h"

namespace TestSupport::FixturePaths {

const char* Definitions() { return CORVALE_PATH_FIXTURE_DEFINITIONS; }
const char* TrainyardDescription() { return CORVALE_PATH_TRAINYARD_DESCRIPTION; }
const char* InitialData() { return CORVALE_PATH_INITIAL_DATA; }
const char* SourceData() { return CORVALE_PATH_SOURCE_DATA; }

} // namespace TestSupport::FixturePaths
