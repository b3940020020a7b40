// The per-user single-instance guard: the first start listens, later starts hand their command
// line over, a killed instance's socket does not get in the way, and only the same user's
// well-formed command lines are taken, as plain text.

#include "shell/ApplicationInfo.h"
#include "platform/SingleInstanceGuard.h"
#include "MessageLoop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <vector>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
    using Outcome = SingleInstanceGuard::Outcome;

    struct RecordingListener final : public SingleInstanceGuard::Listener
    {
        void commandLineReceived (const juce::String& commandLine) override { received.add (commandLine); }

        // Pumps the message loop until count command lines have arrived, for a generous cap.
        bool waitFor (int count)
        {
            const auto deadline = juce::Time::getMillisecondCounter() + 20000;

            while (received.size() < count && juce::Time::getMillisecondCounter() < deadline)
                juce::MessageManager::getInstance()->runDispatchLoopUntil (10);

            return received.size() >= count;
        }

        juce::StringArray received;
    };

    // A short path of its own under /tmp (a local socket's path has at most 107 bytes).
    juce::File makeTemporaryFolder()
    {
        char pattern[] = "/tmp/zu-guard-XXXXXX";
        const char* made = mkdtemp (pattern);
        return made != nullptr ? juce::File (made) : juce::File();
    }

    sockaddr_un addressOf (const juce::File& socketFile)
    {
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        const auto path = socketFile.getFullPathName();
        std::strncpy (address.sun_path, path.toRawUTF8(), sizeof (address.sun_path) - 1);
        return address;
    }

    // A peer that sends raw bytes, as a program other than the editor might: true when the guard
    // acknowledged them.
    bool sendRaw (const juce::File& socketFile, const std::string& bytes)
    {
        const int fd = socket (AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const auto address = addressOf (socketFile);

        if (fd < 0 || connect (fd, (const sockaddr*) &address, sizeof (address)) != 0)
        {
            if (fd >= 0)
                close (fd);

            return false;
        }

        [[maybe_unused]] const auto sent = send (fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        shutdown (fd, SHUT_WR);
        char answer = 0;
        const auto got = read (fd, &answer, 1);   // the guard answers or closes
        close (fd);
        return got == 1;
    }

    class GuardTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            folder = makeTemporaryFolder();
            ASSERT_TRUE (folder.isDirectory());
        }

        void TearDown() override { folder.deleteRecursively(); }

        juce::File folder;
    };
}

TEST_F (GuardTest, FirstStartListensAndLaterStartsHandTheirCommandLinesOverInOrder)
{
    RecordingListener running, later;
    SingleInstanceGuard first (folder);
    ASSERT_EQ (first.start ("", running), Outcome::firstInstance) << first.getProblem();
    EXPECT_TRUE (first.getSocketFile().exists());

    for (const auto* commandLine : { "/home/user/presets/a.zu4", "\"/home/user/my presets/b.zu4\"", "" })
    {
        SingleInstanceGuard second (folder);
        EXPECT_EQ (second.start (commandLine, later), Outcome::handedOver) << second.getProblem();
    }

    ASSERT_TRUE (running.waitFor (3));
    EXPECT_EQ (running.received, juce::StringArray ({ "/home/user/presets/a.zu4", "\"/home/user/my presets/b.zu4\"", "" }));
    EXPECT_TRUE (later.received.isEmpty());
}

TEST_F (GuardTest, TextThatLooksLikeACommandArrivesAsItWasSentAndIsNotRun)
{
    const auto marker = folder.getChildFile ("ran");
    const juce::String texts[] = {
        "$(touch " + marker.getFullPathName() + ")",
        "`touch " + marker.getFullPathName() + "`; touch " + marker.getFullPathName(),
        "a.zu4\nb.zu4 | sh",
        juce::String::fromUTF8 ("Pr\xc3\xa9r\xc3\xa9glages/\xe2\x99\xab.zu4"),
    };

    RecordingListener running, later;
    SingleInstanceGuard first (folder);
    ASSERT_EQ (first.start ("", running), Outcome::firstInstance);

    for (const auto& text : texts)
    {
        SingleInstanceGuard second (folder);
        EXPECT_EQ (second.start (text, later), Outcome::handedOver) << text;
    }

    ASSERT_TRUE (running.waitFor ((int) std::size (texts)));
    EXPECT_EQ (running.received, juce::StringArray (texts, (int) std::size (texts)));
    EXPECT_FALSE (marker.exists());
}

