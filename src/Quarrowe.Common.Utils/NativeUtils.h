#pragma once
// Android calls through the platform bridge: SDK level, activity and context, text sharing.
// Bridge errors reach the caller. Main thread only.
#include <functional>
#include <string>

#include "Platform/AndroidBridge.h"

namespace Quarrowe::Common::Utils {

class NativeUtils {
public:
    NativeUtils() = delete;

    static int SdkVersion();
    // Sharing needs an SDK level above 18.
    static bool CanShareText();
    static Platform::AndroidObject CurrentActivity();
    static Platform::AndroidObject ApplicationContext();

    // Opens the system's share chooser for a plain text. On Android onComplete is not kept, so it
    // is never called; a platform whose native side reports the end of sharing keeps it for
    // OnShareTextComplete (replacing one kept before).
    static void ShareText(const std::string& textToShare, std::function<void()> onComplete = {});
    // Calls the kept completion, if any, and clears it first, so that it runs at most once.
    static void OnShareTextComplete();

    // Property lists exist only on the other platform: always empty.
    static std::string GetInfoPlistValue(const std::string& key);

private:
    static std::function<void()>& _onCompleteCallback();
};

} // namespace Quarrowe::Common::Utils
