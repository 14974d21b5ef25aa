# The libraries Rivelane calls. None is vendored; packages.txt names their Debian packages.

find_package(PkgConfig REQUIRED)

find_package(benchmark REQUIRED)
find_package(Boost 1.81 REQUIRED)
find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(Freetype REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(Protobuf REQUIRED)
find_package(pugixml REQUIRED)
find_package(utf8cpp REQUIRED)
find_package(ZLIB REQUIRED)

# The C++ build of Lua raises errors as exceptions. The C build links just as well, and would
# jump over our destructors.
pkg_check_modules(Lua REQUIRED IMPORTED_TARGET lua5.3-c++)
pkg_check_modules(FriBidi REQUIRED IMPORTED_TARGET fribidi)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
pkg_check_modules(Thai REQUIRED IMPORTED_TARGET libthai)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip)
