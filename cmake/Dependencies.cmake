# Every dependency is a Debian package installed by tools/setup.sh.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(pugixml REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 CONFIG REQUIRED)
find_package(glm REQUIRED)
find_package(Bullet REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)

# Bullet's CMake config gives variables, not targets; wrap them once here.
add_library(hc_bullet INTERFACE)
target_include_directories(hc_bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(hc_bullet INTERFACE BulletDynamics BulletCollision LinearMath)
if(BULLET_LIBRARY_DIRS)
  target_link_directories(hc_bullet INTERFACE ${BULLET_LIBRARY_DIRS})
endif()

# stb is header-only; the implementation lives in one engine source file.
add_library(hc_stb INTERFACE)
target_include_directories(hc_stb SYSTEM INTERFACE /usr/include/stb)
