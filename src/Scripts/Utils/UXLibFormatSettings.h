#pragma once
// The UI kit's project-wide number format: a standard numeric format text and the number format
// info it is applied with. The session sets it once ("n" over the game's number format: groups
// of three split by a space, no decimals); until then, and after a reset, it is "n" over the
// invariant culture. Process-wide; main thread.
#include <string>

#include "System/NumberFormat.h"

namespace Utils {

struct UXLibFormatSetting {
    std::string Format = "n";
    const System::NumberFormatInfo* Info = &System::NumberFormatInfo::InvariantInfo();

    template <class T>
    std::string Apply(T value) const {
        return System::ToString(value, Format, *Info);
    }
};

class UXLibFormatSettings {
public:
    UXLibFormatSettings() = delete;
    static const UXLibFormatSetting& ProjectFormat() { return Slot(); }
    static void SetProjectFormat(UXLibFormatSetting setting) { Slot() = std::move(setting); }
    static void ResetForTests() { Slot() = UXLibFormatSetting{}; }

private:
    static UXLibFormatSetting& Slot() {
        static UXLibFormatSetting setting;
        return setting;
    }
};

} // namespace Utils
