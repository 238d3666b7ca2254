#pragma once
// A link of the response-handler chain: every answer of the backend client that reaches the game
// passes it. A handler that does not deal with an answer passes it to its successor, when there
// is one.
#include <memory>

#include "Quarrowe.Common.Backend/Responses/ResponseData.h"

namespace Quarrowe::Common::Backend {

class ResponseDataHandler {
public:
    virtual ~ResponseDataHandler() = default;
    virtual void HandleResponseData(const ResponseData& responseData) = 0;

    void SetSuccessor(std::shared_ptr<ResponseDataHandler> successor) { _successor = std::move(successor); }
    const std::shared_ptr<ResponseDataHandler>& Successor() const noexcept { return _successor; }

protected:
    void PassToSuccessor(const ResponseData& responseData) {
        if (_successor) _successor->HandleResponseData(responseData);
    }

private:
    std::shared_ptr<ResponseDataHandler> _successor;
};

} // namespace Quarrowe::Common::Backend
