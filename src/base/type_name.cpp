/*
 * Demangles a type's name where the C++ ABI header exists, then strips what compilers put before
 * it.
 */
#include "base/type_name.h"

#include <cstdlib>
#include <memory>

#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#endif

namespace sv {

QString readableTypeName(std::type_index type) {
    QString name = QString::fromLatin1(type.name());
#if __has_include(<cxxabi.h>)
    int status = 0;
    // The demangler allocates its result with `malloc`, hence `free` as the deleter. When it
    // fails, the raw name stays.
    const std::unique_ptr<char, decltype(&std::free)> spelled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    if (status == 0 && spelled)
        name = QString::fromLatin1(spelled.get());
#endif
    for (const char* prefix : {"struct ", "class "}) // how some compilers spell it already
        if (name.startsWith(prefix))
            name.remove(0, int(qstrlen(prefix)));
    // Only a leading namespace goes: "sv::Task<sv::Clock>" gives "Task<sv::Clock>".
    return name.startsWith("sv::") ? name.mid(4) : name;
}

} // namespace sv
