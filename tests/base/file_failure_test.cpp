#include "base/file_failure.h"
#include "base/files.h"
#include "support/basics/test_machine.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>

namespace sv::test {
namespace {

/// Win32's codes, mapped to the portable conditions as Windows' own system category maps them. On this
/// system it stands in for that category: what it shows is that a cause is read from the condition that a
/// code stands for, whatever its number, and not that Windows maps these codes so.
class Win32Codes : public std::error_category {
public:
    const char* name() const noexcept override { return "win32"; }
    std::string message(int code) const override { return "Win32 error " + std::to_string(code); }
    std::error_condition default_error_condition(int code) const noexcept override {
        switch (code) {
        case 1: // ERROR_INVALID_FUNCTION
            return std::errc::function_not_supported;
        case 2: // ERROR_FILE_NOT_FOUND
            return std::errc::no_such_file_or_directory;
        case 5:  // ERROR_ACCESS_DENIED
        case 19: // ERROR_WRITE_PROTECT
            return std::errc::permission_denied;
        case 39:  // ERROR_HANDLE_DISK_FULL
        case 112: // ERROR_DISK_FULL
            return std::errc::no_space_on_device;
        default:
            return {code, *this};
        }
    }
};
const Win32Codes win32;

TEST(RefusedFile, ReadsItsCauseFromTheConditionOfTheCallsOwnCode) {
    using enum RefusedFile::Cause;
    const struct Case {
        std::error_code code;
        RefusedFile::Cause cause;
    } cases[] = {
        {{}, Other},
        {{ENOSPC, std::generic_category()}, NoSpace},
        {{EDQUOT, std::generic_category()}, NoSpace},
        {{EACCES, std::generic_category()}, NotWritable},
        {{EPERM, std::generic_category()}, NotWritable},
        {{EROFS, std::generic_category()}, NotWritable},
        {{ENOENT, std::generic_category()}, Other},
        {{EIO, std::generic_category()}, Other},
        // What std::filesystem gives here: this system's own numbers.
        {{ENOSPC, std::system_category()}, NoSpace},
        {{EACCES, std::system_category()}, NotWritable},
        {{EEXIST, std::system_category()}, Other},
        // Windows' numbers, which read as other causes when taken for this system's.
        {{112, win32}, NoSpace},
        {{39, win32}, NoSpace},
        {{5, win32}, NotWritable},
        {{19, win32}, NotWritable},
        {{1, win32}, Other},
        {{2, win32}, Other},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.code.category().name() + std::string(" ") + std::to_string(row.code.value()));
        const RefusedFile refused = fileRefused("refused", "/account/cam1.png", row.code);
        EXPECT_EQ(refused.cause, row.cause);
        EXPECT_EQ(refused.code, row.code);
    }
}

// A refusal carries the code of the call that failed, not what a later call left behind.
TEST(RefusedFile, CarriesTheFailingCallsOwnCode) {
    const TestMachine machine;
    writeFileAtomically(machine.path("file"), "");
    const auto codeOf = [](const std::function<void()>& step) {
        try {
            step();
        } catch (const RefusedFile& refused) {
            return refused.code;
        }
        return std::error_code();
    };
    EXPECT_EQ(codeOf([&] { readFile(machine.path("missing")); }), std::errc::no_such_file_or_directory);
    EXPECT_EQ(codeOf([&] { writeFileAtomically(machine.path("file/inner"), "x"); }),
              std::errc::not_a_directory);
    EXPECT_EQ(codeOf([&] { createFolder(machine.path("file/inner")); }), std::errc::file_exists);
    EXPECT_EQ(codeOf([&] { createPrivateFolder(machine.path("file/inner")); }), std::errc::file_exists);
    EXPECT_EQ(codeOf([&] { moveIntoPlace(machine.path("missing"), machine.path("other")); }),
              std::errc::no_such_file_or_directory);
    EXPECT_EQ(codeOf([&] { readFile(":/nothing"); }), std::error_code());
}

} // namespace
} // namespace sv::test
