// What the engine hands assistants and the command line in its records and errors names nothing of another
// system, in the words the application's English uses too: why a move was refused, the note of a move, why
// an app stays, what the system frees by itself, and a refused connect.
#include <gtest/gtest.h>

#include <regex>

#include "actions/trash_service.h"
#include "agent/agent_client.h"
#include "agent/agent_records.h"
#include "agent/inventory_records.h"
#include "fixtures/other_system_words.h"
#include "fixtures/temp_dir.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace {

// "where: text" for each text that names another system.
class Findings {
  public:
    void check(const std::string& where, const Json& text) {
        const std::string shown = text.is_string() ? text.get<std::string>() : text.dump();
        if (std::regex_search(shown, words_)) found_.push_back(where + ": " + shown);
    }
    std::string list() const {
        std::string text;
        for (const auto& line : found_) text += line + "\n";
        return text;
    }
    bool empty() const { return found_.empty(); }

  private:
    std::regex words_{kOtherSystemWords};
    std::vector<std::string> found_;
};

}  // namespace

TEST(LinuxWords, RecordsAndErrorsNameNoOtherSystem) {
    TempDir tmp;
    const std::string home = tmp / "home";
    makeDirs(home);
    Store store(tmp / "data/Corvalen");
    TrashService service(
        home, store, nullptr, [](std::string_view) { return true; }, tmp / "data/Trash");
    Findings findings;

    // Refusals as the trash service gives them: another disk, outside the home folder.
    for (const std::string path : {"/Volumes/USB/x", "/etc/hosts"}) {
        const auto reason = service.refusal(path, TrashService::Origin::userChoice);
        ASSERT_TRUE(reason.has_value()) << path;
        findings.check("refusal of " + path, AgentRecords::refusalJSON(path, *reason)["reason"]);
    }

    // A move of an item the system did not say where it put.
    TrashOutcome outcome;
    outcome.moved.push_back(JournalEntry{});
    outcome.failed.push_back(
        {"/x", "Moved to the Trash, but macOS didn't say where \u2014 use Finder's Put Back"});
    const Json result = AgentRecords::trashResultJSON(outcome, Json::array());
    findings.check("refused", result["refused"]);
    findings.check("note", result["note"]);

    // Why an app stays where it is.
    for (const char* refusal :
         {"Only apps in Applications can be removed",
          "That's Corvalen \u2014 remove it in Finder if you want to", "Part of macOS"}) {
        InstalledApp app;
        app.refusal = refusal;
        findings.check("not_removable", InventoryRecords::appJSON(app)["not_removable"]);
    }

    SystemDataPart part;
    part.action = SystemDataPart::Action::automatic();
    findings.check("system data action", InventoryRecords::systemDataPartJSON(part)["action"]);

    // A refused connect on the command line, which has no Copy button to point at.
    for (const AgentClients::SetupError& error :
         {AgentClients::SetupError::needsCLI(), AgentClients::SetupError::hasComments(home + "/x.json"),
          AgentClients::SetupError::unreadable(home + "/x.json")}) {
        findings.check("connect", error.terminalText());
        EXPECT_EQ(error.terminalText().find("Copy."), std::string::npos) << error.terminalText();
    }
    EXPECT_EQ(AgentClients::SetupError::hasComments("/h/x.json").terminalText(),
              "/h/x.json has comments, and rewriting it would drop them. Add the entry by hand.");

    EXPECT_TRUE(findings.empty()) << findings.list();
}
