# How the browser build compiles and links. Only what emscripten's frozen cache of prebuilt system libraries
# serves: C++ exceptions (the save's reader catches), WebGL2 with the whole of ES 3.0, the IndexedDB file
# system and the html5 events.
add_compile_options(-fexceptions)
# <coroutine>, which emscripten's C++ library spells <experimental/coroutine>.
include_directories(SYSTEM ${CMAKE_CURRENT_LIST_DIR}/web/include)
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-deprecated-experimental-coroutine>)
add_link_options(-fexceptions)

set(UPNEST_WEB_DATA "" CACHE PATH "A native build's packaged data folder (its sounds and sprites are made by native tools)")
set(UPNEST_WEB_FONT /usr/share/fonts/truetype/wqy/wqy-microhei.ttc CACHE FILEPATH "The CJK font the page packages")

# upnest_web_page(TARGET): the game's script, its wasm and its packaged data (TARGET.js, .wasm, .data), and
# the page around them (index.html), in the build folder.
function(upnest_web_page target)
  if(NOT IS_DIRECTORY "${UPNEST_WEB_DATA}/resources")
    message(FATAL_ERROR "UPNEST_WEB_DATA must name a native build's packaged data folder")
  endif()
  set_target_properties(${target} PROPERTIES SUFFIX .js)
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sFULL_ES3=1
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
    -sEXPORTED_RUNTIME_METHODS=ccall,cwrap,UTF8ToString
    -sEXIT_RUNTIME=0
    "SHELL:--preload-file ${UPNEST_WEB_DATA}@/data"
    "SHELL:--preload-file ${UPNEST_WEB_FONT}@/data/fonts/wqy-microhei.ttc")
  # The package is made at link time: a changed sprite or sound of the native build makes it again.
  file(GLOB_RECURSE packaged_files CONFIGURE_DEPENDS ${UPNEST_WEB_DATA}/*)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${packaged_files} ${UPNEST_WEB_FONT})
  set(page ${CMAKE_SOURCE_DIR}/app/web/index.html)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy ${page} ${CMAKE_BINARY_DIR}/index.html
    VERBATIM)
endfunction()
