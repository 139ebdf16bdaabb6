/*
 * Maps private anonymous pages in the constructor and unmaps them in the destructor.
 */
#include "platform/MappedMemory.h"

#include <new>

#include <sys/mman.h>

namespace plat {

MappedMemory::MappedMemory(std::size_t bytes) : size_(bytes)
{
    void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    // mmap signals failure with MAP_FAILED, not null; a null test would miss it.
    if (p == MAP_FAILED)
        throw std::bad_alloc();
    madvise(p, bytes, MADV_HUGEPAGE); // only advice: failure changes nothing
    data_ = static_cast<unsigned char*>(p);
}

MappedMemory::~MappedMemory() { munmap(data_, size_); }

} // namespace plat
