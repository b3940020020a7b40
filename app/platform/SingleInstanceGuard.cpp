/*
 * Settles by a non-blocking file lock whether this process is its user's first instance. start()
 * prepares the folder, tries the lock and goes on to listen(), which binds the socket and starts
 * the thread, or to handOver(), which connects, sends the command line and waits for one
 * acknowledging byte. On the thread, run() accepts connections and serve() checks the text and
 * queues it in pending, which it shares with the message thread under pendingLock;
 * handleAsyncUpdate() empties that queue into the listener. A byte in the wake pipe ends the
 * thread's waits on destruction.
 */
#include "platform/SingleInstanceGuard.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{
    const char* const socketName = "instance.socket";
    const char* const lockName = "instance.lock";
    const char acknowledgement = 'k';

    // A peer has this long to send its command line.
    constexpr int peerTimeoutMs = 5000;

    juce::String systemError (const juce::String& what)
    {
        return what + ": " + juce::String (std::strerror (errno));
    }

    // The mask 077 covers every group and other permission bit: mode 0700 passes, while 0750
    // leaves 050 and fails.
    bool isOwnClosedFolder (const struct stat& st)
    {
        return S_ISDIR (st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 077) == 0;
    }

    bool makeAddress (const juce::File& file, sockaddr_un& address)
    {
        const auto path = file.getFullPathName().toStdString();
        std::memset (&address, 0, sizeof (address));
        address.sun_family = AF_UNIX;

        // The path needs room for its terminating null: with the 108 bytes Linux gives sun_path,
        // 107 bytes fit and 108 are refused.
        if (path.size() >= sizeof (address.sun_path))
            return false;

        std::memcpy (address.sun_path, path.c_str(), path.size() + 1);
        return true;
    }

    // The kernel supplies these credentials, so the answer does not depend on anything the peer
    // sends.
    bool peerIsThisUser (int fd)
    {
        ucred credentials {};
        socklen_t length = sizeof (credentials);
        return getsockopt (fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0
            && length == sizeof (credentials)
            && credentials.uid == geteuid();
    }

    // Waits until fd is readable (true), or until the deadline or a wake-up (false).
    bool waitReadable (int fd, int wakeFd, juce::uint32 deadline)
    {
        for (;;)
        {
            // Read anew on each pass, so a wait interrupted by a signal resumes with the time left
            // and not with the full timeout.
            const auto now = juce::Time::getMillisecondCounter();

            if (now >= deadline)
                return false;

            pollfd fds[2] { { fd, POLLIN, 0 }, { wakeFd, POLLIN, 0 } };
            const auto result = poll (fds, wakeFd >= 0 ? 2 : 1, (int) (deadline - now));

            if (result < 0 && errno == EINTR)
                continue;

            // A wake-up wins even when fd is readable too. A hang-up on fd counts as readable, and
            // the caller's read then reports it.
            if (result <= 0 || (wakeFd >= 0 && fds[1].revents != 0))
                return false;

            return true;
        }
    }

    bool sendAll (int fd, const char* data, size_t size)
    {
        while (size > 0)
        {
            // Without MSG_NOSIGNAL, a peer that has closed its end would raise SIGPIPE, which by
            // default ends the process; this way send just fails.
            const auto sent = send (fd, data, size, MSG_NOSIGNAL);

            if (sent < 0 && errno == EINTR)
                continue;

            if (sent <= 0)
                return false;

            data += sent;
            size -= (size_t) sent;
        }

        return true;
    }

    // Resetting to -1 makes a second call on the same descriptor do nothing.
    void closeFd (int& fd)
    {
        if (fd >= 0)
            close (fd);

        fd = -1;
    }
}

juce::File SingleInstanceGuard::defaultFolder (const juce::String& applicationName)
{
    const auto name = applicationName.toLowerCase().replaceCharacter (' ', '-');

    if (const char* runtime = std::getenv ("XDG_RUNTIME_DIR"))
    {
        struct stat st {};

        if (juce::File::isAbsolutePath (runtime) && stat (runtime, &st) == 0 && isOwnClosedFolder (st))
            return juce::File (runtime).getChildFile (name);
    }

    juce::String temporary = "/tmp";

    if (const char* tmpdir = std::getenv ("TMPDIR"))
        if (juce::File::isAbsolutePath (tmpdir))
            temporary = tmpdir;

    // The temporary folder is shared by all users, so the user id keeps their folders apart: "My
    // App" for user 1000 gives /tmp/my-app-1000.
    return juce::File (temporary).getChildFile (name + "-" + juce::String ((juce::uint32) geteuid()));
}

