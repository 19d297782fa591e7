// What's New with three releases (the running version's the newest) and the banner of a newer one, at the
// default size and at the smallest; the notes that ship with Corvalen in German; and the page when no notes
// shipped.
#include "screens/page_scenes.h"

#include "fixtures/temp_dir.h"
#include "support/app_paths.h"
#include "support/language_tables.h"
#include "support/product.h"

namespace whats_new_screens {

using namespace corvalen;
using namespace corvalen::testing;

// Writes one file per release, named after its version. The newest takes its name from
// Product::version(), so it follows the running version, while the two older names are fixed and
// have to stay below it.
void writeNotes(const std::string& folder) {
    writeFile(folder + "/" + Product::version() + ".html",
              "<h2>Faster scans, calmer cleanups</h2>\n"
              "<p>This release makes the whole-disk scan <strong>twice as fast</strong> on large home "
              "folders.</p>\n"
              "<ul>\n"
              "<li>Scans read folders in parallel and skip mounts that are not your disk.</li>\n"
              "<li><strong>Undo</strong> puts a whole batch back, even after Corvalen was closed.</li>\n"
              "<li>The <code>corvalen --duplicates</code> search remembers what it read, so a second search "
              "is almost free; files are only called copies when their contents agree byte for byte, and "
              "every copy is checked again right before it moves to the Trash.</li>\n"
              "</ul>\n");
    writeFile(folder + "/0.0.9.html",
              "<h2>Scheduled scans</h2>\n"
              "<ul>\n"
              "<li>Scans every day or every Monday at 10:00 with a systemd user timer.</li>\n"
              "<li>Zadiridur moves old <strong>Safe</strong> clutter to the Trash on its own.</li>\n"
              "</ul>\n");
    writeFile(folder + "/0.0.8.html",
              "<h2>First preview</h2>\n"
              "<p>Measures every folder and suggests what to remove, each marked Safe or Review.</p>\n");
}

void notes(PageShot& shot) {
    PageFixture f;
    const std::string folder = f.tmp / "release-notes";
    writeNotes(folder);
    f.releaseNotes = QString::fromStdString(folder);
    f.updateFeed = std::make_shared<FakeUpdateFeed>();
    // Stored before the window opens, so the banner doesn't wait for an update check. The version
    // has to stay above Product::version() to count as newer.
    Preferences().setAvailableUpdate(std::pair(QStringLiteral("0.2"), QStringLiteral("0.2.0")));
    if (!shot.open(f, QStringLiteral("whatsNew"))) return;
    // The item's name carries the same version string that writeNotes used for the file, so the
    // wait ends once that release is on the page. Version 0.1.0 would give "release.0.1.0".
    const QString newest = QStringLiteral("release.") + QString::fromStdString(Product::version());
    if (!shot.waitFor([&] { return f.visibleItem(newest) != nullptr; },
                      QStringLiteral("whatsNew: the notes")))
        return;
    shot.settle(f);
    shot.save(f, QStringLiteral("notes"));
    // The layout changes with the size, so the window has to settle again before the second
    // picture.
    f.window->resize(PageShot::kSmallestSize);
    shot.settle(f);
    shot.save(f, QStringLiteral("notes-small"));
}

// The notes beside the built application, read in German as a German window reads them.
void bundledInGerman(PageShot& shot) {
    // Declared before the fixture and therefore destroyed after it, so the translations outlast
    // the window that shows them. If other tables were loaded, the scene stops rather than save
    // another language under "de".
    LanguageTables tables(QStringLiteral("de"));
    if (tables.loaded != QStringLiteral("de")) return shot.fail(QStringLiteral("the German tables"));
    PageFixture f;
    // These are the real notes, found from the path of the built application. The wait below
    // therefore needs notes for the running version among them.
    f.releaseNotes = AppPaths::releaseNotesFolder(QStringLiteral(CORVALEN_APP_PATH));
    // The lambda refers to the tables by reference, which holds because they outlive the fixture.
    f.changeServices = [&](Services& services) { services.releaseNotesLanguage = tables.loaded; };
    if (!shot.open(f, QStringLiteral("whatsNew"))) return;
    const QString newest = QStringLiteral("release.") + QString::fromStdString(Product::version());
    if (!shot.waitFor([&] { return f.visibleItem(newest) != nullptr; },
                      QStringLiteral("whatsNew: the German notes")))
        return;
    shot.settle(f);
    shot.save(f, QStringLiteral("de"));
    f.window->resize(PageShot::kSmallestSize);
    shot.settle(f);
    shot.save(f, QStringLiteral("de-small"));
}

// The notes folder stays at the fixture's default, and the wait is for the item named "empty"
// instead of a release.
void empty(PageShot& shot) {
    PageFixture f;
    if (!shot.open(f, QStringLiteral("whatsNew"))) return;
    if (!shot.waitFor([&] { return f.visibleItem(QStringLiteral("empty")) != nullptr; },
                      QStringLiteral("whatsNew: the empty state")))
        return;
    shot.save(f, QStringLiteral("empty"));
}

// The scene's name and the picture's suffix are set apart from each other: "whatsNew-de" here,
// "de" in the function's save().
CORVALEN_PAGE_SCENE("whatsNew", notes)
CORVALEN_PAGE_SCENE("whatsNew-de", bundledInGerman)
CORVALEN_PAGE_SCENE("whatsNew-empty", empty)

}  // namespace whats_new_screens
