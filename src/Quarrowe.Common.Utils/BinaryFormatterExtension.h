#pragma once
// Surrogates that let the runtime's binary formatter store the engine's value types. In a stream
// each type is known by its engine name ("Engine.Vector3"), and stores its components as 32-bit
// floats:
//   Engine.Vector2    "x", "y"
//   Engine.Vector3    "x", "y", "z"
//   Engine.Bounds     "center.x", "center.y", "center.z", "extents.x", "extents.y", "extents.z"
//   Engine.Matrix4x4  "m{row}{column}", "m00" to "m33"
#include <any>

#include "System/Runtime/Serialization/BinaryFormatter.h"
#include "System/Runtime/Serialization/ISerializationSurrogate.h"
#include "System/Runtime/Serialization/ISurrogateSelector.h"
#include "System/Runtime/Serialization/SerializationInfo.h"
#include "System/Runtime/Serialization/StreamingContext.h"

namespace Engine {
struct Vector2;
struct Vector3;
class Bounds;
struct Matrix4x4;
} // namespace Engine

namespace Quarrowe::Common::Utils {

class BinaryFormatterExtension {
public:
    BinaryFormatterExtension() = delete;

    static constexpr const char* Vector2TypeName = "Engine.Vector2";
    static constexpr const char* Vector3TypeName = "Engine.Vector3";
    static constexpr const char* BoundsTypeName = "Engine.Bounds";
    static constexpr const char* Matrix4x4TypeName = "Engine.Matrix4x4";

    // Gives the formatter a new selector (replacing any it had) with the four surrogates below, for
    // every streaming context.
    static void AddEngineSurrogates(System::Runtime::Serialization::BinaryFormatter& binaryFormatter);
};

// The surrogate of one engine value type: it takes a value of its own type; any other object
// throws InvalidCastException, an empty one ArgumentNullException. On reading, a missing member or
// one of another kind throws SerializationException. The members each type stores are listed above.
template <class T>
class EngineValueSerializationSurrogate final : public System::Runtime::Serialization::ISerializationSurrogate {
public:
    void GetObjectData(const std::any& obj, System::Runtime::Serialization::SerializationInfo& info,
                       System::Runtime::Serialization::StreamingContext context) override;
    std::any SetObjectData(std::any& obj, const System::Runtime::Serialization::SerializationInfo& info,
                           System::Runtime::Serialization::StreamingContext context,
                           System::Runtime::Serialization::ISurrogateSelector* selector) override;
};

using Vector2SerializationSurrogate = EngineValueSerializationSurrogate<Engine::Vector2>;
using Vector3SerializationSurrogate = EngineValueSerializationSurrogate<Engine::Vector3>;
using BoundsSerializationSurrogate = EngineValueSerializationSurrogate<Engine::Bounds>;
using Matrix4x4SerializationSurrogate = EngineValueSerializationSurrogate<Engine::Matrix4x4>;

} // namespace Quarrowe::Common::Utils
