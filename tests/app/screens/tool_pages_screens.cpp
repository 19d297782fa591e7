/*
 * Brings the agents page and the AI models page into one state after another in real windows and
 * saves a picture of each state. One Pictures value is handed by reference from scene to scene and
 * gathers the failures that become the return value. Each scene builds its own WindowFixture, puts
 * its files and seams in place before the page opens, waits for the page's data, and then lets the
 * window settle before it saves. A scene that can't reach a state counts one failure and returns,
 * so its remaining pictures are skipped while the scenes after it still run.
 */
#include "screens/tool_pages_screens.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

#include "pages/agents_page.h"
#include "pages/ai_models_page.h"
#include "support/window_steps.h"

namespace corvalen::testing {

namespace {

using steps::settle;
using steps::waitFor;

// Scrolls the page's PageScroll to its end.
void scrollToEnd(const WindowFixture& f, const QString& page) {
    // A page that isn't visible is left as it is, with no failure counted. The lower bound matters
    // when the content is shorter than the view: 500 high in a view of 640 gives -140, which
    // becomes 0 rather than a position above the top.
    if (QQuickItem* scroll = f.visibleItem(page)) {
        const double end = scroll->property("contentHeight").toDouble() - scroll->height();
        scroll->setProperty("contentY", std::max(0.0, end));
    }
}

// Built as an aggregate in shootToolPages, so the order of the fields is the order of the values
// there.
struct Pictures {
    QString folder;
    QString scheme;
    int failures = 0;

    // With the name "agents-small" and the scheme "dark" the file is page-agents-small-dark.png.
    // The three values go into one arg() call, so a % sign in the folder isn't taken for a
    // placeholder. A failed save is counted and the scene goes on.
    void save(const WindowFixture& f, const QString& name) {
        if (!steps::savePicture(f.window, QStringLiteral("%1/page-%2-%3.png").arg(folder, name, scheme))) ++failures;
    }
    // Returns void so that a scene, itself void, can report and leave in one return statement. It
    // adds one failure however many pictures the scene still had to take.
    void fail(const char* what) {
        std::fprintf(stderr, "window_screenshots: %s (%s)\n", what, qPrintable(scheme));
        ++failures;
    }
    // The window over the fixture with a saved report, past its splash, on `route`, in this scheme.
    bool open(WindowFixture& f, const QString& route) {
        // On false nothing is counted here; the scene reports it through fail(). The scheme is set
        // once the page is open, so the scene's later waits also give the window time to change
        // its colours.
        if (!steps::openPage(f, route)) return false;
        f.model->setAppearanceText(scheme);
        return true;
    }
};

// Cursor connected, Claude Desktop installed, Gemini's settings with comments (its Connect fails with a
// notice), the others not installed.
void agents(Pictures& shots) {
    WindowFixture f;
    // The same path goes into Cursor's configuration below. The two have to agree for that entry
    // to count as a connection to this helper.
    f.cliPath = QStringLiteral(CORVALEN_CLI_PATH);
    writeFile(f.home + "/.cursor/mcp.json", std::string(R"({"mcpServers": {"corvalen": {"command": ")") +
                                                CORVALEN_CLI_PATH + R"(", "args": ["mcp"]}}})");
    // The folder alone, without a configuration file in it, stands for an installed agent that
    // isn't connected.
    makeDirs(f.home + "/.config/Claude");
    // The comment line makes this invalid as strict JSON, and the notice awaited further down
    // depends on it.
    writeFile(f.home + "/.gemini/settings.json", "{\n  // theme\n  \"theme\": \"dark\"\n}\n");
    if (!shots.open(f, QStringLiteral("agents"))) return shots.fail("agents: no window");
    AgentsPage* page = nullptr;
    // The lookup can give null while the page is still being built, so the pointer is assigned and
    // tested inside the condition. After a timeout it may be set while the status is still
    // unknown, which is why the result of the wait decides and not the pointer.
    if (!waitFor([&] { return (page = f.find<AgentsPage>(QStringLiteral("agentsPage"))) && page->statusKnown(); }))
        return shots.fail("agents: no status");
    page->toggle(QStringLiteral("gemini"), true);
    if (!waitFor([&] { return f.model->notice().has_value(); })) return shots.fail("agents: no notice");
    settle(1000);
    shots.save(f, QStringLiteral("agents"));
    // The notice is still up here, so the small picture shows it too.
    f.window->resize(980, 640);
    settle(800);
    shots.save(f, QStringLiteral("agents-small"));
    // The prompts, the guard rails and the command lines at the page's end.
    f.model->setNotice(std::nullopt);
    // The end of the scroll depends on the height of the view, so this comes after the resize has
    // settled. Scrolled before it, the page would stop at the end that fitted the larger window.
    scrollToEnd(f, QStringLiteral("page.agents"));
    settle(800);
    shots.save(f, QStringLiteral("agents-end"));
}

