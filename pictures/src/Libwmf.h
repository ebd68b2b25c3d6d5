#pragma once
// The functions of libwmf's record player (libwmflite) that the metafile decoder calls, loaded
// with the first Windows metafile (see kvo/LibraryOnDemand.h).

#include "kvo/LibraryOnDemand.h"

#include <QString> // first: libwmf's headers define names that Qt's use

#include <libwmf/api.h>

namespace kvo::pictures::detail {

struct Libwmf {
    LibraryOnDemand library{KVO_LIBWMFLITE_SONAME};
    decltype(&wmf_lite_create) liteCreate = KVO_ON_DEMAND(library, wmf_lite_create);
    decltype(&wmf_lite_destroy) liteDestroy = KVO_ON_DEMAND(library, wmf_lite_destroy);
    decltype(&wmf_mem_open) memoryOpen = KVO_ON_DEMAND(library, wmf_mem_open);
    decltype(&wmf_scan) scan = KVO_ON_DEMAND(library, wmf_scan);
    decltype(&wmf_play) play = KVO_ON_DEMAND(library, wmf_play);
    decltype(&wmf_malloc) allocate = KVO_ON_DEMAND(library, wmf_malloc);
    decltype(&wmf_status_function) statusFunction = KVO_ON_DEMAND(library, wmf_status_function);
};

const Libwmf& libwmf();

} // namespace kvo::pictures::detail
