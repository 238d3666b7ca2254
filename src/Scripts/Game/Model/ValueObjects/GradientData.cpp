/*
 * Builds a darkened copy of a four-corner gradient, leaving the original unchanged.
 */
#include "Scripts/Game/Model/ValueObjects/GradientData.h"

#include "Quarrowe.Common.Utils/ColorExtensions.h"

namespace Game::Model::ValueObjects {

FourWayGradientData FourWayGradientData::Darken(float amount) const {
    using Quarrowe::Common::Utils::ColorExtensions;
    // Keep the constructor's corner order; all four arguments are colours, so a swap would still
    // compile.
    return FourWayGradientData(ColorExtensions::Darken(TopLeft, amount), ColorExtensions::Darken(TopRight, amount),
                               ColorExtensions::Darken(BottomLeft, amount),
                               ColorExtensions::Darken(BottomRight, amount));
}

} // namespace Game::Model::ValueObjects
