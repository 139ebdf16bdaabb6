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

} // namespace plat
