#pragma once
#include "Quarrowe.Common.Utils/GradientEffects.h"
#include "Scripts/Game/Model/ValueObjects/GradientData.h"

namespace Utils {

class GradientExtensions {
public:
    GradientExtensions() = delete;

    // The effect takes the data's four corner colours.
    static void SetColors(Quarrowe::Common::Utils::FourwayGradient& gradient,
                          const Game::Model::ValueObjects::FourWayGradientData& data) {
        gradient.SetColors(data.TopLeft, data.TopRight, data.BottomLeft, data.BottomRight);
    }
};

} // namespace Utils
