/*
 * Gets a library's dependencies into memory ahead of the library itself. The caller's thread works
 * out the full path, then a detached thread reads the needed names straight from the ELF file and
 * opens those that are not Qt's. Nothing is reported back: what cannot be read or opened is
 * skipped.
 */
#include "dependency_preload.h"

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

/// The DT_NEEDED names of a 64-bit ELF file, read through its section headers.
std::vector<std::string> neededBy(const char* path) {
    std::vector<std::string> names;
    const int file = open(path, O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return names;
    struct stat status{};
    // The size check comes first, so that a mapped file holds at least the whole ELF header that
    // is read below.
    void* mapped = fstat(file, &status) == 0 && status.st_size >= off_t(sizeof(Elf64_Ehdr))
                       ? mmap(nullptr, size_t(status.st_size), PROT_READ, MAP_PRIVATE, file, 0)
                       : MAP_FAILED;
    // The mapping stays valid without the descriptor.
    close(file);
    if (mapped == MAP_FAILED)
        return names;
    const auto* bytes = static_cast<const unsigned char*>(mapped);
    const size_t size = size_t(status.st_size);
    // Subtracting, after the offset is known to fit, avoids a sum that could wrap round. With a
    // size of 100, offset 90 and length 20 fail, as 20 exceeds the 10 bytes left.
    const auto within = [size](size_t offset, size_t length) {
        return offset <= size && length <= size - offset;
    };

    const auto* header = reinterpret_cast<const Elf64_Ehdr*>(bytes);
    const bool elf64 =
        std::memcmp(header->e_ident, ELFMAG, SELFMAG) == 0 && header->e_ident[EI_CLASS] == ELFCLASS64;
    if (elf64 && header->e_shentsize == sizeof(Elf64_Shdr) &&
        within(header->e_shoff, size_t(header->e_shnum) * sizeof(Elf64_Shdr))) {
        const auto* sections = reinterpret_cast<const Elf64_Shdr*>(bytes + header->e_shoff);
        for (int index = 0; index < header->e_shnum; ++index) {
            const Elf64_Shdr& dynamic = sections[index];
            // For a dynamic section, sh_link is the index of the string table that its names point
            // into, so it must be a valid section index before it is followed.
            if (dynamic.sh_type != SHT_DYNAMIC || dynamic.sh_link >= header->e_shnum ||
                !within(dynamic.sh_offset, dynamic.sh_size))
                continue;
            const Elf64_Shdr& strings = sections[dynamic.sh_link];
            if (!within(strings.sh_offset, strings.sh_size))
                continue;
            const auto* entries = reinterpret_cast<const Elf64_Dyn*>(bytes + dynamic.sh_offset);
            for (size_t entry = 0; entry < dynamic.sh_size / sizeof(Elf64_Dyn); ++entry) {
                if (entries[entry].d_tag != DT_NEEDED || entries[entry].d_un.d_val >= strings.sh_size)
                    continue;
                const char* name =
                    reinterpret_cast<const char*>(bytes + strings.sh_offset + entries[entry].d_un.d_val);
                // The name may lack a terminator, so the search for one stops at the table's end:
                // in a table of 100 bytes, a name at 90 has at most 10. The copy outlives the
                // unmapping.
                names.emplace_back(name, strnlen(name, strings.sh_size - entries[entry].d_un.d_val));
            }
        }
    }
    munmap(mapped, size);
    return names;
}

} // namespace

void preloadDependencies(const char* library) {
    std::string program(4096, '\0');
    const ssize_t length = readlink("/proc/self/exe", program.data(), program.size());
    // readlink cuts a long path without an error, so a result that fills the buffer counts as
    // incomplete.
    if (length <= 0 || size_t(length) >= program.size())
        return;
    program.resize(size_t(length));
    // The slash is kept: "/opt/x/run" and "data/app.so" give "/opt/x/data/app.so".
    const std::string path = program.substr(0, program.rfind('/') + 1) + library;
    // The thread outlives this call, so it holds its own copy of the path.
    std::thread([path] {
        for (const std::string& name : neededBy(path.c_str())) {
            // Qt's own libraries register with the running application as they load.
            if (name.find("Qt") == std::string::npos && name.find("qt") == std::string::npos)
                dlopen(name.c_str(), RTLD_LAZY | RTLD_LOCAL);
        }
    }).detach();
}
