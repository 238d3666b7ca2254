#pragma once
// The static context of the popup library's generic bases: every popup of Popup<TContext> and
// every metadata handler of PopupMetadataHandler<TContext> reaches the same context, injected by
// the application. The context clears its own entry when it is disposed, so no popup reaches a
// disposed context.
namespace Quarrowe::Common::Popups::Detail {

// One context entry per Owner class.
template <class Owner, class TContext>
class ContextEntry {
public:
    // Null before injection and after the context released itself.
    static TContext* Context() noexcept { return _context; }
    static void InjectContext(TContext* context) noexcept { _context = context; }
    static void Inject(TContext* context) noexcept { _context = context; }
    // Clears the entry only while it is still this context.
    static void ReleaseContext(const TContext* context) noexcept {
        if (_context == context) _context = nullptr;
    }

private:
    static inline TContext* _context = nullptr;
};

} // namespace Quarrowe::Common::Popups::Detail
