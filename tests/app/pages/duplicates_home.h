// What the Duplicates page's tests and pictures share: a folder chooser that answers without showing
// anything, and a folder of copies in a page fixture's home.
#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "pages/duplicates_page.h"
#include "platform/folder_picker.h"
#include "support/page_fixture.h"
#include "support/preferences.h"

namespace corvalen::testing {

// Answers every request at once with `answer` (nothing: the user cancelled) and keeps the requests.
class FakeFolderPicker final : public FolderPicker {
  public:
    std::optional<QString> answer;
    std::vector<Request> requests;
    void choose(QObject*, const Request& request, std::function<void(std::optional<QString>)> done) override {
        requests.push_back(request);
        done(answer);
    }
};

// "Documents/Copies" in the home: three copies of one file (100, 50 and 10 days old), two of another (90
// and 20 days), and a file of the same size as both with other bytes. Each is 1.2 MB, above the smallest
// minimum of 1 MB.
inline constexpr const char* kCopiesFolder = "Documents/Copies";
inline void addCopies(PageFixture& f) {
    constexpr size_t kSize = 1'200'000;
    const auto copy = [&](const std::string& name, char fill, double days) {
        const std::string relative = std::string(kCopiesFolder) + "/" + name;
        writeFile(f.path(relative), std::string(kSize, fill));
        f.setAge(relative, days);
    };
    copy("holiday.mov", 'a', 100);
    copy("holiday copy.mov", 'a', 50);
    copy("Old/holiday.mov", 'a', 10);
    copy("report.pdf", 'b', 90);
    copy("report (1).pdf", 'b', 20);
    copy("other.bin", 'c', 30);
}

// The Duplicates page opened in the window on `folder` with the smallest minimum (1 MB), ready to search;
// nullptr when it does not come.
inline DuplicatesPage* openDuplicatesOn(PageFixture& f, const QString& folder) {
    Preferences().setValue(QString::fromLatin1(DuplicatePageRules::kFolderKey), folder);
    Preferences().setValue(QString::fromLatin1(DuplicatePageRules::kMinimumKey), 1);
    if (!f.open() || !f.showPage(QStringLiteral("duplicates"))) return nullptr;
    DuplicatesPage* page = nullptr;
    const bool ready = QTest::qWaitFor(
        [&] {
            return (page = f.find<DuplicatesPage>(QStringLiteral("duplicatesPage"))) && page->scopeReady();
        },
        kTryTimeout);
    return ready ? page : nullptr;
}

}  // namespace corvalen::testing
