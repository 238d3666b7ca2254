/*
 * Builds a stock entry from its definition and gives it a sort order and a text form.
 */
#include "Scripts/Game/Model/MaterialData.h"

#include "System/Exception.h"
#include "System/String.h"

namespace Game::Model {

MaterialData::MaterialData(std::shared_ptr<const Definitions::MaterialDefinition> definition, std::int32_t amount)
    : Definition(std::move(definition)), Amount(amount) {
    // Tests the member, because the parameter has already been moved from.
    if (!Definition) throw System::NullReferenceException();
    MaterialId = Definition->Id();
}

int MaterialData::CompareTo(const MaterialData* other) const {
    if (other == this) return 0;
    if (other == nullptr) return 1;
    // An amount of 5 against 3 gives -1 and sorts first; comparing instead of subtracting cannot
    // overflow.
    if (Amount != other->Amount) return Amount > other->Amount ? -1 : 1;
    return MaterialId.CompareTo(other->MaterialId);
}

std::string MaterialData::ToString() const {
    return System::String::Format("{0}x Material/{1}", Amount, MaterialId ? MaterialId.Id() : std::string());
}

} // namespace Game::Model
