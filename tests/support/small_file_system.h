#pragma once

#include "support/temp_folder.h"

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

// A file system of a few KB for one test, so a full or read-only disk can be
// met for real: a tmpfs mounted over a fresh folder inside a mount namespace
// of this process's own. Nothing of it is seen outside the process, and the
// process goes back to its first namespace afterwards, so later tests in the
// same executable see the machine's mounts as they were.
//
// Needs CAP_SYS_ADMIN; without it unavailable() says why, for GTEST_SKIP().
// Only for single-threaded tests: the namespace is the calling thread's.
class small_file_system {
public:
    explicit small_file_system(std::size_t bytes) {
        // Kept to come back to: the first namespace, and the working folder,
        // which going back would move to its root.
        m_first_namespace = ::open("/proc/self/ns/mnt", O_RDONLY | O_CLOEXEC);
        m_working_folder = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (m_first_namespace < 0 || m_working_folder < 0) {
            m_unavailable = failure("cannot open /proc/self/ns/mnt or the working folder");
            return;
        }
        if (::unshare(CLONE_NEWNS) != 0) {
            m_unavailable = failure("cannot make a mount namespace (needs CAP_SYS_ADMIN)");
            return;
        }
        m_in_own_namespace = true;
        // Private, so no mount made here reaches the first namespace.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            m_unavailable = failure("cannot make the mounts private");
            return;
        }
        m_options = "size=" + std::to_string(bytes) + ",mode=0755";
        if (::mount("tmpfs", m_folder.path().c_str(), "tmpfs", 0, m_options.c_str()) != 0) {
            m_unavailable = failure("cannot mount a tmpfs");
            return;
        }
        m_mounted = true;
    }

    ~small_file_system() {
        if (m_mounted)
            ::umount2(m_folder.path().c_str(), MNT_DETACH);
        if (m_in_own_namespace && ::setns(m_first_namespace, CLONE_NEWNS) == 0)
            static_cast<void>(::fchdir(m_working_folder));
        for (int fd : {m_first_namespace, m_working_folder})
            if (fd >= 0)
                ::close(fd);
    }

    small_file_system(const small_file_system&) = delete;
    small_file_system& operator=(const small_file_system&) = delete;

    // "" when the file system is there; else why it is not.
    const std::string& unavailable() const noexcept { return m_unavailable; }

    std::string file(const std::string& name) const { return m_folder.file(name); }
    std::vector<std::string> entries() const { return m_folder.entries(); }

    // False, with unavailable() telling why, when it cannot be made so.
    bool make_read_only() {
        if (::mount("tmpfs", m_folder.path().c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY,
                    m_options.c_str()) == 0)
            return true;
        m_unavailable = failure("cannot remount the tmpfs read-only");
        return false;
    }

private:
    static std::string failure(const char* what) {
        return std::string(what) + " (" + std::strerror(errno) + ")";
    }

    temp_folder m_folder; // the mount point; removed after everything else
    std::string m_options;
    std::string m_unavailable;
    int m_first_namespace = -1;
    int m_working_folder = -1;
    bool m_in_own_namespace = false;
    bool m_mounted = false;
};
