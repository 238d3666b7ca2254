#pragma once
// A blocking download of a URL into a file. Only http and https are fetched (redirects too), TLS is
// verified against the system's trust store, and the body goes to a temporary file beside the
// target that replaces it only once the whole body has arrived (and matched its checksum, when one
// is given): a failed download leaves any file at the target untouched and nothing else behind.
// Blocks the calling thread for up to the time-out: keep it off the main thread.
#include <optional>
#include <string>

namespace Quarrowe::Common::Utils {

struct DownloadOptions {
    double timeoutSeconds = 10.0;
    // SHA-1 as 40 lower-case hexadecimal characters; a body with another checksum is not kept.
    std::optional<std::string> expectedSha1;
};

class DownloadUtils {
public:
    DownloadUtils() = delete;

    static constexpr double TimeoutSeconds = 10.0;

    // Requests url + "?=" + the local time in ticks (a distinct URL for every request) with a GET
    // and writes the body to path when the answer is a success (2xx). Logs the request and the
    // outcome; returns whether path now holds the downloaded file.
    static bool DownloadFile(const std::string& url, const std::string& path);
    static bool DownloadFile(const std::string& url, const std::string& path, const DownloadOptions& options);
};

} // namespace Quarrowe::Common::Utils
