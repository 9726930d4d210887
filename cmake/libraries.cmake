# The outside libraries, and which folder may use which. All come from packages.txt.

find_package(PkgConfig REQUIRED)
pkg_check_modules(FMT REQUIRED IMPORTED_TARGET fmt)
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET
  sdl2 SDL2_mixer x11 glesv2 freetype2 icu-uc icu-i18n bullet-float64 stb zlib libavcodec libavformat libavutil libswscale
  libcurl libenet libsodium spdlog tinygltf)
pkg_check_modules(SERVER REQUIRED IMPORTED_TARGET libmicrohttpd libenet libsodium sqlite3)

# Recast and Detour come without a pkg-config file.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_library(DETOUR_CROWD_LIBRARY DetourCrowd REQUIRED)
add_library(Navigation INTERFACE IMPORTED)
target_include_directories(Navigation SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(Navigation INTERFACE ${DETOUR_CROWD_LIBRARY} ${DETOUR_LIBRARY} ${RECAST_LIBRARY})

set(VORN_LIBRARIES_platform PkgConfig::PLATFORM Navigation mcrypt)
set(VORN_LIBRARIES_server PkgConfig::SERVER SQLiteCpp)
# The tests check the game's triangulation against CGAL's, which needs these; the programs do not.
set(VORN_LIBRARIES_tests gmp mpfr)

# SDL's package also asks for feature macros that the precompiled header has already settled.
set_property(TARGET PkgConfig::PLATFORM PROPERTY INTERFACE_COMPILE_OPTIONS -DSPDLOG_COMPILED_LIB -DSPDLOG_FMT_EXTERNAL)