TEST_F (GuardTest, SocketLeftByAKilledInstanceDoesNotStopTheNextStart)
{
    // What a killed instance leaves: a socket file nobody listens on, and a lock nobody holds.
    SingleInstanceGuard probe (folder);
    const auto socketFile = probe.getSocketFile();
    const int stale = socket (AF_UNIX, SOCK_STREAM, 0);
    const auto address = addressOf (socketFile);
    ASSERT_EQ (bind (stale, (const sockaddr*) &address, sizeof (address)), 0);
    close (stale);
    ASSERT_TRUE (folder.getChildFile ("instance.lock").create());
    ASSERT_FALSE (sendRaw (socketFile, "x"));   // nobody answers

    RecordingListener running, later;
    SingleInstanceGuard next (folder);
    ASSERT_EQ (next.start ("", running), Outcome::firstInstance) << next.getProblem();

    SingleInstanceGuard second (folder);
    EXPECT_EQ (second.start ("/tmp/c.zu4", later), Outcome::handedOver);
    ASSERT_TRUE (running.waitFor (1));
    EXPECT_EQ (running.received, juce::StringArray ("/tmp/c.zu4"));
}

TEST_F (GuardTest, AStartAfterTheRunningInstanceEndedBecomesTheRunningInstance)
{
    RecordingListener listener;
    {
        SingleInstanceGuard first (folder);
        ASSERT_EQ (first.start ("", listener), Outcome::firstInstance);
    }

    SingleInstanceGuard next (folder);
    EXPECT_EQ (next.start ("", listener), Outcome::firstInstance) << next.getProblem();
}

namespace
{
    struct MalformedCase
    {
        const char* name;
        std::string bytes;
    };

    std::string bytesOfLength (size_t length) { return std::string (length, 'a'); }

    class MalformedCommandLine : public GuardTest,
                                 public ::testing::WithParamInterface<MalformedCase> {};
}

// Dropped whole, without an answer; the guard goes on serving well-formed ones.
TEST_P (MalformedCommandLine, IsRefusedAndTheNextOneIsTaken)
{
    RecordingListener running;
    SingleInstanceGuard first (folder);
    ASSERT_EQ (first.start ("", running), Outcome::firstInstance);

    EXPECT_FALSE (sendRaw (first.getSocketFile(), GetParam().bytes));
    EXPECT_TRUE (sendRaw (first.getSocketFile(), "/tmp/good.zu4"));

    ASSERT_TRUE (running.waitFor (1));
    EXPECT_EQ (running.received, juce::StringArray ("/tmp/good.zu4"));
}

INSTANTIATE_TEST_SUITE_P (Guard, MalformedCommandLine, ::testing::Values (
    MalformedCase { "OneByteOverTheLimit", bytesOfLength (SingleInstanceGuard::maxCommandLineBytes + 1) },
    MalformedCase { "FarOverTheLimit", bytesOfLength (1 << 20) },
    MalformedCase { "InvalidUtf8", "/tmp/\xff\xfe.zu4" },
    MalformedCase { "EmbeddedZeroByte", std::string ("/tmp/a.zu4\0/etc/passwd", 22) }),
    [] (const ::testing::TestParamInfo<MalformedCase>& c) { return std::string (c.param.name); });

TEST_F (GuardTest, CommandLineAtTheLimitIsTaken)
{
    RecordingListener running, later;
    SingleInstanceGuard first (folder);
    ASSERT_EQ (first.start ("", running), Outcome::firstInstance);

    const juce::String longest (bytesOfLength (SingleInstanceGuard::maxCommandLineBytes));
    SingleInstanceGuard second (folder);
    EXPECT_EQ (second.start (longest, later), Outcome::handedOver);
    ASSERT_TRUE (running.waitFor (1));
    EXPECT_EQ (running.received[0], longest);
}

