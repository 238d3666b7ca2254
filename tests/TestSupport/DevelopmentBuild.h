#pragma once
// Makes the build a test's application reads a development build: its session then passes every
// log type to the engine log (a release build passes only errors and exceptions), so the warnings
// and plain lines a test checks reach it. Call it after the engine reset of the test's SetUp and
// before the application is made. Header-only: a test program that uses it links
// Quarrowe.Common.EngineTools.
#include <string>

#include "Engine/Resources.h"
#include "Quarrowe.Common.EngineTools/RuntimeData.h"
#include "Quarrowe.Common.EngineTools/RuntimeDataAsset.h"

namespace TestSupport {

// Sets the flag of the build's runtime data, registering the runtime data when there is none.
inline void SetDevelopmentBuild(bool development) {
    using Quarrowe::Common::EngineTools::RuntimeData;
    using Quarrowe::Common::EngineTools::RuntimeDataAsset;
    RuntimeData::InvalidateCachedData();
    auto* asset = Engine::Resources::Load<RuntimeDataAsset>(std::string(RuntimeData::ResourceName));
    if (asset == nullptr) asset = Engine::Resources::Create<RuntimeDataAsset>(std::string(RuntimeData::ResourceName));
    asset->IsDevelopment = development;
}

} // namespace TestSupport
