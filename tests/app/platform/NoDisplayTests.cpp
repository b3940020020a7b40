// The real executable on a machine without a display: a clear message and a non-zero status,
// before JUCE makes any window.

#include <juce_core/juce_core.h>

#include <gtest/gtest.h>

#include <cstdlib>

#include <vector>

namespace
{
    struct NoDisplayCase
    {
        const char* name;
        std::vector<const char*> environment;   // for env(1)
        const char* message;
    };

    class WithoutDisplay : public ::testing::TestWithParam<NoDisplayCase> {};
}

TEST_P (WithoutDisplay, ExitsWithAMessageAndStatusOne)
{
    // A runtime folder of its own, so that no running editor takes the launch over.
    char pattern[] = "/tmp/zu-nodisplay-XXXXXX";   // made at once, so that parallel runs never share it
    ASSERT_NE (mkdtemp (pattern), nullptr);
    const juce::File runtime (pattern);

    juce::StringArray command { "env" };

    for (const auto* argument : GetParam().environment)
        command.add (argument);

    command.addArray ({ "XDG_RUNTIME_DIR=" + runtime.getFullPathName(), ZU_EDITOR_EXECUTABLE });

    juce::ChildProcess editor;
    ASSERT_TRUE (editor.start (command, juce::ChildProcess::wantStdErr));
    const auto output = editor.readAllProcessOutput();
    ASSERT_TRUE (editor.waitForProcessToFinish (60000));

    // One line, after JUCE's banner in debug builds.
    auto lines = juce::StringArray::fromLines (output.trimEnd());
    lines.removeString ("JUCE v" + juce::SystemStats::getJUCEVersion().fromFirstOccurrenceOf ("JUCE v", false, false));

    EXPECT_EQ (editor.getExitCode(), 1u);
    ASSERT_EQ (lines.size(), 1) << output;
    EXPECT_TRUE (lines[0].startsWith ("morvik-zu49-editor: ")) << output;
    EXPECT_TRUE (lines[0].contains (GetParam().message)) << output;
    EXPECT_TRUE (lines[0].endsWith ("The editor needs an X11 desktop session.")) << output;
    runtime.deleteRecursively();
}

INSTANTIATE_TEST_SUITE_P (Editor, WithoutDisplay, ::testing::Values (
    NoDisplayCase { "DisplayNotSet", { "-u", "DISPLAY" }, "DISPLAY is not set" },
    NoDisplayCase { "DisplayEmpty", { "DISPLAY=" }, "DISPLAY is not set" },
    NoDisplayCase { "NoServerAtTheDisplay", { "DISPLAY=:64999" }, "cannot open the X display \":64999\"" }),
    [] (const ::testing::TestParamInfo<NoDisplayCase>& c) { return std::string (c.param.name); });
