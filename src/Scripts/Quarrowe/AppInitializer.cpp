#include "Scripts/Quarrowe/AppInitializer.h"

#include "Engine/Instantiate.h"

namespace Quarrowe {

// A missing template fails in Instantiate (logged by the engine); no host is made then.
void AppInitializer::Awake() { Engine::Instantiate(ApplicationContextTemplate); }

} // namespace Quarrowe