SingleInstanceGuard::SingleInstanceGuard (const juce::File& folderToUse, int answerTimeout)
    : juce::Thread ("Single instance"), folder (folderToUse), answerTimeoutMs (answerTimeout)
{
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    if (isThreadRunning())
    {
        // The exit flag alone would not end a poll without timeout, so a byte in the pipe wakes
        // it. The thread must be gone before the descriptors it polls are closed below.
        signalThreadShouldExit();
        const char wake = 0;
        [[maybe_unused]] const auto written = write (wakeFds[1], &wake, 1);
        waitForThreadToExit (-1);
    }

    // Only after the thread has ended, since serve() could otherwise trigger another update.
    cancelPendingUpdate();

    // listenFd is set only when listen() succeeded, so a launch that handed over leaves the
    // running instance's socket file alone.
    if (listenFd >= 0)
        unlink (getSocketFile().getFullPathName().toRawUTF8());   // still ours: the lock is held

    closeFd (listenFd);
    closeFd (wakeFds[0]);
    closeFd (wakeFds[1]);
    // Closed last: this releases the lock, and a new instance could otherwise bind its socket
    // before the unlink above and lose it.
    closeFd (lockFd);
}

juce::File SingleInstanceGuard::getSocketFile() const
{
    return folder.getChildFile (socketName);
}

SingleInstanceGuard::Outcome SingleInstanceGuard::start (const juce::String& commandLine, Listener& listenerToUse)
{
    jassert (lockFd < 0);
    listener = &listenerToUse;

    if (! openFolder())
        return Outcome::unavailable;

    const auto lockPath = folder.getChildFile (lockName).getFullPathName();
    // An flock lock lasts as long as any copy of its descriptor, so O_CLOEXEC keeps programs
    // started by the editor from holding it after the editor has quit.
    lockFd = open (lockPath.toRawUTF8(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);

    if (lockFd < 0)
    {
        problem = systemError ("cannot open " + lockPath);
        return Outcome::unavailable;
    }

    // The kernel drops the lock of a process that ends in any way, so a killed instance leaves
    // only a socket file behind, which the next instance replaces.
    if (flock (lockFd, LOCK_EX | LOCK_NB) == 0)
        return listen() ? Outcome::firstInstance : Outcome::unavailable;

    if (errno != EWOULDBLOCK)
    {
        problem = systemError ("cannot lock " + lockPath);
        return Outcome::unavailable;
    }

    // The lock belongs to the other process's own open of the file, so closing this descriptor
    // does not release it.
    closeFd (lockFd);
    return handOver (commandLine);
}

bool SingleInstanceGuard::openFolder()
{
    const auto path = folder.getFullPathName();

    if (mkdir (path.toRawUTF8(), 0700) != 0 && errno != EEXIST)
    {
        problem = systemError ("cannot create " + path);
        return false;
    }

    struct stat st {};

    // lstat does not follow a symbolic link, so a link in the folder's place fails the directory
    // test below.
    if (lstat (path.toRawUTF8(), &st) != 0)
    {
        problem = systemError ("cannot read " + path);
        return false;
    }

    // Tightening the mode of a folder of the user's own is safe: nobody else can swap it.
    if (S_ISDIR (st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 077) != 0
         && chmod (path.toRawUTF8(), 0700) == 0)
        st.st_mode &= ~(mode_t) 077;

    // If the chmod above failed, st still carries the open bits and the folder is refused here.
    if (! isOwnClosedFolder (st))
    {
        problem = path + " is not a folder of this user's own with mode 0700";
        return false;
    }

    return true;
}

bool SingleInstanceGuard::listen()
{
    sockaddr_un address;

    if (! makeAddress (getSocketFile(), address))
    {
        problem = "the path " + getSocketFile().getFullPathName() + " is too long for a local socket";
        return false;
    }

    unlink (address.sun_path);   // left by an instance that was killed

    int fd = socket (AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);

    if (fd < 0 || bind (fd, (const sockaddr*) &address, sizeof (address)) != 0 || ::listen (fd, 8) != 0
         || pipe2 (wakeFds, O_CLOEXEC | O_NONBLOCK) != 0)
    {
        problem = systemError ("cannot listen on " + getSocketFile().getFullPathName());
        closeFd (fd);
        return false;
    }

    // Set before the thread starts, because run() polls it at once.
    listenFd = fd;
    startThread();
    return true;
}

SingleInstanceGuard::Outcome SingleInstanceGuard::handOver (const juce::String& commandLine)
{
    // From here on an instance holds the lock: whatever goes wrong, this launch must not become
    // a second one.
    const auto text = commandLine.toStdString();

    // serve() applies the same limit but drops longer text without a word; checking here gives the
    // user the reason. 16384 bytes still pass.
    if (text.size() > (size_t) maxCommandLineBytes)
    {
        problem = "the command line is too long to hand over to the running instance ("
                    + juce::String ((juce::int64) text.size()) + " bytes, at most "
                    + juce::String (maxCommandLineBytes) + ")";
        return Outcome::refused;
    }

    sockaddr_un address;

    if (! makeAddress (getSocketFile(), address))
    {
        problem = "the path " + getSocketFile().getFullPathName() + " is too long for a local socket";
        return Outcome::refused;
    }

    // One deadline covers both the connection attempts and the wait for the answer.
    const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) answerTimeoutMs;
    int fd = -1;

    // The lock holder may still be on its way to listening.
    for (;;)
    {
        fd = socket (AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);

        if (fd >= 0 && connect (fd, (const sockaddr*) &address, sizeof (address)) == 0)
            break;

        const auto error = errno;
        closeFd (fd);

        // These errors can pass: ENOENT before the socket is bound, ECONNREFUSED before it listens
        // or while a killed instance's file is still there, EAGAIN when its queue is full.
        // Anything else ends the attempts at once.
        if ((error != ENOENT && error != ECONNREFUSED && error != EAGAIN && error != EINTR)
             || juce::Time::getMillisecondCounter() >= deadline)
        {
            // The calls since the failure may have changed errno, which systemError() reads.
            errno = error;
            problem = systemError ("the running instance does not answer on " + getSocketFile().getFullPathName());
            return Outcome::refused;
        }

        // With no descriptors, poll is a plain pause of 20 ms between attempts.
        poll (nullptr, 0, 20);
    }

    // Checked before sending, so that the command line never goes to another user's process.
    if (! peerIsThisUser (fd))
    {
        closeFd (fd);
        problem = getSocketFile().getFullPathName() + " is served by another user";
        return Outcome::refused;
    }

    char answer = 0;
    // Closing the sending side gives serve() the end of input that completes its read loop, while
    // the answer can still come back. If the peer closes without answering, read returns 0 and the
    // launch is refused.
    const auto taken = sendAll (fd, text.data(), text.size())
                    && shutdown (fd, SHUT_WR) == 0
                    && waitReadable (fd, -1, deadline)
                    && read (fd, &answer, 1) == 1
                    && answer == acknowledgement;
    closeFd (fd);

    if (! taken)
    {
        problem = "the running instance did not take the command line (it refuses text that is not valid UTF-8, "
                  "and answers within " + juce::String (answerTimeoutMs) + " ms)";
        return Outcome::refused;
    }

    return Outcome::handedOver;
}

