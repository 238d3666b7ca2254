/*
 * Gives read-only access to the company's session data through a const reference, implemented by
 * CompanyModel.
 */
#pragma once
#include "Scripts/Game/Model/Company/CompanySessionData.h"
#include "Scripts/Game/Model/IReadOnlyModel.h"

namespace Game::Model::Company {

class ICompanyModel : public virtual IReadOnlyModel {
public:
    virtual const CompanySessionData& GetData() const = 0;
};

} // namespace Game::Model::Company
