// selvar-authority FOLDER: makes a certificate authority in the folder, unless it holds one already.

#include <cstdio>

#include "authority/authority.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("Usage: selvar-authority FOLDER\n", stderr);
        return 2;
    }
    if (devkit::LoadAuthority(argv[1])) return 0;

    const auto authority = devkit::CreateAuthority();
    if (authority && devkit::SaveAuthority(*authority, argv[1])) return 0;
    std::fprintf(stderr, "selvar-authority: cannot make an authority in %s\n", argv[1]);
    return 1;
}
