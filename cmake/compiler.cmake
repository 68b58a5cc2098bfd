# Language level, warnings and the tools that keep builds quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

# char is unsigned on the phones. Designated initialisers leave fields at their defaults on purpose.
add_compile_options(-funsigned-char -fPIC -pthread -Wall -Wextra -Werror -Wno-missing-field-initializers)
add_link_options(-pthread)
# When it optimises, GCC 12 sees overlapping copies in the standard library's own string operations (its bug 105651).
add_compile_options($<$<AND:$<CXX_COMPILER_ID:GNU>,$<CONFIG:Release>>:-Wno-restrict>)

# With libstdc++ 12 (the fuzz build), clang 19 reports std::get_temporary_buffer, deprecated in C++20, from inside the
# library's own std::stable_sort.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang" AND NOT CMAKE_CXX_FLAGS MATCHES "-stdlib=libc\\+\\+")
    add_compile_options(-Wno-deprecated-declarations)
endif()

if(SELVAR_SANITIZERS)
    add_compile_options(-fsanitize=${SELVAR_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${SELVAR_SANITIZERS})
endif()
if(SELVAR_FUZZ)
    # Coverage for libFuzzer everywhere; only the fuzz targets link its main.
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    # Relative paths let checkouts in different folders share the cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE_PROGRAM})
endif()

# mold resolves symbols over all archives at once, so a sanitized build, whose objects define more of the standard
# library's templates, would draw test support members into programs that lack their layers. GNU ld reads in order.
find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM AND NOT CMAKE_CROSSCOMPILING AND NOT SELVAR_SANITIZERS)
    add_link_options(-fuse-ld=mold)
    # The layers' archives never leave the build, and mold needs no index, so they need only list their members.
    set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcST <TARGET> <OBJECTS>")
    set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qST <TARGET> <OBJECTS>")
    set(CMAKE_CXX_ARCHIVE_FINISH "")
endif()
