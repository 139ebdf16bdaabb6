/*
 * Takes anonymous private pages from the kernel at construction and gives them back at
 * destruction, and, under glibc, caps malloc's arenas and counts them from the report of
 * malloc_info.
 */
#include "platform/MappedMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include <sys/mman.h>

namespace plat {

MappedMemory::MappedMemory(std::size_t bytes) : size_(bytes)
{
    void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        throw std::bad_alloc();
    madvise(p, bytes, MADV_HUGEPAGE); // only advice: failure changes nothing
    data_ = static_cast<unsigned char*>(p);
}

MappedMemory::~MappedMemory() { munmap(data_, size_); }

void LimitHeapArenas(int arenas)
{
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, arenas);
#else
    (void)arenas;
#endif
}

int HeapArenas()
{
#if defined(__GLIBC__)
    // malloc_info writes one <heap nr="..."> element per arena.
    char* text = nullptr;
    std::size_t laenge = 0;
    std::FILE* f = open_memstream(&text, &laenge);
    if (!f)
        return 0;
    malloc_info(0, f);
    // The stream must be closed before text is read: open_memstream brings the pointer and length
    // up to date only on a flush or close.
    std::fclose(f);
    int n = 0;
    for (const char* p = text; (p = std::strstr(p, "<heap nr=")) != nullptr; ++p)
        ++n;
    std::free(text);
    return n;
#else
    return 0;
#endif
}

} // namespace plat
