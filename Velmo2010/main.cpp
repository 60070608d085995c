// Velmo: design of steel plate-girder and TU-girder road bridges.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("Velmo %s\n", VELMO_VERSION);
            return 0;
        }
    }
    std::printf("Velmo %s\n", VELMO_VERSION);
    return 0;
}
