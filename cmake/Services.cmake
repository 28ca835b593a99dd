# The build settings of the mobile services. Every value is a placeholder that belongs to no account, and without a
# host the game makes no network request.

set(VELLORA_VIDEO_GAME_ID 0000000 CACHE STRING "The video-ad network's id of the Android app: 7 digits")
set(VELLORA_AD_LIST_HOST "" CACHE STRING "Where AdIDs/AdIDs.xml is fetched from, such as https://example.com")
if(VELLORA_AD_LIST_HOST AND NOT VELLORA_AD_LIST_HOST MATCHES "^https://[^/]")
    # Only HTTPS has a certificate to check; over plain HTTP anyone on the way could hand out ad ids of their own.
    message(FATAL_ERROR "VELLORA_AD_LIST_HOST must start with https://, not '${VELLORA_AD_LIST_HOST}'")
endif()

set(publisher example-ad-0000000000000000)
set(VELLORA_SAMPLE_INTERSTITIAL_ID ${publisher}/9000000001 CACHE STRING "The test mode's interstitial id")
set(VELLORA_SAMPLE_VIDEO_ID ${publisher}/9000000002 CACHE STRING "The test mode's rewarded-video id")

set(ad_ids "")
set(app_types puzzle kids simulation casual girls other)
foreach(type IN LISTS app_types)
    list(FIND app_types ${type} number)
    string(TOUPPER VELLORA_AD_IDS_${type} setting)
    set(${setting} ${publisher}/100000000${number} ${publisher}/200000000${number}
        0000000000000000000000000000000${number}
        CACHE STRING "The AdMob banner id, AdMob interstitial id and InMobi id of the app type '${type}'")
    list(JOIN ${setting} "\", \"" ids)
    string(APPEND ad_ids "{\"${type}\", {\"${ids}\"}}, ")
endforeach()

set(VELLORA_APPLE_STORE_PAGES default=https://store.example/apple/more-games
    CACHE STRING "The more-games pages for iOS, as a list of KEY=URL")
set(VELLORA_ANDROID_STORE_PAGES default=https://store.example/android/more-games
    CACHE STRING "The more-games pages for Android and Windows, as a list of KEY=URL")

# Turns a list of KEY=URL into the entries of a C++ map.
function(vellora_page_entries result)
    list(TRANSFORM ARGN REPLACE "^([^=]*)=(.*)$" "{\"\\1\", \"\\2\"}")
    list(JOIN ARGN ", " entries)
    set(${result} "${entries}" PARENT_SCOPE)
endfunction()
vellora_page_entries(apple_pages ${VELLORA_APPLE_STORE_PAGES})
vellora_page_entries(android_pages ${VELLORA_ANDROID_STORE_PAGES})

set(VELLORA_BUILD_SETTINGS ${PROJECT_BINARY_DIR}/generated/BuildSettings.cpp)
configure_file(${PROJECT_SOURCE_DIR}/src/game/mobile/BuildSettings.cpp.in ${VELLORA_BUILD_SETTINGS} @ONLY)
