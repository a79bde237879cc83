/* Preloaded into a program under test: iconv_open fails for GBK, as on a system whose glibc lacks
   its GBK conversion module. Every other conversion goes to the real iconv_open. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <iconv.h>
#include <string.h>
#include <strings.h>

iconv_t iconv_open(const char* to, const char* from) {
    if (strncasecmp(to, "GBK", 3) == 0 || strncasecmp(from, "GBK", 3) == 0) {
        errno = EINVAL;
        return (iconv_t)-1;
    }
    iconv_t (*real)(const char*, const char*) = (iconv_t(*)(const char*, const char*))dlsym(RTLD_NEXT, "iconv_open");
    return real(to, from);
}
