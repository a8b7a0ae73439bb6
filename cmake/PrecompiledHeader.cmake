# One precompiled header of library headers, shared by the modules and the tests.

if(WIN32) # The options below are not clang-cl's.
    function(starvale_use_precompiled_header target)
    endfunction()
    return()
endif()

set(precompiled
    <algorithm> <chrono> <functional> <map> <memory> <optional> <ranges> <set> <variant> <vector>
    <nlohmann/json.hpp> <qcorotask.h>
    <QAbstractListModel> <QDateTime> <QDir> <QFile> <QImage> <QObject> <QRegularExpression> <QUrl> <QVariant>
    <QQmlEngine> <QQuickItem>)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(starvale_precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(starvale_precompiled PRIVATE Qt6::Quick QCoro6::Coro nlohmann_json::nlohmann_json)
target_precompile_headers(starvale_precompiled PRIVATE ${precompiled})
set_target_properties(starvale_precompiled PROPERTIES POSITION_INDEPENDENT_CODE ON)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_compile_options(starvale_precompiled PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
    # CMake's own options add the header's absolute path, which would tie the cache to one checkout.
    set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
endif()

# What ccache hashes in place of the precompiled header, which holds the checkout's path.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/CMakeFiles/starvale_precompiled.dir/cmake_pch.hxx.pch.sum
    CONTENT "${precompiled} ${CMAKE_CXX_COMPILER_VERSION} ${Qt6_VERSION} ${QCoro6_VERSION} ${nlohmann_json_VERSION}")

function(starvale_use_precompiled_header target)
    target_precompile_headers(${target} REUSE_FROM starvale_precompiled)
    # Programs would otherwise get -fPIE, which the header was not compiled with.
    target_compile_options(${target} PRIVATE -fPIC)
    target_link_libraries(${target} PRIVATE Qt6::Quick)
endfunction()
