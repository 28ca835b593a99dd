set(VELLORA_ASSET_DIR ${PROJECT_BINARY_DIR}/assets CACHE PATH "Where the assets are baked")

set(baker ${PROJECT_SOURCE_DIR}/tools/bake/bake)

# The game reads its packaged pictures from the folder into which the baker puts them.
execute_process(COMMAND ${baker} --picture-folder OUTPUT_VARIABLE VELLORA_PICTURE_FOLDER
    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/bake/output.py)
file(GLOB_RECURSE asset_sources CONFIGURE_DEPENDS assets/* tools/bake/*.py tools/bake/*.conf)

# A source that is deleted or renamed leaves no newer file behind, but it does change this list.
set(asset_list ${PROJECT_BINARY_DIR}/asset-sources.txt)
file(CONFIGURE OUTPUT ${asset_list} CONTENT "@asset_sources@" @ONLY)

add_custom_command(
    OUTPUT assets.stamp
    COMMAND ${baker} --out ${VELLORA_ASSET_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch assets.stamp
    DEPENDS ${baker} ${asset_sources} ${asset_list}
    COMMENT "Baking art and sound"
    USES_TERMINAL)
add_custom_target(vellora_assets ALL DEPENDS assets.stamp)
