// The AI Models page: models of all three sources (one with a long name, one never read), the weights
// stored more than once (one copy a clone, one held by a model no longer listed), a source chosen, the
// confirmation, at 980x640; and the page before its inventory and with no models.
#include <atomic>
#include <chrono>
#include <thread>

#include "pages/ai_models_home.h"
#include "pages/ai_models_page.h"
#include "screens/page_scenes.h"

namespace ai_models_screens {

using namespace corvalen;
using namespace corvalen::testing;

// Gives the AI Models page a made-up inventory through the fixture's tools seam and saves a
// picture of each state it is led through. The inventory is built from the fixture's home path and
// fixed clock and handed over before the page is opened. The main scene waits until the page holds
// it, then changes the page step by step and lets it settle before each shot. A second scene holds
// the answer back behind a flag to picture the page without data.
constexpr const char* kLongName =
    "lmstudio-community/Meta-Llama-3.1-8B-Instruct-GGUF-with-a-very-long-model-name-that-goes-on";

ModelInventory modelInventory(const std::string& home, double now) {
    using Source = AIModel::Source;
    constexpr int64_t kGB = 1'000'000'000;
    // Days become seconds before `now`: ago(2) is `now` less 172,800.
    const auto ago = [now](double days) { return static_cast<int64_t>(now - days * 86'400); };
    const std::string lm = home + "/.lmstudio/models/";
    const std::string hub = home + "/.cache/huggingface/hub/";
    ModelInventory inventory;
    inventory.models = {
        aiModel("llama3.1:70b", Source::ollama, "ollama://llama3.1:70b", 42'500'000'000, ago(1), "GGUF",
                "Q4_K_M", "70.6B"),
        aiModel(kLongName, Source::lmStudio, lm + "lmstudio-community/Meta-Llama-3.1-8B-Instruct-GGUF",
                8'540'000'000, ago(23), "GGUF", "Q8_0", "8B"),
        aiModel("mlx-community/Qwen2.5-Coder-14B-Instruct-4bit", Source::lmStudio,
                lm + "mlx-community/Qwen2.5-Coder-14B-Instruct-4bit", 8'310'000'000, ago(70), "MLX", "4-bit",
                "14B"),
        aiModel("openai/whisper-large-v3", Source::huggingFace, hub + "models--openai--whisper-large-v3",
                6 * kGB + 170'000'000, ago(200), "Safetensors", std::nullopt, "1.5B"),
        aiModel("qwen2.5-coder:7b", Source::ollama, "ollama://qwen2.5-coder:7b", 4'680'000'000, ago(3),
                "GGUF", "Q4_K_M", "7.6B"),
        aiModel("meta-llama/Llama-3.1-8B-Instruct", Source::huggingFace,
                hub + "models--meta-llama--Llama-3.1-8B-Instruct", 4'920'000'000, std::nullopt, "Safetensors",
                "BF16", "8B"),
        aiModel("nomic-embed-text:latest", Source::ollama, "ollama://nomic-embed-text:latest", 274'000'000,
                ago(40), "GGUF", "F16", "137M"),
    };
    // One model pulled under two tags: the weights are on the disk once, and neither tag frees them alone.
    for (const auto& [tag, other] : {std::pair<std::string, std::string>{"llama3.2:latest", "llama3.2:3b"},
                                     {"llama3.2:3b", "llama3.2:latest"}}) {
        AIModel model =
            aiModel(tag, Source::ollama, "ollama://" + tag, 2'019'397'285, ago(2), "GGUF", "Q4_K_M", "3.2B");
        // Both tags point at the same blob, which is 4,096 bytes short of the model's full size
        // (2,019,397,285 less 2,019,393,189).
        model.shared = {{home + "/.ollama/models/blobs/sha256-dde5", 2'019'393'189, 2}};
        model.sharedWith = {other};
        // Both inserts go to index 6: llama3.2:latest lands there first, then llama3.2:3b pushes
        // it to 7 and the nomic model to 8. The list needs six models beforehand, or the position
        // would lie past its end.
        inventory.models.insert(inventory.models.begin() + 6, std::move(model));
    }
    ModelDuplicate llama;
    llama.fingerprint = "sha256:a1";
    llama.fileSize = 4'920'000'000;
    llama.copies = {
        {"Hugging Face:meta-llama/Llama-3.1-8B-Instruct", hub + "x/model.safetensors", 4'920'000'000},
        {std::string("LM Studio:") + kLongName, lm + "x/model.safetensors", 4'920'000'000},
        {"Ollama:qwen2.5-coder:7b", home + "/.ollama/models/blobs/sha256-a1", 12'000'000}};
    // Written by hand, so it must follow the copies: they add up to 9,852,000,000 bytes, and less
    // one full copy of 4,920,000,000 that leaves 4,932,000,000. The third copy counts with its own
    // 12,000,000, not with fileSize.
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

// Looks the page up again at each poll, as it may not exist when the wait starts. A wait that runs
// out can leave a page without an inventory, so the condition is tested once more; the caller must
// stop on null.
AIModelsPage* loaded(PageShot& shot, PageFixture& f) {
    AIModelsPage* page = nullptr;
    shot.waitFor(
        [&] { return (page = f.find<AIModelsPage>(QStringLiteral("aiModelsPage"))) && page->hasInventory(); },
        QStringLiteral("ai models: no inventory"));
    return page && page->hasInventory() ? page : nullptr;
}

void scrollToEnd(PageFixture& f) {
    if (QQuickItem* scroll = f.visibleItem(QStringLiteral("page.aiModels"))) {
        // Content shorter than the view gives a negative end, for example 500 - 640 = -140, which
        // is held at 0 below.
        const double end = scroll->property("contentHeight").toDouble() - scroll->height();
        scroll->setProperty("contentY", std::max(0.0, end));
    }
}

void models(PageShot& shot) {
    PageFixture f;
    f.toolsSeams.aiModels = [inventory = modelInventory(f.home, PageFixture::kNow)](const std::string&) {
        return inventory;
    };
    if (!shot.open(f, QStringLiteral("aiModels"))) return;
    AIModelsPage* page = loaded(shot, f);
    if (!page) return;
    shot.settle(f, 800);
    shot.save(f, QStringLiteral("list"));
    // One source's models, below the duplicates panel.
    page->toggleSource(QStringLiteral("LM Studio"));
    scrollToEnd(f);
    shot.settle(f, 800);
    shot.save(f, QStringLiteral("filtered"));
    // The second toggle takes the source back, so that the Ollama shot does not start from this
    // filter.
    page->toggleSource(QStringLiteral("LM Studio"));
    // Ollama's models: the two tags of one model name each other instead of a size.
    page->toggleSource(QStringLiteral("Ollama"));
    scrollToEnd(f);
    shot.settle(f, 800);
    shot.save(f, QStringLiteral("ollama"));
    page->toggleSource(QStringLiteral("Ollama"));
    f.window->resize(PageShot::kSmallestSize);
    shot.settle(f, 800);
    shot.save(f, QStringLiteral("small"));
    // The long-named LM Studio model's menu, the list scrolled into view.
    scrollToEnd(f);
    shot.settle(f, 400);
    QQuickItem* row = f.visibleItem(QStringLiteral("model.LM Studio:") + QString::fromStdString(kLongName));
    QQuickItem* actions = row ? PageFixture::visibleItemBelow(row, QStringLiteral("actions")) : nullptr;
    if (!actions || !f.click(actions)) return shot.fail(QStringLiteral("ai models: no row menu"));
    shot.settle(f, 600);
    shot.save(f, QStringLiteral("menu"));
    // Closes the menu, so that it does not lie over the confirmation.
    f.key(Qt::Key_Escape);
    shot.settle(f, 400);
    // The long-named model has index 1 in the inventory's order and also by size, 8.54 GB after
    // 42.5 GB.
    page->runMenu(1, QStringLiteral("trash"));
    shot.settle(f, 1200);
    shot.save(f, QStringLiteral("confirm"));
    page->confirmation()->cancel();
}

// Before the first inventory arrives, and an inventory without models.
void loadingAndEmpty(PageShot& shot) {
    PageFixture f;
    auto release = std::make_shared<std::atomic<bool>>(false);
    f.toolsSeams.aiModels = [release](const std::string&) {
        while (!*release) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return ModelInventory{};
    };
    // The result is kept instead of returning at once: the flag must be set on both paths, or a
    // call already waiting in the seam would go on sleeping in its loop.
    const bool opened = shot.open(f, QStringLiteral("aiModels"), PageShot::kSmallestSize);
    if (opened) {
        shot.settle(f, 800);
        shot.save(f, QStringLiteral("loading"));
    }
    *release = true;
    if (!opened || !loaded(shot, f)) return;
    shot.settle(f, 800);
    shot.save(f, QStringLiteral("empty"));
}

CORVALEN_PAGE_SCENE("aiModels", models)
CORVALEN_PAGE_SCENE("aiModels-loading", loadingAndEmpty)

}  // namespace ai_models_screens
