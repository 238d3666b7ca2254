#pragma once
// The kit's project-wide number format for its number labels: a standard numeric format text and
// the number format it is applied with. Until the application sets it (and after a reset) it is
// the empty format, the general one, over the invariant culture. Process-wide; main thread.
#include <string>

#include "System/NumberFormat.h"

namespace Quarrowe::Common::UxLibrary {

class UXLibFormatSetting {
public:
    // The format provider is not owned: it must outlive the setting (the number formats the game
    // passes are process-wide).
    UXLibFormatSetting(std::string format, const System::NumberFormatInfo& formatProvider)
        : _format(std::move(format)), _formatProvider(&formatProvider) {}

    const std::string& Format() const noexcept { return _format; }
    const System::NumberFormatInfo& FormatProvider() const noexcept { return *_formatProvider; }

private:
    std::string _format;
    const System::NumberFormatInfo* _formatProvider;
};

class UXLibFormatSettings {
public:
    UXLibFormatSettings() = delete;

    static const UXLibFormatSetting& ProjectFormat() { return Slot(); }
    static void SetProjectFormat(UXLibFormatSetting setting) { Slot() = std::move(setting); }
    static std::string ToProjectFormat(int number);
    static std::string ToProjectFormat(float number);
    static void ResetForTests() { Slot() = Initial(); }

private:
    static UXLibFormatSetting Initial() { return {"", System::NumberFormatInfo::InvariantInfo()}; }
    static UXLibFormatSetting& Slot() {
        static UXLibFormatSetting setting = Initial();
        return setting;
    }
};

} // namespace Quarrowe::Common::UxLibrary
