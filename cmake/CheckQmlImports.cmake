# Fails when a QML file below FOLDER imports a Starvale module outside ALLOWED, or a folder by its path.
cmake_minimum_required(VERSION 3.25)

string(REPLACE "," ";" allowed ${ALLOWED})
file(GLOB_RECURSE views ${FOLDER}/*.qml)
foreach(view IN LISTS views)
    file(STRINGS ${view} imports REGEX "^import (Starvale\\.|\")")
    foreach(import IN LISTS imports)
        string(REGEX MATCH "Starvale\\.([A-Za-z]+)" module "${import}")
        if(NOT module OR NOT CMAKE_MATCH_1 IN_LIST allowed)
            message(SEND_ERROR "${view}: '${import}' is not among the modules that this one uses (${ALLOWED}).")
        endif()
    endforeach()
endforeach()
