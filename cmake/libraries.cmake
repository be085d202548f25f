# The libraries that the project stands on. All come from the packages in packages.txt.

find_package(Qt6 6.4 REQUIRED COMPONENTS Gui Svg Network DBus)
find_package(Qt6Keychain REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(OpenAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(SndFile REQUIRED IMPORTED_TARGET sndfile)
pkg_check_modules(Sodium REQUIRED IMPORTED_TARGET libsodium)

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(OpenSSL REQUIRED)
pkg_check_modules(HttpLib REQUIRED IMPORTED_TARGET cpp-httplib)
