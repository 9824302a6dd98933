# The browser build's page: index.html (our own page, copied) loading honeycomb.js, which brings
# honeycomb.wasm and honeycomb.data. The data holds the content folder (at /content, where
# HC_CONTENT_DIR points in this build) and the fonts, preloaded at the paths the desktop build reads
# them from, so FontLibrary needs no branch.
set(_web_dir "${CMAKE_SOURCE_DIR}/engine/platform/web")
set(_web_fonts
    /usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf
    /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
    /usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf)
# SHELL: keeps each option with its value; CMake would fold the repeated --preload-file words.
set(_web_preload "SHELL:--preload-file '${CMAKE_SOURCE_DIR}/content@/content'")
foreach(_font ${_web_fonts})
  if(NOT EXISTS ${_font})
    message(FATAL_ERROR "Font ${_font} is missing: install the font packages (tools/web.sh does)")
  endif()
  list(APPEND _web_preload "SHELL:--preload-file '${_font}@${_font}'")
endforeach()

set_target_properties(honeycomb PROPERTIES SUFFIX ".js")
configure_file("${_web_dir}/index.html" "${CMAKE_BINARY_DIR}/index.html" COPYONLY)
target_link_options(honeycomb PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1
  -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sEXPORTED_RUNTIME_METHODS=FS
  -sENVIRONMENT=web
  # What Emscripten's own SDL2 port adds: SDL's audio code calls autoResumeAudioContext to resume
  # the suspended AudioContext on the first click, key or touch. Read from a file, as the names
  # start with a '$' no shell should see.
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${_web_dir}/library_funcs.json"
  ${_web_preload}
  --pre-js "${_web_dir}/pre.js")

# The preloaded data is made at link time: relink when any of it changes.
file(GLOB_RECURSE _web_content CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/content/*")
set_property(TARGET honeycomb APPEND PROPERTY LINK_DEPENDS "${_web_dir}/pre.js" "${_web_dir}/library_funcs.json"
                                                          ${_web_content} ${_web_fonts})
