set(VELLORA_ASSET_DIR ${PROJECT_BINARY_DIR}/assets CACHE PATH "Where the assets are baked")

file(GLOB_RECURSE asset_sources CONFIGURE_DEPENDS assets/* tools/bake/*.py)
add_custom_command(
    OUTPUT assets.stamp
    COMMAND ${PROJECT_SOURCE_DIR}/tools/bake/bake --out ${VELLORA_ASSET_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch assets.stamp
    DEPENDS ${asset_sources}
    COMMENT "Baking art and sound"
    USES_TERMINAL)
add_custom_target(vellora_assets ALL DEPENDS assets.stamp)
