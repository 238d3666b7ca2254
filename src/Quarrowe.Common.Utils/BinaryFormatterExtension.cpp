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

template <class T>
const T& ValueOf(const std::any& obj) {
    if (!obj.has_value()) throw System::ArgumentNullException::ForParameter("obj");
    const T* value = std::any_cast<T>(&obj);
    if (value == nullptr) throw System::InvalidCastException();
    return *value;
}

void AddVector3(Serialization::SerializationInfo& info, const std::string& prefix, const Engine::Vector3& v) {
    info.AddValue(prefix + "x", v.x);
    info.AddValue(prefix + "y", v.y);
    info.AddValue(prefix + "z", v.z);
}

Engine::Vector3 GetVector3(const Serialization::SerializationInfo& info, const std::string& prefix) {
    return Engine::Vector3(info.GetSingle(prefix + "x"), info.GetSingle(prefix + "y"), info.GetSingle(prefix + "z"));
}

std::string MatrixName(int row, int column) { return "m" + std::to_string(row) + std::to_string(column); }

} // namespace

void BinaryFormatterExtension::AddEngineSurrogates(Serialization::BinaryFormatter& binaryFormatter) {
    const Serialization::StreamingContext every(Serialization::StreamingContextStates::All);
    auto selector = std::make_shared<Serialization::SurrogateSelector>();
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

void Vector2SerializationSurrogate::GetObjectData(const std::any& obj, Serialization::SerializationInfo& info,
                                                  Serialization::StreamingContext) {
    const auto& v = ValueOf<Engine::Vector2>(obj);
    info.AddValue("x", v.x);
    info.AddValue("y", v.y);
}

std::any Vector2SerializationSurrogate::SetObjectData(std::any& obj, const Serialization::SerializationInfo& info,
                                                      Serialization::StreamingContext,
                                                      Serialization::ISurrogateSelector*) {
    Engine::Vector2 v = ValueOf<Engine::Vector2>(obj);
    v.x = info.GetSingle("x");
    v.y = info.GetSingle("y");
    return v;
}

void Vector3SerializationSurrogate::GetObjectData(const std::any& obj, Serialization::SerializationInfo& info,
                                                  Serialization::StreamingContext) {
    AddVector3(info, "", ValueOf<Engine::Vector3>(obj));
}

std::any Vector3SerializationSurrogate::SetObjectData(std::any& obj, const Serialization::SerializationInfo& info,
                                                      Serialization::StreamingContext,
                                                      Serialization::ISurrogateSelector*) {
    Engine::Vector3 v = ValueOf<Engine::Vector3>(obj);
    v = GetVector3(info, "");
    return v;
}

// Centre and extents are what a box holds: writing its size instead would not read back exactly.
void BoundsSerializationSurrogate::GetObjectData(const std::any& obj, Serialization::SerializationInfo& info,
                                                 Serialization::StreamingContext) {
    const auto& bounds = ValueOf<Engine::Bounds>(obj);
    AddVector3(info, "center.", bounds.Center());
    AddVector3(info, "extents.", bounds.Extents());
}

std::any BoundsSerializationSurrogate::SetObjectData(std::any& obj, const Serialization::SerializationInfo& info,
                                                     Serialization::StreamingContext,
                                                     Serialization::ISurrogateSelector*) {
    Engine::Bounds bounds = ValueOf<Engine::Bounds>(obj);
    bounds.SetCenter(GetVector3(info, "center."));
    bounds.SetExtents(GetVector3(info, "extents."));
    return bounds;
}

void Matrix4x4SerializationSurrogate::GetObjectData(const std::any& obj, Serialization::SerializationInfo& info,
                                                    Serialization::StreamingContext) {
    const auto& m = ValueOf<Engine::Matrix4x4>(obj);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) info.AddValue(MatrixName(row, column), m(row, column));
    }
}

std::any Matrix4x4SerializationSurrogate::SetObjectData(std::any& obj, const Serialization::SerializationInfo& info,
                                                        Serialization::StreamingContext,
                                                        Serialization::ISurrogateSelector*) {
    Engine::Matrix4x4 m = ValueOf<Engine::Matrix4x4>(obj);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) m(row, column) = info.GetSingle(MatrixName(row, column));
    }
    return m;
}

} // namespace Quarrowe::Common::Utils
