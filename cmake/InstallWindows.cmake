# Installs a folder that runs on any Windows PC: the program, its data, and the libraries that both need.

set(STARVALE_FONTS_DIR "" CACHE PATH "The fonts to ship, which Windows lacks (docs/windows.md)")
file(GLOB fonts ${STARVALE_FONTS_DIR}/*.ttf ${STARVALE_FONTS_DIR}/*.ttc ${STARVALE_FONTS_DIR}/*.otf)
if(NOT fonts MATCHES "MaterialIcons")
    message(FATAL_ERROR "STARVALE_FONTS_DIR must hold the fonts that docs/windows.md lists: every icon is a glyph.")
endif()
file(COPY ${fonts} DESTINATION ${STARVALE_DATA_DIR}/fonts)

install(TARGETS starvale starvale_engine RUNTIME DESTINATION .)
install(TARGETS starvale_app RUNTIME_DEPENDENCY_SET libraries LIBRARY DESTINATION data)
install(DIRECTORY ${STARVALE_DATA_DIR}/assets ${STARVALE_DATA_DIR}/fonts DESTINATION data)
install(FILES ${PROJECT_SOURCE_DIR}/settings.example.json DESTINATION .)

# The toolkit's words in its dialogs and controls, for the program's languages: the toolkit has no Hindi, and its
# Portuguese is Brazil's. The program looks for them in data/translations.
set(toolkit_translations)
foreach(catalogue IN ITEMS qtbase qtdeclarative qtmultimedia)
    foreach(language IN ITEMS ko en es pt_BR fr)
        list(APPEND toolkit_translations
            ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}/${catalogue}_${language}.qm)
    endforeach()
endforeach()
install(FILES ${toolkit_translations} DESTINATION data/translations)

# libcurl, the keychain library, and what those need.
list(TRANSFORM CMAKE_PREFIX_PATH APPEND /bin OUTPUT_VARIABLE library_folders)
install(RUNTIME_DEPENDENCY_SET libraries
    DIRECTORIES $<TARGET_FILE_DIR:Qt6::Core> $<TARGET_FILE_DIR:qt6keychain> ${library_folders}
    PRE_EXCLUDE_REGEXES "^api-ms-" "^ext-ms-"
    POST_EXCLUDE_REGEXES "[Ss]ystem32"
    RUNTIME DESTINATION .)

set(CMAKE_INSTALL_SYSTEM_RUNTIME_DESTINATION .)
include(InstallRequiredSystemLibraries)

# Qt's plug-ins and QML modules. starvale.exe links no Qt, so the tool is shown the two libraries that do.
find_program(WINDEPLOYQT NAMES windeployqt6 windeployqt HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} REQUIRED)
install(CODE "
    execute_process(COMMAND \"${WINDEPLOYQT}\" --no-compiler-runtime --no-translations
        --dir \"\${CMAKE_INSTALL_PREFIX}\"
        --qmldir \"${PROJECT_SOURCE_DIR}/src\" \"$<TARGET_FILE:starvale_engine>\" \"$<TARGET_FILE:starvale_app>\"
        COMMAND_ERROR_IS_FATAL ANY)")
