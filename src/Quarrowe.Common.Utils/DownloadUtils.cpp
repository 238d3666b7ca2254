/*
 * Fetches a URL into a temporary file and renames it over the target once the checks pass.
 * DownloadFile validates its input, initialises libcurl, opens the temporary file and gives its
 * descriptor to Fetch, whose callback writes the body there. Finishing, the optional checksum and
 * the rename follow in that order, and the first failure returns early. The temporary file's
 * destructor then removes what was not published.
 */
#include "Quarrowe.Common.Utils/DownloadUtils.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <string_view>
#include <vector>

#include <curl/curl.h>
#include <fcntl.h>
#include <unistd.h>

#include "Engine/Logger.h"
#include "Quarrowe.Common.Utils/FileUtils.h"
#include "System/DateTime.h"

namespace Quarrowe::Common::Utils {

namespace {

// call_once lets concurrent downloads share a single libcurl initialisation; later callers wait
// until it has finished.
void EnsureCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Only the URL's letters are lowered, so the prefixes compared with it have to be lower case.
bool IsHttpUrl(std::string_view url) {
    auto startsWithNoCase = [&](std::string_view prefix) {
        if (url.size() < prefix.size()) return false;
        for (std::size_t i = 0; i < prefix.size(); ++i) {
            char c = url[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != prefix[i]) return false;
        }
        return true;
    };
    return startsWithNoCase("http://") || startsWithNoCase("https://");
}

// The body goes straight to the temporary file; a short write stops the transfer.
struct Sink {
    int fd = -1;
    bool failed = false;
};

// libcurl's write callback. A write may accept fewer bytes than offered, so the loop goes on from
// done; returning a count other than total makes libcurl abort the transfer.
std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const std::size_t total = size * count;
    std::size_t done = 0;
    while (done < total) {
        const ssize_t n = ::write(sink->fd, data + done, total - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            sink->failed = true;
            return 0;
        }
        done += static_cast<std::size_t>(n);
    }
    return total;
}

// A temporary file in the target's folder, so that the rename that publishes it stays atomic.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& target) {
        std::string pattern = target + ".download-XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        // mkstemp replaces the six X characters in place, so it needs a writable, null-terminated
        // buffer.
        _fd = ::mkstemp(name.data());
        if (_fd >= 0) _path.assign(name.data());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        Close();
        if (!_path.empty()) ::unlink(_path.c_str());
    }

    bool IsOpen() const noexcept { return _fd >= 0; }
    int Descriptor() const noexcept { return _fd; }
    const std::string& Path() const noexcept { return _path; }
    // Flushes to the disk and closes; false when that fails.
    bool Finish() {
        const bool synced = ::fsync(_fd) == 0;
        // Close runs first in the expression so that the descriptor is released even when the sync
        // failed.
        return Close() && synced;
    }
    bool PublishAs(const std::string& target) {
        if (::rename(_path.c_str(), target.c_str()) != 0) return false;
        // An empty path tells the destructor that there is nothing left to delete.
        _path.clear();
        return true;
    }

private:
    bool Close() {
        if (_fd < 0) return true;
        const bool closed = ::close(_fd) == 0;
        // Reset even when close fails, so the destructor cannot close a descriptor number that may
        // have been reused.
        _fd = -1;
        return closed;
    }

    int _fd = -1;
    std::string _path;
};

struct CurlHandle {
    CURL* curl = curl_easy_init();
    ~CurlHandle() {
        if (curl != nullptr) curl_easy_cleanup(curl);
    }
};

bool Fetch(const std::string& requestUrl, int fd, double timeoutSeconds) {
    CurlHandle handle;
    if (handle.curl == nullptr) return false;
    CURL* curl = handle.curl;
    Sink sink{fd};
    double ms = std::ceil(timeoutSeconds * 1000.0);
    // NaN is replaced before the conversion to long, which has no defined result for it.
    if (std::isnan(ms)) ms = DownloadUtils::TimeoutSeconds * 1000.0;
    // Keeps the time-out between 1 ms and one day (86400000 ms): zero and negative values become 1
    // because libcurl reads 0 as no time-out. 0.0015 seconds was rounded up to 2 ms above.
    const long timeoutMs = ms < 1.0 ? 1L : (ms > 86400000.0 ? 86400000L : static_cast<long>(ms));
    curl_easy_setopt(curl, CURLOPT_URL, requestUrl.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 32L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    // Keeps libcurl from using signals, which matters when downloads run on worker threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    if (curl_easy_perform(curl) != CURLE_OK || sink.failed) return false;
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // A completed transfer can still carry an error page such as a 404, so the status decides.
    return status >= 200 && status <= 299;
}

} // namespace

bool DownloadUtils::DownloadFile(const std::string& url, const std::string& path) {
    return DownloadFile(url, path, DownloadOptions{});
}

bool DownloadUtils::DownloadFile(const std::string& url, const std::string& path, const DownloadOptions& options) {
    auto& log = Engine::Debug::DefaultLogger();
    const std::string requestUrl = url + "?=" + std::to_string(System::DateTime::Now().Ticks());
    log.Log(Engine::LogType::Log, "Downloading file! url=" + requestUrl);

    const auto fail = [&] {
        log.Log(Engine::LogType::Error, "Error downloading file! url=" + requestUrl);
        return false;
    };
    if (!IsHttpUrl(url) || path.empty()) return fail();
    EnsureCurl();

    TemporaryFile temporary(path);
    if (!temporary.IsOpen()) return fail();
    if (!Fetch(requestUrl, temporary.Descriptor(), options.timeoutSeconds)) return fail();
    // Synced and closed before hashing and renaming, so a late write error fails the download
    // while the target is still untouched.
    if (!temporary.Finish()) return fail();
    if (options.expectedSha1 && FileUtils::SHA1Checksum(temporary.Path()) != *options.expectedSha1) {
        log.Log(Engine::LogType::Error, "Downloaded file does not match its checksum! url=" + requestUrl);
        return false;
    }
    if (!temporary.PublishAs(path)) return fail();
    log.Log(Engine::LogType::Log, "File downloaded! path=" + path);
    return true;
}

} // namespace Quarrowe::Common::Utils
