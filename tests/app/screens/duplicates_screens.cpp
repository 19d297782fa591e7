// The Duplicates page: the intro (the scan's big files, and a folder with its minimum picker), a folder
// search while it lists files, a result with a clone copy, a hard-linked copy and a kept copy chosen by hand
// with its confirmation, at the default size and at 980x640, then another folder chosen that is not searched
// yet, and a folder search that found nothing and was cut short, at both sizes.
#include <QQuickItem>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "pages/duplicates_home.h"
#include "pages/duplicates_page.h"
#include "screens/page_scenes.h"
#include "support/preferences.h"

namespace duplicates_screens {

using namespace corvalen;
using namespace corvalen::testing;

DuplicatesPage* pageOf(PageShot& shot, PageFixture& f) {
    DuplicatesPage* page = nullptr;
    shot.waitFor(
        [&] {
            return (page = f.find<DuplicatesPage>(QStringLiteral("duplicatesPage"))) && page->scopeReady();
        },
        QStringLiteral("duplicates: page not ready"));
    return page && page->scopeReady() ? page : nullptr;
}

void chooseFolder(PageFixture& f, const std::string& relative, int minimumMB) {
    makeDirs(f.path(relative));
    Preferences().setValue(QStringLiteral("duplicates.folder"), f.qpath(relative));
    Preferences().setValue(QStringLiteral("duplicates.minimumMB"), minimumMB);
}

void intro(PageShot& shot) {
    PageFixture f;
    if (!shot.open(f, QStringLiteral("duplicates"))) return;
    DuplicatesPage* page = pageOf(shot, f);
    if (!page) return;
    shot.settle(f);
    shot.save(f, QStringLiteral("intro"));
    page->chooseFolder(f.qpath("Documents"));
    shot.waitFor([&] { return page->folderChosen(); }, QStringLiteral("duplicates: folder not chosen"));
    f.window->resize(PageShot::kSmallestSize);
    shot.settle(f, 500);
    shot.save(f, QStringLiteral("intro-folder-small"));
}

// A folder search held while it lists.
void progress(PageShot& shot) {
    PageFixture f;
    chooseFolder(f, "Pictures", 10);
    auto release = std::make_shared<std::atomic<bool>>(false);
    f.toolsSeams.listFiles = [release](const std::string&, const std::string&, int64_t, int64_t,
                                       const CancelToken& cancel,
                                       const std::function<void(int64_t)>& listed) {
        listed(48'312);
        while (!*release && !cancel.isCancelled()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return DuplicateFinder::Listing{};
    };
    const bool opened = shot.open(f, QStringLiteral("duplicates"));
    DuplicatesPage* page = opened ? pageOf(shot, f) : nullptr;
    if (page) {
        page->find();
        shot.waitFor([&] { return page->progressIndeterminate(); }, QStringLiteral("duplicates: no listing"));
        shot.settle(f, 500);
        shot.save(f, QStringLiteral("progress"));
        f.window->resize(PageShot::kSmallestSize);
        shot.settle(f, 500);
        shot.save(f, QStringLiteral("progress-small"));
    }
    *release = true;
}

std::vector<DuplicateGroup> foundSets(const PageFixture& f) {
    const auto ago = [](double days) {
        return static_cast<int64_t>(PageFixture::kNow - days * PageFixture::kDay);
    };
    DuplicateGroup video;
    video.hash = "video";
    video.size = 4'260'000'000;
    video.files = {
        {f.path("Movies/Holiday 2024/Holiday in Portugal — the whole trip, uncut and unedited.mov"), ago(300),
         4'260'000'000},
        {f.path("Downloads/Holiday in Portugal — the whole trip, uncut and unedited.mov"), ago(40),
         4'260'000'000},
        {f.path("Desktop/Holiday in Portugal (clone).mov"), ago(2), 12'000'000}};
    DuplicateGroup image;
    image.hash = "image";
    image.size = 1'480'000'000;
    image.files = {{f.path("Downloads/ubuntu-24.04-desktop-amd64.iso"), ago(90), 1'480'000'000},
                   {f.path("Documents/Installers/ubuntu-24.04-desktop-amd64.iso"), ago(60), 1'480'000'000}};
    DuplicateGroup photos;
    photos.hash = "photos";
    photos.size = 236'000'000;
    // The newest copy has another name elsewhere (a hard link, made on disk so the page finds where): it
    // stays, as moving it would free nothing.
    photos.files = {{f.path("Pictures/Wedding/album.zip"), ago(700), 236'000'000},
                    {f.path("Documents/Backup/album.zip"), ago(400), 236'000'000},
                    {f.path("Desktop/album.zip"), ago(5), 0, true}};
    return {video, image, photos};
}

// A result: the video's newest copy chosen to keep, one copy a clone, one a hard link with where its other
// name is; then the confirmation of all.
void results(PageShot& shot) {
    PageFixture f;
    chooseFolder(f, "Documents", 5);
    writeFile(f.path("Desktop/album.zip"), "album");
    makeDirs(f.path(".local/share/Backups"));
    ::link(f.path("Desktop/album.zip").c_str(), f.path(".local/share/Backups/album.zip").c_str());
    f.toolsSeams.findDuplicates =
        [sets = foundSets(f)](const std::vector<DuplicateFinder::ListedFile>&,
                              const std::optional<std::string>&, int64_t, DuplicateCache*, const CancelToken&,
                              const std::function<void(const DuplicateProgress&)>&) { return sets; };
    if (!shot.open(f, QStringLiteral("duplicates"))) return;
    DuplicatesPage* page = pageOf(shot, f);
    if (!page) return;
    page->find();
    if (!shot.waitFor([&] { return page->stateText() == QLatin1String("results"); },
                      QStringLiteral("duplicates: no result")))
        return;
    page->keepCopy(QStringLiteral("image"), f.qpath("Documents/Installers/ubuntu-24.04-desktop-amd64.iso"));
    QAbstractItemModel* sets = page->sets();
    shot.waitFor(
        [&] {
            const QVariantList copies = sets->data(sets->index(2, 0), DuplicateSetModel::CopiesRole).toList();
            return copies.size() == 3 &&
                   !copies[2].toMap().value(QStringLiteral("otherName")).toString().isEmpty();
        },
        QStringLiteral("duplicates: no other name"));
    shot.settle(f, 500);
    shot.save(f, QStringLiteral("results"));
    f.window->resize(PageShot::kSmallestSize);
    shot.settle(f, 500);
    shot.save(f, QStringLiteral("results-small"));
    page->removeAll();
    shot.waitFor([&] { return page->confirmation()->confirming(); },
                 QStringLiteral("duplicates: no confirmation"));
    shot.settle(f, 800);
    shot.save(f, QStringLiteral("confirm"));
    page->confirmation()->cancel();
    // Another folder chosen: not searched yet, nothing of the result above shown under it.
    makeDirs(f.path("Downloads"));
    page->chooseFolder(f.qpath("Downloads"));
    if (!shot.waitFor([&] { return page->stateText() == QLatin1String("notSearched"); },
                      QStringLiteral("duplicates: another scope shows a result")))
        return;
    shot.settle(f, 500);
    shot.save(f, QStringLiteral("not-searched-small"));
}

// A folder search that found nothing, its listing cut short at the limit.
void empty(PageShot& shot) {
    PageFixture f;
    chooseFolder(f, "Music", 50);
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3"})
        writeFile(f.path(std::string("Music/") + name), name);
    f.toolsSeams.listingLimit = 2;
    if (!shot.open(f, QStringLiteral("duplicates"))) return;
    DuplicatesPage* page = pageOf(shot, f);
    if (!page) return;
    page->find();
    if (!shot.waitFor([&] { return page->stateText() == QLatin1String("empty"); },
                      QStringLiteral("duplicates: not empty")))
        return;
    shot.settle(f, 500);
    shot.save(f, QStringLiteral("empty"));
    f.window->resize(PageShot::kSmallestSize);
    shot.settle(f, 500);
    shot.save(f, QStringLiteral("empty-small"));
}

CORVALEN_PAGE_SCENE("duplicates", intro)
CORVALEN_PAGE_SCENE("duplicates-progress", progress)
CORVALEN_PAGE_SCENE("duplicates-results", results)
CORVALEN_PAGE_SCENE("duplicates-empty", empty)

}  // namespace duplicates_screens
