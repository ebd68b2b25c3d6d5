#pragma once
// A system library that the program loads the first time it calls into it, not when it starts:
// a run that never decodes a JPEG or a metafile, nor saves over a file, never pays the dynamic
// loader's work for libjpeg, libwmf, libemf2svg or libacl. Its functions keep the types their
// headers declare: KVO_ON_DEMAND(library, jpeg_read_header) is a pointer of that function's
// type (naming the function only in decltype, the program does not link to it).
//
// The library must be there, as it must be for a program linked to it: one that cannot be
// loaded ends the program with the loader's reason, as the loader would have at start-up.

#include <string>

namespace kvo {

class LibraryOnDemand {
public:
    // `soname`: the library's file name as the dynamic loader finds it ("libjpeg.so.62").
    explicit LibraryOnDemand(std::string soname) : soname_(std::move(soname)) {}
    LibraryOnDemand(const LibraryOnDemand&) = delete;
    LibraryOnDemand& operator=(const LibraryOnDemand&) = delete;

    template <typename Function>
    Function* function(const char* name) {
        return reinterpret_cast<Function*>(address(name));
    }

private:
    void* address(const char* name);

    std::string soname_;
    void* handle_ = nullptr;
};

} // namespace kvo

#define KVO_ON_DEMAND(library, name) (library).function<decltype(name)>(#name)
