#include "Quarrowe.Common.Backend/NuvoEndpoints.h"

#include "Quarrowe.Common.Backend/Json/BackendJson.h"

namespace Quarrowe::Common::Backend {

QUARROWE_BACKEND_JSON_DEFINE(AuthorizedUrlRequestParamData, Name, Value)
QUARROWE_BACKEND_JSON_DEFINE(AuthorizedUrlRequestData, RememberMeToken, Target, Params)
QUARROWE_BACKEND_JSON_DEFINE(StoreNotificationTokenRequestData, Token)

} // namespace Quarrowe::Common::Backend
