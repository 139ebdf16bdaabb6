#pragma once
/// Platform unit for model code (platform_base): plain C++, no Qt.
/// Large zeroed blocks of memory straight from the operating system, with the advice
/// to back them with huge pages (fewer page faults when a model fills hundreds of
/// megabytes). No Qt.

#include <cstddef>

namespace plat {

class MappedMemory {
public:
    /// A zeroed, writable block of the given size (> 0); throws std::bad_alloc if the
    /// system has none.
    explicit MappedMemory(std::size_t bytes);
    ~MappedMemory();
    MappedMemory(const MappedMemory&) = delete;
    MappedMemory& operator=(const MappedMemory&) = delete;

    unsigned char* Data() const { return data_; }
    std::size_t Size() const { return size_; }

private:
    unsigned char* data_ = nullptr;
    std::size_t size_ = 0;
};

/// Lets all threads of the process share at most `arenas` heap arenas (glibc's
/// M_ARENA_MAX; call it in main() before any thread starts). With one arena per
/// thread, memory that drawing and computing threads free stays scattered over their
/// arenas, and a program that rebuilds such work again and again keeps growing.
void LimitHeapArenas(int arenas);
/// The number of heap arenas in use (0 where the C library does not tell).
int HeapArenas();

} // namespace plat
