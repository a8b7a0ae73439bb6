# starvale_module(<name> [QML <Name>] [USES <module>...] [LIBRARIES <target>...])
#
# Declares the current folder of src/ as the static library sv_<name>, made of every source below it and,
# with QML, as the QML module Starvale.<Name>. The module sees the headers and the QML of the modules that it
# uses, and of those that they use. Any other #include or import fails the build.
function(starvale_module name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "QML" "USES;LIBRARIES")
    set(target sv_${name})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    add_library(${target} STATIC ${sources})
    set_target_properties(${target} PROPERTIES AUTOMOC ON POSITION_INDEPENDENT_CODE ON)
    _starvale_rerun_moc_for_new_files(${target} "${sources}")

    set(visible_qml ${arg_QML})
    foreach(used IN LISTS arg_USES)
        if(NOT TARGET sv_${used})
            message(FATAL_ERROR "${name} cannot use ${used}: dependencies point to lower modules only.")
        endif()
        get_target_property(theirs sv_${used} STARVALE_VISIBLE_QML)
        list(APPEND visible_qml ${theirs})
        target_link_libraries(${target} PUBLIC sv_${used})
    endforeach()
    list(REMOVE_DUPLICATES visible_qml)
    set_target_properties(${target} PROPERTIES STARVALE_VISIBLE_QML "${visible_qml}")
    target_link_libraries(${target} PUBLIC ${arg_LIBRARIES})

    _starvale_expose_headers(${target} ${name})
    starvale_use_precompiled_header(${target})
    if(arg_QML)
        _starvale_qml_module(${target} ${arg_QML} "${sources}" "${visible_qml}")
    endif()
endfunction()

# AUTOMOC watches only the files that it has seen, and would miss a class whose header the glob has just found.
# AUTOGEN_TARGET_DEPENDS is no cure: with Ninja it only orders the steps.
function(_starvale_rerun_moc_for_new_files target sources)
    string(SHA1 digest "${sources}")
    if(NOT digest STREQUAL "${${target}_SOURCES_DIGEST}")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
        set(${target}_SOURCES_DIGEST ${digest} CACHE INTERNAL "")
    endif()
endfunction()

# Each module has an include root of its own, which holds nothing but a link to its folder.
function(_starvale_expose_headers target name)
    if(CMAKE_HOST_WIN32)
        target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src) # Links need privileges there.
        return()
    endif()
    set(root ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${name} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

function(_starvale_qml_module target name sources visible_qml)
    file(GLOB_RECURSE views CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.qml)
    foreach(view IN LISTS views)
        file(STRINGS ${view} singleton REGEX "^pragma Singleton")
        if(singleton)
            set_source_files_properties(${view} PROPERTIES QT_QML_SINGLETON_TYPE ON)
        endif()
    endforeach()

    if(STARVALE_COMPILE_QML)
        set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    else()
        set(cache NO_CACHEGEN)
    endif()
    set(dependencies ${visible_qml})
    list(REMOVE_ITEM dependencies ${name})
    list(TRANSFORM dependencies PREPEND Starvale.)
    qt_add_qml_module(${target} URI Starvale.${name} VERSION 1.0 RESOURCE_PREFIX /qt/qml
        OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/Starvale/${name} IMPORT_PATH ${PROJECT_BINARY_DIR}/qml
        DEPENDENCIES QtQuick ${dependencies} QML_FILES ${views} NO_LINT NO_IMPORT_SCAN ${cache})

    # Each view's byte code is a source of its own, whose few lines cost far less than the headers before them.
    get_target_property(byte_code ${target} SOURCES)
    list(FILTER byte_code INCLUDE REGEX "_qml\\.cpp$")
    if(byte_code)
        set_source_files_properties(${byte_code} PROPERTIES UNITY_GROUP views)
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    endif()

    # The generated type registration includes each header by its bare name.
    set(folders ${sources})
    list(TRANSFORM folders REPLACE "/[^/]*$" "")
    list(REMOVE_DUPLICATES folders)
    set_property(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/${target}_qmltyperegistrations.cpp
        APPEND PROPERTY INCLUDE_DIRECTORIES ${folders})

    file(GLOB_RECURSE shaders CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.frag *.vert)
    if(shaders)
        qt_add_shaders(${target} ${target}_shaders BATCHABLE QUIET PREFIX /qt/qml/Starvale/${name} FILES ${shaders})
    endif()

    string(JOIN "," allowed ${visible_qml})
    add_custom_command(OUTPUT imports.checked
        COMMAND ${CMAKE_COMMAND} -DFOLDER=${CMAKE_CURRENT_SOURCE_DIR} -DALLOWED=${allowed}
                -P ${PROJECT_SOURCE_DIR}/cmake/CheckQmlImports.cmake
        COMMAND ${CMAKE_COMMAND} -E touch imports.checked
        DEPENDS ${views} COMMENT "Checking the imports of Starvale.${name}")
    target_sources(${target} PRIVATE imports.checked)
endfunction()

# starvale_link_modules(<target> <module>...)
# Links modules into a program or a loadable library, together with the QML that they see.
function(starvale_link_modules target)
    foreach(module IN LISTS ARGN)
        target_link_libraries(${target} PRIVATE sv_${module})
        get_target_property(visible_qml sv_${module} STARVALE_VISIBLE_QML)
        foreach(name IN LISTS visible_qml)
            string(REGEX REPLACE "([a-z])([A-Z])" "\\1_\\2" folder ${name})
            string(TOLOWER ${folder} folder)
            target_link_libraries(${target} PRIVATE sv_${folder}plugin sv_${folder}plugin_init)
        endforeach()
    endforeach()
endfunction()
