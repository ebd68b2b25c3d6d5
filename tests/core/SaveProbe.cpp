// One save as a program of its own, for tests that kill it at a chosen system call:
// core_save_probe PATH TEXT replaces the content of PATH with TEXT.

#include "kvo/AtomicFile.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: core_save_probe PATH TEXT\n";
        return 2;
    }
    try {
        kvo::replaceFileContent(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
