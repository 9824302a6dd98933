# The browser build's dependencies, under the same target names the desktop build gets from Debian's
# packages, so the engine's and the game's CMake files need no branch. The compiled libraries come
# from the prefix tools/web/libs.sh builds from Debian's source packages (tools/web.sh passes it in
# HC_WEB_PREFIX); the header-only ones are Debian's headers, staged in the same prefix.
set(HC_WEB_PREFIX "$ENV{HC_WEB_PREFIX}" CACHE PATH "Prefix of the browser libraries built by tools/web/libs.sh")
if(NOT HC_WEB_PREFIX OR NOT EXISTS "${HC_WEB_PREFIX}/.complete")
  message(FATAL_ERROR "No browser libraries in HC_WEB_PREFIX='${HC_WEB_PREFIX}': build with ./tools/web.sh")
endif()
set(_web_include "${HC_WEB_PREFIX}/include")
set(_web_lib "${HC_WEB_PREFIX}/lib")

# The engine catches what a component throws; Emscripten only catches exceptions when asked to.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# One interface library per dependency, aliased to the desktop's target name.
function(hc_web_dependency name)
  cmake_parse_arguments(ARG "" "" "INCLUDES;LIBS;DEFINES" ${ARGN})
  string(MAKE_C_IDENTIFIER "hc_web_${name}" _target)
  add_library(${_target} INTERFACE)
  # SDL's folder must be searched before Emscripten's own SDL 1 headers, which it adds as system
  # folders; as a -I folder it is. The rest are system folders, kept out of our warnings.
  foreach(_dir ${ARG_INCLUDES})
    if(_dir MATCHES "/SDL2$")
      target_include_directories(${_target} INTERFACE ${_dir})
    else()
      target_include_directories(${_target} SYSTEM INTERFACE ${_dir})
    endif()
  endforeach()
  target_link_libraries(${_target} INTERFACE ${ARG_LIBS})
  target_compile_definitions(${_target} INTERFACE ${ARG_DEFINES})
  add_library(${name} ALIAS ${_target})
endfunction()

hc_web_dependency(Threads::Threads)
hc_web_dependency(nlohmann_json::nlohmann_json INCLUDES ${_web_include})
hc_web_dependency(glm::glm INCLUDES ${_web_include})
hc_web_dependency(fmt::fmt INCLUDES ${_web_include} DEFINES FMT_HEADER_ONLY)
hc_web_dependency(CLI11::CLI11 INCLUDES ${_web_include})
hc_web_dependency(pugixml::pugixml INCLUDES ${_web_include} LIBS ${_web_lib}/libpugixml.a)
hc_web_dependency(PkgConfig::SDL2 INCLUDES ${_web_include}/SDL2 LIBS ${_web_lib}/libSDL2.a)
hc_web_dependency(PkgConfig::SDL2_TTF INCLUDES ${_web_include}/SDL2
                  LIBS ${_web_lib}/libSDL2_ttf.a ${_web_lib}/libfreetype.a ${_web_lib}/libSDL2.a)
hc_web_dependency(PkgConfig::SDL2_MIXER INCLUDES ${_web_include}/SDL2 LIBS ${_web_lib}/libSDL2_mixer.a ${_web_lib}/libSDL2.a)
# GL comes from Emscripten's GLES 3 headers and its WebGL library (engine/render/GlApi.h).
hc_web_dependency(PkgConfig::EPOXY)
hc_web_dependency(hc_bullet INCLUDES ${_web_include}/bullet
                  LIBS ${_web_lib}/libBulletDynamics.a ${_web_lib}/libBulletCollision.a ${_web_lib}/libLinearMath.a)
hc_web_dependency(hc_stb INCLUDES ${_web_include}/stb)