// Once an instance holds the lock, a launch never becomes a second one: when its command line is
// not taken it is refused, and says why.
TEST_F (GuardTest, ALaunchThatCannotHandOverIsRefusedAndSaysWhy)
{
    RecordingListener running, later;
    SingleInstanceGuard first (folder);
    ASSERT_EQ (first.start ("", running), Outcome::firstInstance);

    SingleInstanceGuard tooLong (folder);
    EXPECT_EQ (tooLong.start (juce::String (bytesOfLength (SingleInstanceGuard::maxCommandLineBytes + 1)), later),
               Outcome::refused);
    EXPECT_TRUE (tooLong.getProblem().contains ("too long")) << tooLong.getProblem();

    // The instance holding the lock is not listening (stopped, or still starting for too long).
    unlink (first.getSocketFile().getFullPathName().toRawUTF8());
    SingleInstanceGuard unanswered (folder, 200);
    EXPECT_EQ (unanswered.start ("/tmp/a.zu4", later), Outcome::refused);
    EXPECT_TRUE (unanswered.getProblem().contains ("does not answer")) << unanswered.getProblem();

    runPostedMessages();
    EXPECT_TRUE (running.received.isEmpty());
}

TEST_F (GuardTest, FolderOpenToOthersIsClosedAndOneOfAnotherUserIsRefused)
{
    RecordingListener listener;
    ASSERT_EQ (chmod (folder.getFullPathName().toRawUTF8(), 0755), 0);
    {
        SingleInstanceGuard guard (folder);
        EXPECT_EQ (guard.start ("", listener), Outcome::firstInstance) << guard.getProblem();
    }
    struct stat st {};
    ASSERT_EQ (lstat (folder.getFullPathName().toRawUTF8(), &st), 0);
    EXPECT_EQ (st.st_mode & 0777, 0700u);

    // A symbolic link in the folder's place is no folder of the user's own.
    const auto link = folder.getChildFile ("link");
    ASSERT_EQ (symlink (folder.getFullPathName().toRawUTF8(), link.getFullPathName().toRawUTF8()), 0);
    SingleInstanceGuard throughLink (link);
    EXPECT_EQ (throughLink.start ("", listener), Outcome::unavailable);
    EXPECT_TRUE (throughLink.getProblem().contains ("is not a folder of this user's own"));

    if (geteuid() == 0)
    {
        const auto foreign = folder.getChildFile ("foreign");
        ASSERT_TRUE (foreign.createDirectory());
        ASSERT_EQ (chown (foreign.getFullPathName().toRawUTF8(), 65534, 65534), 0);
        ASSERT_EQ (chmod (foreign.getFullPathName().toRawUTF8(), 0700), 0);
        SingleInstanceGuard inForeign (foreign);
        EXPECT_EQ (inForeign.start ("", listener), Outcome::unavailable);
    }
}

namespace
{
    // Sets or unsets environment variables for one scope and puts the old values back after it.
    class ScopedEnvironment
    {
    public:
        ~ScopedEnvironment()
        {
            for (auto it = saved.rbegin(); it != saved.rend(); ++it)
                it->second.has_value() ? setenv (it->first.c_str(), it->second->c_str(), 1)
                                       : unsetenv (it->first.c_str());
        }

        void set (const char* name, const char* value)
        {
            const char* old = std::getenv (name);
            saved.emplace_back (name, old != nullptr ? std::optional<std::string> (old) : std::nullopt);
            value != nullptr ? setenv (name, value, 1) : unsetenv (name);
        }

    private:
        std::vector<std::pair<std::string, std::optional<std::string>>> saved;
    };
}

TEST (GuardFolder, RuntimeFolderIsUsedOnlyWhenItIsTheUsersOwnAndClosed)
{
    const auto base = makeTemporaryFolder();
    ASSERT_TRUE (base.isDirectory());
    const auto runtime = base.getChildFile ("runtime");
    ASSERT_TRUE (runtime.createDirectory());
    const auto uid = juce::String ((juce::uint32) geteuid());

    ScopedEnvironment environment;
    environment.set ("TMPDIR", base.getFullPathName().toRawUTF8());

    const struct { const char* what; const char* runtimeDir; mode_t mode; juce::File expected; } cases[] = {
        { "own closed runtime folder", runtime.getFullPathName().toRawUTF8(), 0700, runtime.getChildFile ("morvik-zu49-editor") },
        { "runtime folder open to others", runtime.getFullPathName().toRawUTF8(), 0755, base.getChildFile ("morvik-zu49-editor-" + uid) },
        { "relative runtime folder", "runtime", 0700, base.getChildFile ("morvik-zu49-editor-" + uid) },
        { "no runtime folder", nullptr, 0700, base.getChildFile ("morvik-zu49-editor-" + uid) },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        chmod (runtime.getFullPathName().toRawUTF8(), c.mode);

        environment.set ("XDG_RUNTIME_DIR", c.runtimeDir);
        EXPECT_EQ (SingleInstanceGuard::defaultFolder (ApplicationInfo::name), c.expected);
    }

    base.deleteRecursively();
}

