/*
 * Turns numbers into label text. The project format is looked up on every call, so a changed
 * format affects only texts made afterwards.
 */
#include "Quarrowe.Common.UxLibrary/Format/UXLibFormatSettings.h"

namespace Quarrowe::Common::UxLibrary {

std::string UXLibFormatSettings::ToProjectFormat(int number) {
    const UXLibFormatSetting& setting = ProjectFormat();
    return System::ToString(number, setting.Format(), setting.FormatProvider());
}

std::string UXLibFormatSettings::ToProjectFormat(float number) {
    const UXLibFormatSetting& setting = ProjectFormat();
    return System::ToString(number, setting.Format(), setting.FormatProvider());
}

} // namespace Quarrowe::Common::UxLibrary
