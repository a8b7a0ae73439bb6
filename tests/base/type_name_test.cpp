/*
 * Checks that readable type names drop the sv namespace but keep others, and that a missing
 * service is reported by such a name.
 */
#include "base/errors.h"
#include "base/services.h"
#include "base/type_name.h"

#include <gtest/gtest.h>

namespace sv::test {

// Declared outside the unnamed namespace, which would otherwise be part of its name.
struct Unmade {};

namespace {

TEST(TypeName, IsSpelledAsTheSourceSpellsIt) {
    const struct {
        const std::type_info& type;
        const char* name;
    } cases[] = {
        {typeid(StateError), "StateError"},
        {typeid(std::runtime_error), "std::runtime_error"},
        {typeid(int), "int"},
        {typeid(Unmade), "test::Unmade"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readableTypeName(c.type), c.name);

    // Held by its base, so typeid must look at the object itself.
    const std::exception& failure = TimeoutError();
    EXPECT_EQ(readableTypeName(typeid(failure)), "TimeoutError") << "the dynamic type of a failure";
    try {
        Services().get<Unmade>();
        ADD_FAILURE();
    } catch (const StateError& error) {
        EXPECT_EQ(error.message(), "The service test::Unmade has not been made.");
    }
}

} // namespace
} // namespace sv::test
