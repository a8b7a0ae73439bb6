# The language, the warnings and the compiler cache, for every target.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "GCC below 13 miscompiles aggregate arguments of coroutines. Use a preset (Clang 19).")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(STARVALE_DATA_DIR ${PROJECT_BINARY_DIR}/bin/data)

if(MSVC)
    add_compile_options(/W4 /utf-8 /bigobj)
else()
    # libstdc++ 12 deprecates what its own stable_sort calls, and Clang 19 would report that against us.
    add_compile_options(-Wno-deprecated-declarations)
    # Routes and options are aggregates whose unnamed fields keep their defaults.
    add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
    add_compile_options(-fvisibility=hidden $<$<COMPILE_LANGUAGE:CXX>:-fvisibility-inlines-hidden>)
endif()
if(WIN32)
    add_compile_definitions(NOMINMAX WIN32_LEAN_AND_MEAN)
else()
    add_compile_options(-fPIC)
endif()

if(STARVALE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths and a checksum of the precompiled header let several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_PCH_EXTSUM=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
