#pragma once
// Metric stats shown in imperial units (callers choose by the metric-units setting).
#include <cstdint>
#include <string>

namespace Game::Presentation {

class ConversionExtension {
public:
    ConversionExtension() = delete;

    enum class MeasurementType : std::int32_t { Speed = 0, Length = 1, Weight = 2, TractionEffort = 3, Power = 4 };

    static constexpr float KilometersPerHourToMilesPerHourCoefficient = 0.621f;
    static constexpr float MeterToFeetCoefficient = 3.28f;
    // Per unit of the game's weight stat.
    static constexpr float KiloToPoundCoefficient = 2204.62f;
    static constexpr float KiloNewtonToPoundForceCoefficient = 224.81f;
    static constexpr float KiloWatsToHorsePowerCoefficient = 1.34f;

    // The converted value rounded up (weight to the next 1000, traction effort to the next 100),
    // grouped by thousands; an unknown type shows the value itself.
    static std::string ToImperialUnit(float value, MeasurementType type);
    static std::string ToImperialUnit(std::int32_t value, MeasurementType type);
};

} // namespace Game::Presentation
