/*
 * One macro generates sibling exception types, so a caller can catch a single graph failure by its
 * own type or all of them as System::Exception.
 */
#pragma once
// The failures of the graph library; each adds nothing to the common exception base.
#include "System/Exception.h"

namespace Utils::Graph {

// The # operator turns the type's name into text, so TypeName() and the default message follow it:
// EdgeNotFoundException gives "Exception of type 'EdgeNotFoundException' was thrown."
#define UTILS_GRAPH_EXCEPTION(Name)                                                                  \
    class Name : public System::Exception {                                                          \
    public:                                                                                          \
        Name() : System::Exception("Exception of type '" #Name "' was thrown.") {}                   \
        explicit Name(std::string message, std::shared_ptr<const System::Exception> inner = nullptr) \
            : System::Exception(std::move(message), std::move(inner)) {}                             \
        const char* TypeName() const noexcept override { return #Name; }                             \
    };

UTILS_GRAPH_EXCEPTION(DuplicateVertexException)
UTILS_GRAPH_EXCEPTION(DuplicateEdgeException)
UTILS_GRAPH_EXCEPTION(VertexNotFoundException)
UTILS_GRAPH_EXCEPTION(EdgeNotFoundException)

#undef UTILS_GRAPH_EXCEPTION

} // namespace Utils::Graph
