// Loaded into a program by LD_PRELOAD for a test: every temporary file the program makes gets a
// name, as on file systems that cannot make one without (open with O_TMPFILE fails), and just
// before it renames one over the file named by TARVO_TEST_INTERRUPTED_RENAME_TO, the moment at
// which a kill leaves a temporary file behind, the program is sent SIGTERM, or SIGKILL where
// TARVO_TEST_KILLED_AT_RENAME is set.
#include <dlfcn.h>
#include <fcntl.h>

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace {

template<typename Function> Function next(const char *name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

bool unnamed(int flags)
{
    return (flags & O_TMPFILE) == O_TMPFILE;
}

} // namespace

extern "C" {

int open64(const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const int mode = va_arg(arguments, int);
    va_end(arguments);
    if (unnamed(flags)) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return next<int (*)(const char *, int, ...)>("open64")(path, flags, mode);
}

int open(const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const int mode = va_arg(arguments, int);
    va_end(arguments);
    if (unnamed(flags)) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return next<int (*)(const char *, int, ...)>("open")(path, flags, mode);
}

int rename(const char *from, const char *to)
{
    const char *target = std::getenv("TARVO_TEST_INTERRUPTED_RENAME_TO");
    static bool sent = false;
    if (!sent && target && std::strcmp(to, target) == 0) {
        sent = true;
        std::raise(std::getenv("TARVO_TEST_KILLED_AT_RENAME") ? SIGKILL : SIGTERM);
    }
    return next<int (*)(const char *, const char *)>("rename")(from, to);
}

} // extern "C"
