#pragma once
// A rect mask: its object's children show only inside the object's rect shrunk by the padding
// (left, bottom, right, top). Nothing is drawn headless; the padding is kept for tests.
#include <string>

#include "Engine/Component.h"
#include "Engine/Math/Vector4.h"

namespace Engine {

class RectMask2D : public Cloneable<RectMask2D> {
public:
    // (left, bottom, right, top).
    const Vector4& Padding() const noexcept { return _padding; }
    void SetPadding(const Vector4& padding) noexcept { _padding = padding; }

    std::string TypeName() const override { return "RectMask2D"; }

private:
    Vector4 _padding{};
};

} // namespace Engine
