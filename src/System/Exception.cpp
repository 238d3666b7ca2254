#include "System/Exception.h"

namespace System {

std::string Exception::ToString() const {
    std::string text = TypeName();
    if (!_message.empty()) text += ": " + _message;
    if (_inner) text += " ---> " + _inner->ToString() + "\n   --- End of inner exception stack trace ---";
    if (!_stackTrace.empty()) text += "\n" + _stackTrace;
    return text;
}

} // namespace System
