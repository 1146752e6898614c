// Quessa, the table installer.
#include <cstdio>

int main(int, char **)
{
    std::fprintf(stderr, "usage: quessa\n");
    return 2;
}