void SingleInstanceGuard::run()
{
    while (! threadShouldExit())
    {
        pollfd fds[2] { { listenFd, POLLIN, 0 }, { wakeFds[0], POLLIN, 0 } };

        if (poll (fds, 2, -1) < 0)
        {
            if (errno == EINTR)
                continue;

            return;
        }

        // Looked at before the listening socket, so no further connection is accepted once the
        // guard is being destroyed.
        if (fds[1].revents != 0)
            return;

        if ((fds[0].revents & POLLIN) != 0)
        {
            const int connection = accept4 (listenFd, nullptr, nullptr, SOCK_CLOEXEC);

            if (connection >= 0)
            {
                serve (connection);
                close (connection);
            }
        }
    }
}

// Every early return leaves the peer without an acknowledgement; run() then closes the connection,
// which handOver() reports as refused.
void SingleInstanceGuard::serve (int connection)
{
    if (! peerIsThisUser (connection))
        return;

    juce::MemoryBlock received;
    const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) peerTimeoutMs;
    char buffer[4096];

    for (;;)
    {
        if (! waitReadable (connection, wakeFds[0], deadline))
            return;

        const auto count = read (connection, buffer, sizeof (buffer));

        if (count < 0 && errno == EINTR)
            continue;

        if (count < 0)
            return;

        // The sender has shut down its side, so the command line is complete.
        if (count == 0)
            break;

        received.append (buffer, (size_t) count);

        if (received.getSize() > (size_t) maxCommandLineBytes)
            return;   // dropped whole: a cut name could name another file
    }

    const auto* bytes = static_cast<const char*> (received.getData());
    const auto size = (int) received.getSize();

    // An empty command line is valid and is queued like any other; the size test also keeps memchr
    // off a block that holds no data.
    if (size > 0 && (std::memchr (bytes, 0, (size_t) size) != nullptr
                     || ! juce::CharPointer_UTF8::isValidString (bytes, size)))
        return;

    {
        const juce::ScopedLock sl (pendingLock);
        pending.add (juce::String::fromUTF8 (bytes, size));
    }

    // Acknowledged only after queueing, so the sender's success means the text is in pending, not
    // that the listener has seen it yet.
    triggerAsyncUpdate();
    sendAll (connection, &acknowledgement, 1);
}

void SingleInstanceGuard::handleAsyncUpdate()
{
    juce::StringArray received;

    {
        // Several triggers may merge into one callback, so the whole queue is taken at once. The
        // listener runs outside the lock, and serve() can go on adding meanwhile.
        const juce::ScopedLock sl (pendingLock);
        received.swapWith (pending);
    }

    for (const auto& commandLine : received)
        listener->commandLineReceived (commandLine);
}
