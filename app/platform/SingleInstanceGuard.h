#pragma once

#include <juce_events/juce_events.h>

// One running editor per user. The first launch of a user becomes the running instance: it
// holds a lock file and listens on a local socket in a folder that only that user can enter.
// A later launch of the same user finds the lock taken, hands its command line over the socket
// and ends. JUCE's own lock is not used on Linux: it is one file for the whole machine, so a
// second user could not start the editor, and it never forwards the command line there.
//
// The running instance serves connections on a thread of its own, one after another: it accepts
// only peers of its own user id, reads one command line of at most maxCommandLineBytes per
// connection, acknowledges it, and hands it to its listener on the message thread. What a peer
// sends is only ever passed on as text; the guard runs and interprets nothing.
class SingleInstanceGuard : private juce::Thread,
                            private juce::AsyncUpdater
{
public:
    class Listener
    {
    public:
        // Called on the message thread, once per command line received, in arrival order.
        virtual void commandLineReceived (const juce::String& commandLine) = 0;
        virtual ~Listener() = default;
    };

    enum class Outcome
    {
        firstInstance,   // this process is the running instance and listens
        handedOver,      // a running instance of this user took the command line
        refused,         // an instance runs but did not take it: too long, no answer, not ours
        unavailable      // neither: no safe folder or lock, so whether one runs is unknown
    };

    static constexpr int maxCommandLineBytes = 16384;

    // The folder this user's instances of the named application meet in:
    // $XDG_RUNTIME_DIR/<name> when that runtime folder is the user's own and closed to others,
    // else <$TMPDIR or /tmp>/<name>-<uid>. name is the application name in lower case with
    // blanks as dashes.
    static juce::File defaultFolder (const juce::String& applicationName);

    // Nothing happens before start(). The folder is created (mode 0700) when missing. A later
    // launch waits answerTimeoutMs for the running instance to listen and take its command line.
    explicit SingleInstanceGuard (const juce::File& folder, int answerTimeoutMs = 10000);

    // Stops listening; command lines not yet handed to the listener are dropped. Message thread.
    ~SingleInstanceGuard() override;

    // Message thread, once. Becomes the running instance, or hands commandLine to the one that
    // runs and waits for its acknowledgement. The listener must outlive the guard.
    Outcome start (const juce::String& commandLine, Listener& listener);

    // Why start() gave refused or unavailable, for the user; empty otherwise.
    juce::String getProblem() const { return problem; }

    juce::File getSocketFile() const;

private:
    void run() override;
    void handleAsyncUpdate() override;

    bool openFolder();
    bool listen();
    Outcome handOver (const juce::String& commandLine);
    void serve (int connection);

    const juce::File folder;
    const int answerTimeoutMs;
    juce::String problem;
    Listener* listener = nullptr;

    int lockFd = -1;
    int listenFd = -1;
    int wakeFds[2] { -1, -1 };   // written to on destruction, so that the thread leaves its wait

    juce::CriticalSection pendingLock;
    juce::StringArray pending;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SingleInstanceGuard)
};
