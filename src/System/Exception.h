#pragma once
// The runtime's exception kinds. A bad access (null, out of range, wrong type) is checked and
// thrown as the matching kind explicitly, never left to undefined behaviour.
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace System {

class Exception : public std::exception {
public:
    Exception() : Exception("Exception of type 'System.Exception' was thrown.") {}
    explicit Exception(std::string message, std::shared_ptr<const Exception> inner = nullptr)
        : _message(std::move(message)), _inner(std::move(inner)) {}
    ~Exception() override = default;

    const char* what() const noexcept override { return _message.c_str(); }
    const std::string& Message() const noexcept { return _message; }
    const std::shared_ptr<const Exception>& InnerException() const noexcept { return _inner; }
    const std::string& StackTrace() const noexcept { return _stackTrace; }
    void SetStackTrace(std::string text) { _stackTrace = std::move(text); }
    // The runtime's full type name, e.g. "System.ArgumentException".
    virtual const char* TypeName() const noexcept { return "System.Exception"; }
    // "Type: message", then " ---> " and the inner exception's text closed by the end-of-inner line,
    // then the stack trace. An empty message leaves out ": ".
    std::string ToString() const;

private:
    std::string _message;
    std::shared_ptr<const Exception> _inner;
    std::string _stackTrace;
};

// FullName: the runtime's namespace-qualified name, for the kinds that live outside "System".
// Further arguments are members of the kind.
#define SYSTEM_EXCEPTION_KIND_NAMED(Name, Base, DefaultMessage, FullName, ...)               \
    class Name : public Base {                                                               \
    public:                                                                                  \
        Name() : Base(DefaultMessage) {}                                                     \
        explicit Name(std::string message, std::shared_ptr<const Exception> inner = nullptr) \
            : Base(std::move(message), std::move(inner)) {}                                  \
        const char* TypeName() const noexcept override { return FullName; }                  \
        __VA_ARGS__                                                                          \
    };
#define SYSTEM_EXCEPTION_KIND(Name, Base, DefaultMessage, ...) \
    SYSTEM_EXCEPTION_KIND_NAMED(Name, Base, DefaultMessage, "System." #Name, __VA_ARGS__)

class SystemException : public Exception {
public:
    using Exception::Exception;
    const char* TypeName() const noexcept override { return "System.SystemException"; }
};

SYSTEM_EXCEPTION_KIND(ArgumentException, SystemException, "Value does not fall within the expected range.")
// ForParameter("clock") reads "Value cannot be null. (Parameter 'clock')".
SYSTEM_EXCEPTION_KIND(ArgumentNullException, ArgumentException, "Value cannot be null.",
                      static ArgumentNullException ForParameter(std::string_view parameter);)
SYSTEM_EXCEPTION_KIND(ArgumentOutOfRangeException, ArgumentException,
                      "Specified argument was out of the range of valid values.")
SYSTEM_EXCEPTION_KIND(NullReferenceException, SystemException, "Object reference not set to an instance of an object.")
SYSTEM_EXCEPTION_KIND(InvalidOperationException, SystemException,
                      "Operation is not valid due to the current state of the object.")
SYSTEM_EXCEPTION_KIND(ObjectDisposedException, InvalidOperationException, "Cannot access a disposed object.")
SYSTEM_EXCEPTION_KIND_NAMED(KeyNotFoundException, SystemException, "The given key was not present in the dictionary.",
                            "System.Collections.Generic.KeyNotFoundException")
SYSTEM_EXCEPTION_KIND(FormatException, SystemException, "One of the identified items was in an invalid format.")
SYSTEM_EXCEPTION_KIND(InvalidCastException, SystemException, "Specified cast is not valid.")
SYSTEM_EXCEPTION_KIND(IndexOutOfRangeException, SystemException, "Index was outside the bounds of the array.")
SYSTEM_EXCEPTION_KIND(NotSupportedException, SystemException, "Specified method is not supported.")
SYSTEM_EXCEPTION_KIND(NotImplementedException, SystemException, "The method or operation is not implemented.")
SYSTEM_EXCEPTION_KIND(OverflowException, SystemException, "Arithmetic operation resulted in an overflow.")
SYSTEM_EXCEPTION_KIND(TimeoutException, SystemException, "The operation has timed out.")
SYSTEM_EXCEPTION_KIND(OperationCanceledException, SystemException, "The operation was canceled.")
SYSTEM_EXCEPTION_KIND_NAMED(IOException, SystemException, "I/O error occurred.", "System.IO.IOException")
SYSTEM_EXCEPTION_KIND_NAMED(FileNotFoundException, IOException, "Unable to find the specified file.",
                            "System.IO.FileNotFoundException")
// Raised when code reaches through a handle or delegate to an engine object that has been destroyed.
SYSTEM_EXCEPTION_KIND(MissingReferenceException, SystemException,
                      "The object has been destroyed but you are still trying to access it.")

#undef SYSTEM_EXCEPTION_KIND
#undef SYSTEM_EXCEPTION_KIND_NAMED

// The text of a caught failure for a log line: an Exception's ToString, another exception's
// what(), else "Unknown exception".
std::string DescribeException(const std::exception_ptr& failure);

} // namespace System
