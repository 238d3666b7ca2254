/*
 * A small loopback HTTP server that answers every request with the same JSON, except that once in
 * its life it closes a reused connection without answering. One thread accepts connections and
 * starts a worker for each, which reads, records and answers requests in turn. The shared lists
 * and flags are guarded by one mutex. Shutting down depends on order: wake the threads, join the
 * acceptor, join the workers, then close the descriptors.
 */
#include "TestBackend/ReuseDropServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace TestBackend {

namespace {

std::string Lower(std::string text) {
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// One request read from the connection; false when it closed first.
bool ReadRequest(int socket, std::string& pending, RecordedRequest& request) {
    char buffer[4096];
    std::size_t end = std::string::npos;
    // pending outlives the call, so a request that arrived together with the previous one is found
    // here without another recv.
    while ((end = pending.find("\r\n\r\n")) == std::string::npos) {
        const ssize_t got = ::recv(socket, buffer, sizeof buffer, 0);
        if (got <= 0) return false;
        pending.append(buffer, static_cast<std::size_t>(got));
    }
    const std::string head = pending.substr(0, end);
    pending.erase(0, end + 4);
    std::size_t lineEnd = head.find("\r\n");
    const std::string requestLine = head.substr(0, lineEnd);
    const std::size_t space = requestLine.find(' ');
    const std::size_t secondSpace = requestLine.find(' ', space + 1);
    request.Method = requestLine.substr(0, space);
    // For "GET /a?b=1 HTTP/1.1" the spaces are at 3 and 10, giving the target "/a?b=1", which is
    // then split into the path "/a" and the query "b=1".
    std::string target = requestLine.substr(space + 1, secondSpace - space - 1);
    if (const std::size_t question = target.find('?'); question != std::string::npos) {
        request.Query = target.substr(question + 1);
        target.resize(question);
    }
    request.Path = target;
    std::size_t length = 0;
    while (lineEnd != std::string::npos) {
        const std::size_t start = lineEnd + 2;
        lineEnd = head.find("\r\n", start);
        // The last header has no line end of its own, since head stops before the blank line. npos
        // then takes the rest and ends the loop.
        const std::string line = head.substr(start, lineEnd == std::string::npos ? std::string::npos : lineEnd - start);
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::string value = line.substr(colon + 1);
        while (!value.empty() && value.front() == ' ') value.erase(0, 1);
        request.Headers.emplace_back(line.substr(0, colon), value);
        // Header names are compared without regard to case but recorded as sent. Without this
        // header the length stays 0 and the body is empty.
        if (Lower(line.substr(0, colon)) == "content-length") length = std::strtoul(value.c_str(), nullptr, 10);
    }
    while (pending.size() < length) {
        const ssize_t got = ::recv(socket, buffer, sizeof buffer, 0);
        if (got <= 0) return false;
        pending.append(buffer, static_cast<std::size_t>(got));
    }
    request.Body = pending.substr(0, length);
    // Bytes beyond the body stay in pending as the start of the next request.
    pending.erase(0, length);
    return true;
}

} // namespace

struct ReuseDropServer::State {
    int Listener = -1;
    int Port = 0;
    std::thread Acceptor;

    mutable std::mutex Mutex;
    bool Stopping = false;
    bool Dropped = false;
    // Descriptors stay open here until the destructor has joined the workers. Closing one earlier
    // would let the system reuse its number, and the destructor could then shut down an unrelated
    // socket.
    std::vector<int> Connections;
    std::vector<std::thread> Workers;
    std::vector<RecordedRequest> Records;

    void Accept() {
        while (true) {
            sockaddr_in peer{};
            socklen_t length = sizeof peer;
            const int connection = ::accept(Listener, reinterpret_cast<sockaddr*>(&peer), &length);
            // A failed accept ends the thread, which is how the destructor stops it.
            if (connection < 0) return;
            std::lock_guard lock(Mutex);
            // A connection accepted while stopping is closed at once, as the destructor has
            // already gone through the list and would not wake its worker.
            if (Stopping) {
                ::close(connection);
                return;
            }
            Connections.push_back(connection);
            Workers.emplace_back([this, connection, port = ntohs(peer.sin_port)] { Serve(connection, port); });
        }
    }

    void Serve(int connection, int remotePort) {
        std::string pending;
        for (int served = 0;; ++served) {
            RecordedRequest request;
            request.RemotePort = remotePort;
            if (!ReadRequest(connection, pending, request)) break;
            bool drop = false;
            {
                std::lock_guard lock(Mutex);
                Records.push_back(request);
                // served counts the requests already answered on this connection, so above 0 means
                // it is reused. If A and B share a connection, A is answered and B is recorded but
                // dropped. Later requests, reused connection or not, are answered.
                if (served > 0 && !Dropped) drop = Dropped = true;
            }
            if (drop) break;
            const std::string body = R"({"Success":true,"Time":"2026-12-20T13:41:55Z"})";
            const std::string answer =
                "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
                "\r\n\r\n" + body;
            // MSG_NOSIGNAL makes a send to a closed peer return an error instead of raising
            // SIGPIPE, which would end the process.
            const ssize_t sent = ::send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
            if (sent != static_cast<ssize_t>(answer.size())) break;
        }
        ::shutdown(connection, SHUT_RDWR);
    }
};

ReuseDropServer::ReuseDropServer() : _state(std::make_shared<State>()) {
    auto& state = *_state;
    state.Listener = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, so the system picks a free one, and getsockname reads it back.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (state.Listener < 0 || ::bind(state.Listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(state.Listener, 8) != 0 ||
        ::getsockname(state.Listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        // Closed by hand because the destructor does not run when the constructor throws.
        if (state.Listener >= 0) ::close(state.Listener);
        throw std::runtime_error("test backend: no loopback listener");
    }
    state.Port = ntohs(address.sin_port);
    state.Acceptor = std::thread([&state] { state.Accept(); });
}

ReuseDropServer::~ReuseDropServer() {
    auto& state = *_state;
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(state.Mutex);
        state.Stopping = true;
        // Shutting down wakes a worker blocked in recv, which then sees the connection as closed
        // and leaves its loop.
        for (int connection : state.Connections) ::shutdown(connection, SHUT_RDWR);
    }
    ::shutdown(state.Listener, SHUT_RDWR);
    // Joined before the workers are taken, so no new one can be added afterwards.
    state.Acceptor.join();
    {
        std::lock_guard lock(state.Mutex);
        // Moved out so the joins happen without the lock. Workers take the same mutex to record a
        // request, and joining them while holding it could deadlock.
        workers = std::move(state.Workers);
    }
    for (auto& worker : workers) worker.join();
    for (int connection : state.Connections) ::close(connection);
    ::close(state.Listener);
}

int ReuseDropServer::Port() const noexcept { return _state->Port; }

std::string ReuseDropServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(_state->Port) + "/" + std::string(path);
}

// Returns a copy taken under the lock, so the caller can read it while requests still arrive.
std::vector<RecordedRequest> ReuseDropServer::Requests() const {
    std::lock_guard lock(_state->Mutex);
    return _state->Records;
}

} // namespace TestBackend
