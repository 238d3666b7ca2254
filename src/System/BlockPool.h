#pragma once
// Blocks of one size for `std::allocate_shared`: freed blocks are kept and handed out again, and new
// ones are carved from chunks that double in size (up to MaxChunkBlocks), so an owner that makes the
// same record over and over allocates nothing once its records are released, and a growing number of
// live records takes only a few chunks. The chunks go back to the heap when the pool does; the pool
// lives as long as the last allocator that holds it. A request of another size or alignment goes to
// the heap. Safe to use from several threads.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <mutex>
#include <new>
#include <utility>

namespace System {

class BlockPool {
public:
    static constexpr std::size_t FirstChunkBlocks = 4;
    static constexpr std::size_t MaxChunkBlocks = 1024;

    BlockPool() = default;
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;
    ~BlockPool() {
        while (_chunks != nullptr) ::operator delete(std::exchange(_chunks, _chunks->next));
    }

    void* Allocate(std::size_t size, std::size_t alignment) {
        if (alignment <= alignof(std::max_align_t)) {
            const std::size_t rounded = Rounded(size);
            const std::lock_guard<std::mutex> lock(_mutex);
            if (_blockSize == 0) _blockSize = rounded;
            if (rounded == _blockSize) {
                if (_free != nullptr) return std::exchange(_free, _free->next);
                if (_carveLeft == 0) AddChunk();
                --_carveLeft;
                return std::exchange(_carve, _carve + _blockSize);
            }
        }
        return ::operator new(size);
    }

    // `size` and `alignment` are those the block was allocated with.
    void Deallocate(void* block, std::size_t size, std::size_t alignment) noexcept {
        if (alignment <= alignof(std::max_align_t)) {
            const std::lock_guard<std::mutex> lock(_mutex);
            if (_blockSize != 0 && Rounded(size) == _blockSize) {
                _free = ::new (block) FreeBlock{_free};
                return;
            }
        }
        ::operator delete(block);
    }

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    struct alignas(std::max_align_t) Chunk {
        Chunk* next;
    };

    // A block holds a free-list link at least and keeps the next block aligned.
    static std::size_t Rounded(std::size_t size) noexcept {
        constexpr std::size_t a = alignof(std::max_align_t);
        return (std::max(size, sizeof(FreeBlock)) + a - 1) / a * a;
    }

    void AddChunk() {
        auto* chunk = static_cast<Chunk*>(::operator new(sizeof(Chunk) + _nextChunkBlocks * _blockSize));
        chunk->next = _chunks;
        _chunks = chunk;
        _carve = reinterpret_cast<std::byte*>(chunk) + sizeof(Chunk);
        _carveLeft = _nextChunkBlocks;
        _nextChunkBlocks = std::min(_nextChunkBlocks * 2, MaxChunkBlocks);
    }

    std::mutex _mutex;
    std::size_t _blockSize = 0;
    FreeBlock* _free = nullptr;
    Chunk* _chunks = nullptr;
    std::byte* _carve = nullptr;
    std::size_t _carveLeft = 0;
    std::size_t _nextChunkBlocks = FirstChunkBlocks;
};

// The allocator that `std::allocate_shared` takes; it shares its pool.
template <class T>
struct BlockPoolAllocator {
    using value_type = T;

    explicit BlockPoolAllocator(std::shared_ptr<BlockPool> p) noexcept : pool(std::move(p)) {}
    template <class U>
    BlockPoolAllocator(const BlockPoolAllocator<U>& other) noexcept : pool(other.pool) {}

    T* allocate(std::size_t n) { return static_cast<T*>(pool->Allocate(n * sizeof(T), alignof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { pool->Deallocate(p, n * sizeof(T), alignof(T)); }

    template <class U>
    friend bool operator==(const BlockPoolAllocator& a, const BlockPoolAllocator<U>& b) noexcept {
        return a.pool == b.pool;
    }

    std::shared_ptr<BlockPool> pool;
};

} // namespace System
