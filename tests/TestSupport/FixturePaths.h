#pragma once
// Where the test programs find their fixture data: the definitions database built into the build
// folder and the files of the source tree's data folder. The paths are compiled into one object
// alone, so that every other test object compiles the same in every checkout.
namespace TestSupport::FixturePaths {

const char* Definitions();
const char* TrainyardDescription();
const char* InitialData();
const char* SourceData();

} // namespace TestSupport::FixturePaths
