#pragma once

#include <QString>

#include <typeindex>
#include <typeinfo>

namespace sv {

/// A type's name as its source spells it, without the program's own namespace: "StateError" for
/// `sv::StateError`, where `type_info::name` gives a compiler's mangled form.
QString readableTypeName(std::type_index type);

} // namespace sv