// A build without the front end beside it: the warning, no command-line card, Connect resting.
void agentsWithoutHelper(Pictures& shots) {
    WindowFixture f;
    // The "missing" folder isn't created in this scene, so the path names no file.
    f.cliPath = QString::fromStdString(f.tmp / "missing/corvalen");
    // Gives the page one installed agent, so that there is a Connect button to show at rest.
    makeDirs(f.home + "/.cursor");
    if (!shots.open(f, QStringLiteral("agents"))) return shots.fail("agents without helper: no window");
    AgentsPage* page = nullptr;
    if (!waitFor([&] { return (page = f.find<AgentsPage>(QStringLiteral("agentsPage"))) && page->statusKnown(); }))
        return shots.fail("agents without helper: no status");
    f.window->resize(980, 640);
    settle(1000);
    shots.save(f, QStringLiteral("agents-no-helper"));
}

constexpr int64_t kGB = 1'000'000'000;

// Fills one record for the list below. An absent quantization, parameter count or last use is
// passed as nullopt, which keeps "unknown" apart from an empty text or a time of 0.
AIModel aiModel(const std::string& name, AIModel::Source source, const std::string& path, int64_t size,
                const std::string& format, std::optional<std::string> quantization,
                std::optional<std::string> parameters, std::optional<int64_t> lastUsed) {
    AIModel model;
    model.name = name;
    model.source = source;
    model.path = path;
    model.size = size;
    model.format = format;
    model.quantization = std::move(quantization);
    model.parameters = std::move(parameters);
    model.lastUsed = lastUsed;
    return model;
}

