/*
 * Connects a binary formatter to surrogates that store engine values as named floats. On writing,
 * GetObjectData unwraps the std::any and the Write overload for its type adds the members; on
 * reading, SetObjectData copies the value it is given, Read overwrites the components by name, and
 * the copy is returned. Write and Read of one type must agree on the member names, since those
 * names are the stored format.
 */
#include "Quarrowe.Common.Utils/BinaryFormatterExtension.h"

#include <memory>
#include <string>

#include "Engine/Math/Bounds.h"
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "System/Exception.h"
#include "System/Runtime/Serialization/SerializableType.h"
#include "System/Runtime/Serialization/SurrogateSelector.h"

namespace Quarrowe::Common::Utils {

namespace Serialization = System::Runtime::Serialization;

namespace {

// Emptiness is tested first because any_cast would also give null for an empty object, and the two
// cases throw different exceptions. The cast needs the exact type: a Vector2 is refused where T is
// Vector3. The result refers into obj, so it lasts only while obj keeps its value.
template <class T>
const T& ValueOf(const std::any& obj) {
    if (!obj.has_value()) throw System::ArgumentNullException::ForParameter("obj");
    const T* value = std::any_cast<T>(&obj);
    if (value == nullptr) throw System::InvalidCastException();
    return *value;
}

// The prefix lets one info hold two vectors without a name clash: "center." gives "center.x", and
// an empty prefix gives plain "x".
void AddVector3(Serialization::SerializationInfo& info, const std::string& prefix, const Engine::Vector3& v) {
    info.AddValue(prefix + "x", v.x);
    info.AddValue(prefix + "y", v.y);
    info.AddValue(prefix + "z", v.z);
}

Engine::Vector3 GetVector3(const Serialization::SerializationInfo& info, const std::string& prefix) {
    return Engine::Vector3(info.GetSingle(prefix + "x"), info.GetSingle(prefix + "y"), info.GetSingle(prefix + "z"));
}

// Row 1, column 2 gives "m12". Names stay distinct because both indices are single digits.
std::string MatrixName(int row, int column) { return "m" + std::to_string(row) + std::to_string(column); }

void Write(Serialization::SerializationInfo& info, const Engine::Vector2& v) {
    info.AddValue("x", v.x);
    info.AddValue("y", v.y);
}
void Read(const Serialization::SerializationInfo& info, Engine::Vector2& v) {
    v.x = info.GetSingle("x");
    v.y = info.GetSingle("y");
}

void Write(Serialization::SerializationInfo& info, const Engine::Vector3& v) { AddVector3(info, "", v); }
void Read(const Serialization::SerializationInfo& info, Engine::Vector3& v) { v = GetVector3(info, ""); }

// Centre and extents are what a box holds: writing its size instead would not read back exactly.
void Write(Serialization::SerializationInfo& info, const Engine::Bounds& bounds) {
    AddVector3(info, "center.", bounds.Center());
    AddVector3(info, "extents.", bounds.Extents());
}
void Read(const Serialization::SerializationInfo& info, Engine::Bounds& bounds) {
    bounds.SetCenter(GetVector3(info, "center."));
    bounds.SetExtents(GetVector3(info, "extents."));
}

void Write(Serialization::SerializationInfo& info, const Engine::Matrix4x4& m) {
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) info.AddValue(MatrixName(row, column), m(row, column));
    }
}
void Read(const Serialization::SerializationInfo& info, Engine::Matrix4x4& m) {
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) m(row, column) = info.GetSingle(MatrixName(row, column));
    }
}

} // namespace

void BinaryFormatterExtension::AddEngineSurrogates(Serialization::BinaryFormatter& binaryFormatter) {
    const Serialization::StreamingContext every(Serialization::StreamingContextStates::All);
    auto selector = std::make_shared<Serialization::SurrogateSelector>();
    // Each type must be paired with the surrogate of that same type, since ValueOf throws for any
    // other.
    selector->AddSurrogate(Serialization::SerializableType::Of<Engine::Vector2>(Vector2TypeName), every,
                           std::make_shared<Vector2SerializationSurrogate>());
    selector->AddSurrogate(Serialization::SerializableType::Of<Engine::Vector3>(Vector3TypeName), every,
                           std::make_shared<Vector3SerializationSurrogate>());
    selector->AddSurrogate(Serialization::SerializableType::Of<Engine::Bounds>(BoundsTypeName), every,
                           std::make_shared<BoundsSerializationSurrogate>());
    selector->AddSurrogate(Serialization::SerializableType::Of<Engine::Matrix4x4>(Matrix4x4TypeName), every,
                           std::make_shared<Matrix4x4SerializationSurrogate>());
    binaryFormatter.SetSurrogateSelector(std::move(selector));
}

// The argument type picks the Write overload. The overloads have to be declared above this
// template, because lookup at instantiation would not find them in the unnamed namespace.
template <class T>
void EngineValueSerializationSurrogate<T>::GetObjectData(const std::any& obj, Serialization::SerializationInfo& info,
                                                         Serialization::StreamingContext) {
    Write(info, ValueOf<T>(obj));
}

template <class T>
std::any EngineValueSerializationSurrogate<T>::SetObjectData(std::any& obj,
                                                             const Serialization::SerializationInfo& info,
                                                             Serialization::StreamingContext,
                                                             Serialization::ISurrogateSelector*) {
    // Working on a copy leaves obj unchanged, also when Read throws halfway, so the caller has to
    // use the returned value.
    T value = ValueOf<T>(obj);
    Read(info, value);
    return value;
}

// The member bodies are defined only here, so other sources link against these four
// instantiations. A further type needs its own line here, a Write and Read pair, and a
// registration in AddEngineSurrogates.
template class EngineValueSerializationSurrogate<Engine::Vector2>;
template class EngineValueSerializationSurrogate<Engine::Vector3>;
template class EngineValueSerializationSurrogate<Engine::Bounds>;
template class EngineValueSerializationSurrogate<Engine::Matrix4x4>;

} // namespace Quarrowe::Common::Utils
