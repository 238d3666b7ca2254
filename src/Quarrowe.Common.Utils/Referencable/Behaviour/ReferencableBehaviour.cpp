#include "Quarrowe.Common.Utils/Referencable/Behaviour/ReferencableBehaviour.h"

#include <array>
#include <cstdint>
#include <random>

#include "System/Guid.h"

namespace Quarrowe::Common::Utils::Referencable::Behaviour {

void ReferencableBehaviour::AssignNewGuid() {
    // Its own generator: GUIDs given while scenes are built must not shift the game's shared random sequence.
    static std::mt19937_64 generator{std::random_device{}()};
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 8) {
        const std::uint64_t value = generator();
        for (std::size_t j = 0; j < 8; ++j) bytes[i + j] = static_cast<std::uint8_t>(value >> (8 * j));
    }
    bytes[7] = static_cast<std::uint8_t>((bytes[7] & 0x0F) | 0x40); // version 4 (byte order of the "D" form)
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80); // variant
    _referenceGuid = System::Guid(bytes).ToString();
}

} // namespace Quarrowe::Common::Utils::Referencable::Behaviour
