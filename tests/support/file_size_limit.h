// A disk that fills up, for as long as it lives: a write that would take any file past the limit fails with EFBIG
// instead of ending the process, much as one on a full disk fails with ENOSPC.
#pragma once

#include <signal.h>
#include <sys/resource.h>

namespace support {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignore, &m_previousAction);
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;  // the hard limit stays, so that the old one can come back
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        sigaction(SIGXFSZ, &m_previousAction, nullptr);
    }

private:
    rlimit m_previous{};
    struct sigaction m_previousAction {};
};

}  // namespace support