// Models of all three sources, one with a long name, one never read; weights that three models hold (one
// of them as a clone) and a pair whose second model is no longer listed.
ModelInventory modelInventory(const std::string& home, double now) {
    using Source = AIModel::Source;
    // Turns an age in days into whole seconds since the epoch: with now at 1,800,000,000, ago(1)
    // is 1,799,913,600.
    const auto ago = [now](double days) { return static_cast<int64_t>(now - days * 86'400); };
    const std::string lm = home + "/.lmstudio/models/";
    const std::string hub = home + "/.cache/huggingface/hub/";
    ModelInventory inventory;
    inventory.models = {
        aiModel("llama3.1:70b", Source::ollama, "ollama://llama3.1:70b", 42'500'000'000, "GGUF", "Q4_K_M", "70.6B",
                ago(1)),
        aiModel("lmstudio-community/Meta-Llama-3.1-8B-Instruct-GGUF-with-a-very-long-model-name-that-goes-on",
                Source::lmStudio, lm + "lmstudio-community/Meta-Llama-3.1-8B-Instruct-GGUF", 8'540'000'000, "GGUF",
                "Q8_0", "8B", ago(23)),
        aiModel("mlx-community/Qwen2.5-Coder-14B-Instruct-4bit", Source::lmStudio,
                lm + "mlx-community/Qwen2.5-Coder-14B-Instruct-4bit", 8'310'000'000, "MLX", "4-bit", "14B", ago(70)),
        aiModel("openai/whisper-large-v3", Source::huggingFace, hub + "models--openai--whisper-large-v3",
                6'170'000'000, "Safetensors", std::nullopt, "1.5B", ago(200)),
        aiModel("qwen2.5-coder:7b", Source::ollama, "ollama://qwen2.5-coder:7b", 4'680'000'000, "GGUF", "Q4_K_M",
                "7.6B", ago(3)),
        aiModel("meta-llama/Llama-3.1-8B-Instruct", Source::huggingFace, hub + "models--meta-llama--Llama-3.1-8B-Instruct",
                4'920'000'000, "Safetensors", "BF16", "8B", std::nullopt),
        aiModel("nomic-embed-text:latest", Source::ollama, "ollama://nomic-embed-text:latest", 274'000'000, "GGUF",
                "F16", "137M", ago(40)),
    };
    // In a copy's first value the text up to the first colon is the source, and the rest repeats a
    // model's name from the list above. Names may hold colons themselves, as in
    // "Ollama:qwen2.5-coder:7b". Rename a model in both places.
    ModelDuplicate llama;
    llama.fingerprint = "sha256:a1";
    llama.fileSize = 4'920'000'000;
    llama.copies = {{"Hugging Face:meta-llama/Llama-3.1-8B-Instruct", hub + "x/model.safetensors", 4'920'000'000},
                    {"LM Studio:lmstudio-community/Meta-Llama-3.1-8B-Instruct-GGUF-with-a-very-long-model-name-that-goes-on",
                     lm + "x/model.safetensors", 4'920'000'000},
                    {"Ollama:qwen2.5-coder:7b", home + "/.ollama/models/blobs/sha256-a1", 12'000'000}};
    // What the copies take beyond one full copy: 4,920,000,000 + 4,920,000,000 + 12,000,000 -
    // 4,920,000,000. The clone adds just its own 12,000,000.
    llama.wasted = 4'932'000'000;
    ModelDuplicate embed;
    embed.fingerprint = "sha256:b2";
    embed.fileSize = 274'000'000;
    embed.copies = {{"Ollama:nomic-embed-text:latest", home + "/.ollama/models/blobs/sha256-b2", 274'000'000},
                    {"Hugging Face:nomic-ai/nomic-embed-text-v1.5", hub + "y/model.gguf", 274'000'000}};
    embed.wasted = 274'000'000;
    inventory.duplicates = {llama, embed};
    return inventory;
}

// Gives the page once it holds an inventory, or null after a timeout. The condition is tested
// again at the end because the page may have been found without its inventory. The window owns the
// page, so the pointer is good while the fixture lives.
AIModelsPage* modelsPage(const WindowFixture& f) {
    AIModelsPage* page = nullptr;
    waitFor([&] { return (page = f.find<AIModelsPage>(QStringLiteral("aiModelsPage"))) && page->hasInventory(); });
    return page && page->hasInventory() ? page : nullptr;
}

void aiModels(Pictures& shots) {
    WindowFixture f;
    // The inventory is built once, from the fixture's own clock, and kept inside the lambda, so
    // repeated reads return equal lists. The seam has to be set before the page opens and asks for
    // it.
    f.toolsSeams.aiModels = [inventory = modelInventory(f.home, f.clock->now())](const std::string&) {
        return inventory;
    };
    if (!shots.open(f, QStringLiteral("aiModels"))) return shots.fail("ai models: no window");
    AIModelsPage* page = modelsPage(f);
    if (!page) return shots.fail("ai models: no inventory");
    settle(1000);
    shots.save(f, QStringLiteral("aiModels"));
    // The list of one source, the duplicates panel below the chips.
    page->toggleSource(QStringLiteral("LM Studio"));
    scrollToEnd(f, QStringLiteral("page.aiModels"));
    settle(800);
    shots.save(f, QStringLiteral("aiModels-filtered"));
    // The second toggle of the same source takes the filter off again for the small picture.
    page->toggleSource(QStringLiteral("LM Studio"));
    f.window->resize(980, 640);
    settle(800);
    shots.save(f, QStringLiteral("aiModels-small"));
    // The confirmation is there to be photographed; cancel() answers it below, so the scene
    // doesn't carry the removal through.
    page->runMenu(1, QStringLiteral("trash"));
    settle(1500);
    shots.save(f, QStringLiteral("aiModels-confirm"));
    page->cancel();
}

// Before the first inventory arrives, and an inventory without models.
void aiModelsLoadingAndEmpty(Pictures& shots) {
    WindowFixture f;
    // Holds the inventory back until the loading picture is saved. The lambda shares ownership, so
    // the flag outlives this function if a read is still running. It is atomic because the waiting
    // loop must run on another thread: on this one it would block the lines that save the picture
    // and set the flag.
    auto release = std::make_shared<std::atomic<bool>>(false);
    f.toolsSeams.aiModels = [release](const std::string&) {
        while (!*release) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return ModelInventory{};
    };
    if (!shots.open(f, QStringLiteral("aiModels"))) return shots.fail("ai models loading: no window");
    f.window->resize(980, 640);
    settle(1000);
    shots.save(f, QStringLiteral("aiModels-loading"));
    *release = true;
    // An inventory without models still counts as having arrived, which is what separates the
    // empty page from the loading one.
    if (!modelsPage(f)) return shots.fail("ai models empty: no inventory");
    settle(800);
    shots.save(f, QStringLiteral("aiModels-empty"));
}

}  // namespace

int shootToolPages(const QString& folder, const QString& scheme) {
    Pictures shots{folder, scheme, 0};
    agents(shots);
    agentsWithoutHelper(shots);
    aiModels(shots);
    aiModelsLoadingAndEmpty(shots);
    return shots.failures;
}

}  // namespace corvalen::testing
