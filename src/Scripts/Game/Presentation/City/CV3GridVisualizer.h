#pragma once
// Base of every city visualiser: the presentation context they all share, on whose event bus they
// register and trigger. The context sets it as the last step of its late initialisation and
// clears it when it is disposed; it must be set before a city visualiser is assigned its manager.
#include "Grid/Scripts/Visualization/Grid/BaseVisualizer.h"

namespace Game::Presentation {
class PresentationContext;
}

namespace Game::Presentation::City {

class CV3GridVisualizer : public Grid::BaseVisualizer {
public:
    static void InjectContext(PresentationContext* context) noexcept { s_context = context; }
    // Null before the context injected itself and after it was disposed.
    static PresentationContext* Context() noexcept { return s_context; }

protected:
    CV3GridVisualizer() = default;
    CV3GridVisualizer(const CV3GridVisualizer&) = default;

private:
    static inline PresentationContext* s_context = nullptr;
};

} // namespace Game::Presentation::City
