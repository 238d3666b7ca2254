#pragma once
#include "Engine/Transform.h"

namespace Quarrowe::Common::Utils {

class TransformUtils {
public:
    TransformUtils() = delete;

    // The nearest transform that is a or one of its ancestors and also b or one of b's: so b when a
    // is b or lies below b, a when b lies below a. Nullptr when either is missing or they share no
    // hierarchy.
    static Engine::Transform* GetNearestCommonParent(const Engine::Transform* a, const Engine::Transform* b);
};

} // namespace Quarrowe::Common::Utils
