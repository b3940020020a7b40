#include "platform/DocumentOpener.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

bool DocumentOpener::openWithDefaultViewer (const juce::File& document, const char* viewer)
{
    const auto path = document.getFullPathName().toStdString();
    char* const arguments[] = { const_cast<char*> (viewer), const_cast<char*> (path.c_str()), nullptr };

    // The grandchild reports a failed exec through this pipe; a successful one closes it.
    int report[2];

    if (pipe2 (report, O_CLOEXEC) != 0)
        return false;

    // The viewer runs as a grandchild, so that the editor is left with no child to wait for
    // however long the viewer stays open.
    const pid_t child = fork();

    if (child == 0)
    {
        // Only async-signal-safe calls from here on.
        const pid_t grandchild = fork();

        if (grandchild == 0)
        {
            setsid();
            // None of the editor's files, sockets or its X connection, but the report pipe.
            if (dup2 (report[1], 3) < 0 || fcntl (3, F_SETFD, FD_CLOEXEC) != 0)
                _exit (127);

            closefrom (4);
            execvp (viewer, arguments);
            const int error = errno;
            [[maybe_unused]] const auto written = write (3, &error, sizeof (error));
            _exit (127);
        }

        _exit (grandchild < 0 ? 1 : 0);
    }

    close (report[1]);
    bool started = child > 0;

    if (started)
    {
        int status = 0;

        while (waitpid (child, &status, 0) < 0 && errno == EINTR) {}

        int error = 0;
        ssize_t got;

        while ((got = read (report[0], &error, sizeof (error))) < 0 && errno == EINTR) {}

        started = WIFEXITED (status) && WEXITSTATUS (status) == 0 && got == 0;
    }

    close (report[0]);
    return started;
}
