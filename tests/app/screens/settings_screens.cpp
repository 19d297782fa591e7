// The Settings window: Zadiridur on with its preview and the warning that no automatic scan is set, top and
// bottom (updates set up); a schedule whose user manager cannot be reached, in red; and a schedule systemd
// refused, still red when Settings opens again.
#include <QQuickItem>

#include "fixtures/temp_dir.h"
#include "screens/page_scenes.h"
#include "support/page_fixture.h"

namespace settings_screens {
using namespace corvalen;
using namespace corvalen::testing;

// A user manager that is not there: every call fails as systemctl does without one, and
// is-system-running says "offline".
class MissingSystemd final : public Systemctl {
  public:
    Result run(const QStringList& arguments) override {
        if (arguments.value(0) == QLatin1String("is-system-running"))
            return {true, 1, QStringLiteral("offline\n"), {}};
        return {true, 1, {}, QStringLiteral("Failed to connect to bus: No medium found")};
    }
};

QQuickItem* scrollBelow(QQuickItem* parent) {
    for (QQuickItem* child : parent->childItems()) {
        if (child->objectName() == QLatin1String("settingsScroll")) return child;
        if (QQuickItem* found = scrollBelow(child)) return found;
    }
    return nullptr;
}
QQuickItem* scrollOf(QQuickWindow* window) {
    return scrollBelow(window->contentItem());
}

QQuickWindow* openSettings(PageShot& shot, PageFixture& f) {
    if (!shot.open(f, QStringLiteral("overview"))) return nullptr;
    QQuickWindow* settings = f.openSettings();
    if (!settings) shot.fail(QStringLiteral("settings: the window did not open"));
    return settings;
}

void zadiridur(PageShot& shot) {
    PageFixture f;
    f.updateFeed = std::make_shared<FakeUpdateFeed>();
    AutopilotSettings autopilot;
    autopilot.enabled = true;
    autopilot.minAgeDays = 14;
    Preferences().setAutopilot(autopilot);
    QQuickWindow* settings = openSettings(shot, f);
    if (!settings) return;
    shot.save(settings, QStringLiteral("settings"), QStringLiteral("zadiridur-top"));
    QQuickItem* scroll = scrollOf(settings);
    if (!scroll) return shot.fail(QStringLiteral("settings: no scroll"));
    scroll->setProperty("contentY", scroll->property("contentHeight").toDouble() - scroll->height());
    PageFixture::waitForFrame(settings);
    shot.save(settings, QStringLiteral("settings"), QStringLiteral("zadiridur-bottom"));
}

// Opened from the keyboard: the window active, the focus on its first control.
void opened(PageShot& shot) {
    PageFixture f;
    QQuickWindow* settings = openSettings(shot, f);
    if (!settings) return;
    settings->requestActivate();
    if (!shot.waitFor(
            [&] {
                QQuickItem* focused = settings->activeFocusItem();
                return settings->isActive() && focused &&
                       focused->objectName() == QLatin1String("schedulePicker");
            },
            QStringLiteral("the focus on the schedule")))
        return;
    PageFixture::waitForFrame(settings);
    shot.save(settings, QStringLiteral("settings"), QStringLiteral("opened"));
}

void failedSchedule(PageShot& shot) {
    PageFixture f;
    f.changeServices = [](Services& services) { services.systemctl = std::make_shared<MissingSystemd>(); };
    Preferences().setSchedule(Preferences::Schedule::daily);
    makeDirs(f.tmp / "units");
    writeFile(f.tmp / "units/com.morvex.Corvalen.daily.timer", "");
    QQuickWindow* settings = openSettings(shot, f);
    if (!settings) return;
    if (!shot.waitFor([&] { return f.model->scheduleStateText() == QLatin1String("failed"); },
                      QStringLiteral("the failed schedule")))
        return;
    PageFixture::waitForFrame(settings);
    shot.save(settings, QStringLiteral("settings"), QStringLiteral("schedule-failed"));
}

// A user manager that refuses to enable timers, as one that denies access does.
class RefusingSystemd final : public Systemctl {
  public:
    Result run(const QStringList& arguments) override {
        const QString command = arguments.value(0);
        if (command == QLatin1String("is-enabled")) return {true, 1, QStringLiteral("disabled\n"), {}};
        if (command == QLatin1String("show"))
            return {true,
                    0,
                    QStringLiteral("{ path=/usr/bin/corvalen-app ; argv[]=/usr/bin/corvalen-app ; }\n"),
                    {}};
        if (command == QLatin1String("enable"))
            return {true, 1, {}, QStringLiteral("Failed to enable unit: Access denied")};
        return {true, 0, {}, {}};
    }
};

// Every day was chosen and systemd refused it; Settings, closed and opened again, still says so.
void scheduleFailedAfterReopening(PageShot& shot) {
    PageFixture f;
    const std::string units = f.tmp / "units";
    f.changeServices = [units](Services& services) {
        services.systemctl = std::make_shared<RefusingSystemd>();
        services.userUnitFolder = QString::fromStdString(units);
        services.appPath = QStringLiteral("/usr/bin/corvalen-app");
    };
    QQuickWindow* settings = openSettings(shot, f);
    if (!settings) return;
    f.model->applySchedule(Preferences::Schedule::daily);
    if (!shot.waitFor([&] { return f.model->scheduleStateText() == QLatin1String("failed"); },
                      QStringLiteral("the refused schedule")))
        return;
    settings->close();
    settings = f.openSettings();
    if (!settings) return shot.fail(QStringLiteral("settings: the window did not open again"));
    if (!shot.waitFor([&] { return f.model->scheduleMessage().contains(QLatin1String("won't run")); },
                      QStringLiteral("the schedule read again")))
        return;
    PageFixture::waitForFrame(settings);
    shot.save(settings, QStringLiteral("settings"), QStringLiteral("schedule-failed-reopened"));
}

CORVALEN_PAGE_SCENE("settings-zadiridur", zadiridur)
CORVALEN_PAGE_SCENE("settings-opened", opened)
CORVALEN_PAGE_SCENE("settings-schedule-reopened", scheduleFailedAfterReopening)
CORVALEN_PAGE_SCENE("settings-schedule-failed", failedSchedule)
}  // namespace settings_screens
