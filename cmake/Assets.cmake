# The target starvale_assets lays the repository's assets/ under bin/data/assets.

file(GLOB_RECURSE assets CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} assets/*)
set(copies)
foreach(asset IN LISTS assets)
    add_custom_command(OUTPUT ${STARVALE_DATA_DIR}/${asset}
        # The old file may be a link into the artwork cache, which must not be written through.
        COMMAND ${CMAKE_COMMAND} -E rm -f ${STARVALE_DATA_DIR}/${asset}
        COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/${asset} ${STARVALE_DATA_DIR}/${asset}
        DEPENDS ${PROJECT_SOURCE_DIR}/${asset} COMMENT "Copying ${asset}")
    list(APPEND copies ${STARVALE_DATA_DIR}/${asset})
endforeach()
add_custom_target(starvale_assets ALL DEPENDS ${copies})
