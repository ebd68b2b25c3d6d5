#include "kvo/LibraryOnDemand.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace kvo {
namespace {

[[noreturn]] void cannotLoad(const std::string& what) {
    const char* reason = ::dlerror();
    std::fprintf(stderr, "error while loading %s: %s\n", what.c_str(), reason ? reason : "");
    std::abort();
}

} // namespace

// The library stays loaded to the end of the run, as a linked one does.
void* LibraryOnDemand::address(const char* name) {
    if (!handle_ && !(handle_ = ::dlopen(soname_.c_str(), RTLD_NOW | RTLD_LOCAL)))
        cannotLoad(soname_);
    void* found = ::dlsym(handle_, name);
    if (!found) cannotLoad(soname_ + " (" + name + ")");
    return found;
}

} // namespace kvo
