// Stored forms driven by scripts through automation, as a person drags and clicks.
#include "ElasticFixture.h"

#include "platform/automation/ScriptError.h"
#include "platform/automation/ScriptRunner.h"

#include <sstream>

namespace elastic_test {
namespace {

// Runs one stored form against one script for each parameter pair. The form is loaded and shown
// first, then the runner carries out the script, which must have finished at the end. A script
// error fails the test with its own message.
class Scripted : public ::testing::TestWithParam<std::pair<const char*, const char*>> {
protected:
};

TEST_P(Scripted, RunsToTheEnd)
{
    auto [form, script] = GetParam();
    std::unique_ptr<TComponent> root = LoadStoredForm(std::string("tests/elastic/fixtures/") + form);
    auto* shown = dynamic_cast<TForm*>(root.get());
    // A null means the stored root is not a form; stopping here keeps Show from being called
    // through it.
    ASSERT_NE(shown, nullptr);
    shown->Show();
    std::ostringstream out;
    TScriptRunner runner(TScript::Load(std::string(TAMRIX_SOURCE_DIR) + "/tests/elastic/scripts/" + script), out);
    try {
        runner.Run();
    } catch (const EScriptError& e) {
        FAIL() << e.Message();
    }
    EXPECT_TRUE(runner.Finished());
}

INSTANTIATE_TEST_SUITE_P(Elastic, Scripted,
                         ::testing::Values(std::pair{"Links.txt", "links.script"},
                                           std::pair{"Editor.txt", "editor.script"},
                                           std::pair{"Bounds.txt", "bounds.script"}),
                         [](const auto& info) {
                             // The test name ends before the first dot, so links.script gives
                             // links.
                             const std::string script = info.param.second;
                             return script.substr(0, script.find('.'));
                         });

} // namespace
} // namespace elastic_test
