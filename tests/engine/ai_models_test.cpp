#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/saturating.h"
#include "tools/model_inventory.h"

using namespace corvalen;

namespace {

using Source = AIModel::Source;

AIModel model(Source source, std::string name, std::vector<AIModel::File> files) {
    AIModel m;
    m.source = source;
    m.name = std::move(name);
    m.files = std::move(files);
    return m;
}

}  // namespace

// ---- Records ----

TEST(AIModelRecords, IdsCommandsAndSources) {
    struct Case {
        Source source;
        std::string name;
        std::string id;
        std::optional<std::string> command;
    };
    const std::vector<Case> cases = {
        {Source::ollama, "llama3:8b", "Ollama:llama3:8b", "ollama rm llama3:8b"},
        {Source::ollama, "acme/tiny:q4", "Ollama:acme/tiny:q4", "ollama rm acme/tiny:q4"},
        {Source::ollama, "my model:latest", "Ollama:my model:latest", "ollama rm 'my model:latest'"},
        {Source::ollama, "it's:1", "Ollama:it's:1", R"(ollama rm 'it'\''s:1')"},
        {Source::ollama, "", "Ollama:", "ollama rm ''"},
        {Source::ollama, "x;rm -rf ~:1", "Ollama:x;rm -rf ~:1", "ollama rm 'x;rm -rf ~:1'"},
        {Source::lmStudio, "acme/Model-7B", "LM Studio:acme/Model-7B", std::nullopt},
        {Source::huggingFace, "acme/Llama-3.2-1B", "Hugging Face:acme/Llama-3.2-1B", std::nullopt},
    };
    for (const auto& c : cases) {
        const AIModel m = model(c.source, c.name, {});
        EXPECT_EQ(m.id(), c.id) << c.name;
        EXPECT_EQ(m.command(), c.command) << c.name;
    }

    EXPECT_EQ(fromRaw<Source>("Ollama"), Source::ollama);
    EXPECT_EQ(fromRaw<Source>("LM Studio"), Source::lmStudio);
    EXPECT_EQ(fromRaw<Source>("Hugging Face"), Source::huggingFace);
    EXPECT_EQ(fromRaw<Source>("ollama"), std::nullopt);
    EXPECT_EQ(fromRaw<Source>("LMStudio"), std::nullopt);
    const auto all = allCases<Source>();
    EXPECT_EQ(std::vector<Source>(all.begin(), all.end()),
              (std::vector<Source>{Source::ollama, Source::lmStudio, Source::huggingFace}));
}

TEST(AIModelRecords, TotalsSaturate) {
    ModelInventory inventory;
    EXPECT_EQ(inventory.total(), 0);
    EXPECT_EQ(inventory.wasted(), 0);
    for (int i = 0; i < 3; ++i) {
        AIModel m = model(Source::lmStudio, "m" + std::to_string(i), {});
        m.size = kInt64Max / 2;
        inventory.models.push_back(m);
        ModelDuplicate d;
        d.wasted = kInt64Max / 2;
        inventory.duplicates.push_back(d);
    }
    EXPECT_EQ(inventory.total(), kInt64Max);
    EXPECT_EQ(inventory.wasted(), kInt64Max);
    inventory.models.resize(1);
    inventory.duplicates.resize(1);
    EXPECT_EQ(inventory.total(), kInt64Max / 2);
    EXPECT_EQ(inventory.wasted(), kInt64Max / 2);
}
