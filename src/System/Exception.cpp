/*
 * Builds the log text of exceptions, following the chain of inner ones, and the message for a null
 * argument.
 */
#include "System/Exception.h"

namespace System {

std::string Exception::ToString() const {
    std::string text = TypeName();
    if (!_message.empty()) text += ": " + _message;
    // Recurses, so the innermost failure's text is closed first.
    if (_inner) text += " ---> " + _inner->ToString() + "\n   --- End of inner exception stack trace ---";
    if (!_stackTrace.empty()) text += "\n" + _stackTrace;
    return text;
}

ArgumentNullException ArgumentNullException::ForParameter(std::string_view parameter) {
    return ArgumentNullException("Value cannot be null. (Parameter '" + std::string(parameter) + "')");
}

std::string DescribeException(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const Exception& e) {
        return e.ToString();
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown exception";
    }
}

} // namespace System
