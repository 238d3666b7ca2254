#pragma once
// Marks an object made by a scene-object pool with the instance id of its template.
#include <cstdint>
#include <string>

#include "Engine/Component.h"

namespace Quarrowe::Common::Utils {

class PoolInstanceBehaviour final : public Engine::Cloneable<PoolInstanceBehaviour> {
public:
    std::int32_t TemplateInstanceId() const noexcept { return _templateInstanceId; }
    void SetTemplateInstanceId(std::int32_t id) noexcept { _templateInstanceId = id; }

    std::string TypeName() const override { return "PoolInstanceBehaviour"; }

private:
    std::int32_t _templateInstanceId = 0;
};

} // namespace Quarrowe::Common::Utils
