#include "System/Exception.h"

namespace System {

std::string Exception::ToString() const {
    std::string text = std::string(TypeName()) + ": " + _message;
    if (_inner) text += " ---> " + _inner->ToString();
    if (!_stackTrace.empty()) text += "\n" + _stackTrace;
    return text;
}

} // namespace System
