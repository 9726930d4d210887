# The outside libraries, and which folder may use which. All come from packages.txt.

find_package(PkgConfig REQUIRED)
pkg_check_modules(FMT REQUIRED IMPORTED_TARGET fmt)
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET
  sdl2 SDL2_mixer x11 glesv2 freetype2 icu-uc icu-i18n bullet-float64 stb libavcodec libavformat libavutil libswscale
  libcurl libenet libsodium spdlog tinygltf)
pkg_check_modules(SERVER REQUIRED IMPORTED_TARGET libmicrohttpd libenet libsodium sqlite3)

set(VORN_LIBRARIES_platform PkgConfig::PLATFORM mcrypt gmp mpfr)
set(VORN_LIBRARIES_server PkgConfig::SERVER SQLiteCpp)

# SDL's package also asks for feature macros that the precompiled header has already settled.
set_property(TARGET PkgConfig::PLATFORM PROPERTY INTERFACE_COMPILE_OPTIONS -DSPDLOG_COMPILED_LIB -DSPDLOG_FMT_EXTERNAL)
