#pragma once
// A plain-HTTP server on 127.0.0.1 for the one fault the backend server cannot make: it answers
// every request with a success envelope over kept-alive connections, except the first request
// that arrives on a connection already used, which it meets by closing that connection without a
// byte of answer, as a server or proxy drops an idle connection just as the client reuses it.
// Every request it reads is recorded (method, path, query, headers, body). Safe from any thread;
// the destructor closes every connection and waits for its threads.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "TestBackend/TestBackend.h"

namespace TestBackend {

class ReuseDropServer {
public:
    ReuseDropServer();
    ~ReuseDropServer();
    ReuseDropServer(const ReuseDropServer&) = delete;
    ReuseDropServer& operator=(const ReuseDropServer&) = delete;

    int Port() const noexcept;
    // "http://127.0.0.1:<port>/<path>".
    std::string Url(std::string_view path) const;
    std::vector<RecordedRequest> Requests() const;

    struct State;

private:
    std::shared_ptr<State> _state;
};

} // namespace TestBackend
