#pragma once
// Developer aid: looks TestName up among the tutorial's elements and logs what it found.
#include <string>

#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"

namespace Game::Presentation {
class PresentationContext;
}

namespace Game::Presentation::Tutorial {

class TutorialObjectSearchTest final
    : public Engine::Cloneable<TutorialObjectSearchTest, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    TutorialObjectSearchTest() = default;
    TutorialObjectSearchTest(const TutorialObjectSearchTest&) = default;

    std::string TestName;

    // The developer command.
    void Test();

    std::string TypeName() const override { return "TutorialObjectSearchTest"; }
};

} // namespace Game::Presentation::Tutorial
