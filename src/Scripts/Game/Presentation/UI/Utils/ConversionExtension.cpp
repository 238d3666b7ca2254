/*
 * Multiplies a metric stat by the factor for its measurement type, rounds the result up and
 * formats it as text; the integer overload goes through the float one.
 */
#include "Scripts/Game/Presentation/UI/Utils/ConversionExtension.h"

#include <cmath>

#include "Scripts/Utils/MathfExtensions.h"
#include "Scripts/Utils/NumberExtensions.h"

namespace Game::Presentation {

using Utils::MathfExtensions;
using Utils::NumberExtensions;

std::string ConversionExtension::ToImperialUnit(float value, MeasurementType type) {
    switch (type) {
    case MeasurementType::Speed:
        return NumberExtensions::ToCV3Format(std::ceil(value * KilometersPerHourToMilesPerHourCoefficient));
    case MeasurementType::Length: return NumberExtensions::ToCV3Format(std::ceil(value * MeterToFeetCoefficient));
    case MeasurementType::Weight:
        // A weight of 12 gives 26455.44 and shows as 27000. Traction effort below uses the finer
        // step: 300 gives 67443 and shows as 67500.
        return NumberExtensions::ToCV3Format(MathfExtensions::CeilToNearestThousand(value * KiloToPoundCoefficient));
    case MeasurementType::TractionEffort:
        return NumberExtensions::ToCV3Format(
            MathfExtensions::CeilToNearestHundred(value * KiloNewtonToPoundForceCoefficient));
    case MeasurementType::Power:
        return NumberExtensions::ToCV3Format(std::ceil(value * KiloWatsToHorsePowerCoefficient));
    }
    return NumberExtensions::ToCV3Format(value);
}

// A float holds integers exactly only up to 16777216, so larger values may shift slightly before
// conversion.
std::string ConversionExtension::ToImperialUnit(std::int32_t value, MeasurementType type) {
    return ToImperialUnit(static_cast<float>(value), type);
}

} // namespace Game::Presentation