namespace
{
    // Runs the probe program (a guard on the default folder) as this user or as nobody, with
    // TMPDIR set and no runtime folder; gives the outcome it printed.
    juce::String runProbe (const juce::String& tmpdir, bool asNobody)
    {
        juce::StringArray command;

        if (asNobody)
            command.addArray ({ "setpriv", "--reuid=65534", "--regid=65534", "--clear-groups" });

        command.addArray ({ "env", "-u", "XDG_RUNTIME_DIR", "TMPDIR=" + tmpdir, ZU_SINGLE_INSTANCE_PROBE });
        juce::ChildProcess probe;

        if (! probe.start (command))
            return "(did not start)";

        const auto output = probe.readAllProcessOutput().trim();
        probe.waitForProcessToFinish (20000);
        return output.fromLastOccurrenceOf ("\n", false, false);   // after JUCE's banner in debug builds
    }
}

TEST_F (GuardTest, AnotherUserGetsAnInstanceOfItsOwnAndCannotHandOverToThisOne)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to act as a second user";

    juce::ChildProcess check;
    if (! check.start (juce::StringArray { "setpriv", "--reuid=65534", "--regid=65534", "--clear-groups",
                                           "test", "-x", ZU_SINGLE_INSTANCE_PROBE })
         || ! check.waitForProcessToFinish (20000) || check.getExitCode() != 0)
        GTEST_SKIP() << "setpriv is missing, or the probe cannot be run by another user here";

    // Both users' fallback folders lie side by side in one shared temporary folder.
    ASSERT_EQ (chmod (folder.getFullPathName().toRawUTF8(), 01777), 0);

    juce::File ownFolder;
    {
        ScopedEnvironment environment;
        environment.set ("TMPDIR", folder.getFullPathName().toRawUTF8());
        environment.set ("XDG_RUNTIME_DIR", nullptr);
        ownFolder = SingleInstanceGuard::defaultFolder (ApplicationInfo::name);
    }

    RecordingListener running;
    SingleInstanceGuard first (ownFolder);
    ASSERT_EQ (first.start ("", running), Outcome::firstInstance) << first.getProblem();

    EXPECT_EQ (runProbe (folder.getFullPathName(), true), "firstInstance");
    EXPECT_EQ (runProbe (folder.getFullPathName(), false), "handedOver");

    // Another user who reaches this user's socket is refused without an answer.
    ASSERT_EQ (chmod (ownFolder.getFullPathName().toRawUTF8(), 0711), 0);
    ASSERT_EQ (chmod (first.getSocketFile().getFullPathName().toRawUTF8(), 0777), 0);
    const auto address = addressOf (first.getSocketFile());
    const auto child = fork();
    ASSERT_GE (child, 0);

    if (child == 0)
    {
        // Only async-signal-safe calls from here on: 0 refused, 1 answered, 2 not reached.
        if (setgid (65534) != 0 || setuid (65534) != 0)
            _exit (2);

        const int fd = socket (AF_UNIX, SOCK_STREAM, 0);

        if (fd < 0 || connect (fd, (const sockaddr*) &address, sizeof (address)) != 0)
            _exit (2);

        const char text[] = "/tmp/from-another-user.zu4";
        // The guard may have dropped the connection already: no SIGPIPE for a refused peer.
        [[maybe_unused]] const auto sent = send (fd, text, sizeof (text) - 1, MSG_NOSIGNAL);
        shutdown (fd, SHUT_WR);
        char answer = 0;
        _exit (read (fd, &answer, 1) == 1 ? 1 : 0);
    }

    int status = 0;
    ASSERT_EQ (waitpid (child, &status, 0), child);
    ASSERT_TRUE (WIFEXITED (status));
    EXPECT_EQ (WEXITSTATUS (status), 0) << "1: the other user was answered, 2: it could not connect";

    // Connections are served in order: once a later one has arrived, the refused one is done.
    EXPECT_TRUE (sendRaw (first.getSocketFile(), "/tmp/own.zu4"));
    ASSERT_TRUE (running.waitFor (2));
    EXPECT_EQ (running.received, juce::StringArray ({ "probe", "/tmp/own.zu4" }));
}
