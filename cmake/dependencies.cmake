# The libraries that Selvar calls. tools/packages.txt names the Debian packages that hold them; the C++ ones are built
# from their sources (cmake/libraries/).

find_package(PkgConfig REQUIRED)
pkg_check_modules(Media REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer glesv2 freetype2)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Minizip REQUIRED IMPORTED_TARGET minizip)
pkg_check_modules(Sodium REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(Md REQUIRED IMPORTED_TARGET libmd)
pkg_check_modules(Lzo REQUIRED IMPORTED_TARGET lzo2)
pkg_check_modules(Cairo REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(OpenSsl REQUIRED IMPORTED_TARGET openssl)
find_library(UCL_LIBRARY ucl REQUIRED)

# Only the headers of the JDK are needed, and they are the same on every 64-bit Linux.
file(GLOB jdk_includes /usr/lib/jvm/*/include)
find_path(JNI_INCLUDE_DIR jni.h HINTS $ENV{JAVA_HOME}/include ${jdk_includes} NO_CMAKE_FIND_ROOT_PATH REQUIRED)

set(SELVAR_FONT ${PROJECT_SOURCE_DIR}/build/fonts/Oswald_500Medium.ttf)
if(NOT EXISTS ${SELVAR_FONT})
    message(FATAL_ERROR "The font is missing. Run tools/set-up first.")
endif()

add_subdirectory(cmake/libraries)
