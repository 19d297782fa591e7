// The Profile page: filled in without a photo (update checking set up, nothing newer), with a photo, a
// newer version known and long texts in every field, with the orange line of a photo Corvalen could not
// read, and untouched (the account's name as placeholders, no update checking); each at the default size
// and at the smallest, scrolled to the top and to the bottom; and the photo chooser Choose Photo… opens.
#include <QFileDialog>
#include <QQuickItem>

#include <algorithm>
#include <memory>

#include "fixtures/temp_dir.h"
#include "pages/profile_fakes.h"
#include "platform/photo_picker.h"
#include "screens/page_scenes.h"
#include "support/preferences.h"

namespace profile_screens {

using namespace corvalen;
using namespace corvalen::testing;
using profile_fakes::FakePhotoPicker;
using profile_fakes::writePicture;

struct Fixture : PageFixture {
    std::shared_ptr<FakePhotoPicker> picker = std::make_shared<FakePhotoPicker>();

    Fixture() { changeServices = profile_fakes::profileServices(picker); }
};

void scrollTo(PageFixture& f, bool bottom) {
    auto* scroll = qobject_cast<QQuickItem*>(f.find<QObject>(QStringLiteral("page.profile")));
    if (!scroll) return;
    const double most = std::max(0.0, scroll->property("contentHeight").toDouble() - scroll->height());
    scroll->setProperty("contentY", bottom ? most : 0.0);
}

// The page at both sizes; at the smallest also scrolled to its end.
void saveBoth(PageShot& shot, Fixture& f, const QString& state) {
    shot.save(f, state);
    f.window->resize(PageShot::kSmallestSize);
    shot.settle(f);
    shot.save(f, state + QStringLiteral("-small"));
    scrollTo(f, true);
    shot.settle(f);
    shot.save(f, state + QStringLiteral("-small-bottom"));
}

void filled(PageShot& shot) {
    Fixture f;
    f.updateFeed = std::make_shared<FakeUpdateFeed>();
    if (!shot.open(f, QStringLiteral("profile"))) return;
    f.model->profile()->setDetails({QStringLiteral("Grace"), QStringLiteral("Hopper"),
                                    QStringLiteral("grace@example.org"),
                                    QStringLiteral("Compiler engineer")});
    shot.settle(f);
    saveBoth(shot, f, QStringLiteral("filled"));
}

void photo(PageShot& shot) {
    Fixture f;
    f.updateFeed = std::make_shared<FakeUpdateFeed>();
    Preferences().setAvailableUpdate(std::pair(QStringLiteral("2.4"), QStringLiteral("999999")));
    if (!shot.open(f, QStringLiteral("profile"))) return;
    f.model->profile()->setDetails(
        {QStringLiteral("Maximiliane-Konstanze Alexandrina Wilhelmina Friederike"),
         QStringLiteral("von Hohenzollern-Sigmaringen-Wittelsbach"),
         QStringLiteral("maximiliane.konstanze.von.hohenzollern-sigmaringen@engineering.example.org"),
         QStringLiteral(
             "Principal machine-learning infrastructure engineer, developer tools and compilers")});
    f.model->profile()->setPhotoFrom(writePicture(f.tmp / "portrait.png", 300, 420));
    if (!shot.waitFor([&] { return f.model->profile()->hasPhoto(); }, QStringLiteral("the photo"))) return;
    shot.settle(f);
    saveBoth(shot, f, QStringLiteral("photo"));
}

void photoError(PageShot& shot) {
    Fixture f;
    if (!shot.open(f, QStringLiteral("profile"))) return;
    f.model->profile()->setDetails({QStringLiteral("Grace"), QStringLiteral("Hopper"), {}, {}});
    f.model->profile()->setPhotoFrom(writePicture(f.tmp / "portrait.png"));
    if (!shot.waitFor([&] { return f.model->profile()->hasPhoto(); }, QStringLiteral("the photo"))) return;
    writeFile(f.tmp / "notes.png", "no picture\n");
    f.picker->answer = QUrl::fromLocalFile(QString::fromStdString(f.tmp / "notes.png"));
    if (!f.click(f.visibleItem(QStringLiteral("choosePhoto"))))
        return shot.fail(QStringLiteral("no Change Photo"));
    if (!shot.waitFor([&] { return f.visibleItem(QStringLiteral("photoError")) != nullptr; },
                      QStringLiteral("the photo error")))
        return;
    shot.settle(f);
    shot.save(f, QStringLiteral("error"));
    f.window->resize(PageShot::kSmallestSize);
    shot.settle(f);
    shot.save(f, QStringLiteral("error-small"));
}

void untouched(PageShot& shot) {
    Fixture f;
    if (!shot.open(f, QStringLiteral("profile"))) return;
    saveBoth(shot, f, QStringLiteral("empty"));
}

// The desktop's photo chooser as Choose Photo… opens it: in the home folder, every image type shown at
// once and other files left out.
void photoChooser(PageShot& shot) {
    Fixture f;
    if (!shot.open(f, QStringLiteral("profile"))) return;
    ScopedEnv home("HOME", f.home.c_str());
    writePicture(f.path("portrait.png"));
    QImage(64, 48, QImage::Format_RGB32).save(f.qpath("holiday.jpg"), "jpg");
    QImage(64, 48, QImage::Format_RGB32).save(f.qpath("scan.bmp"), "bmp");
    writeFile(f.path("notes.txt"), "x");
    writeFile(f.path("budget.pdf"), "x");
    std::unique_ptr<QFileDialog> dialog(DialogPhotoPicker::makeDialog(nullptr));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->resize(820, 520);
    dialog->show();
    if (!shot.waitFor([&] { return dialog->isVisible(); }, QStringLiteral("the photo chooser"))) return;
    // The chooser lists the folder on a thread of its own.
    QTest::qWait(1500);
    shot.save(dialog->grab().toImage(), QStringLiteral("profile"), QStringLiteral("photo-chooser"));
}

CORVALEN_PAGE_SCENE("profile", filled)
CORVALEN_PAGE_SCENE("profile-photo-chooser", photoChooser)
CORVALEN_PAGE_SCENE("profile-photo", photo)
CORVALEN_PAGE_SCENE("profile-error", photoError)
CORVALEN_PAGE_SCENE("profile-empty", untouched)
}  // namespace profile_screens
