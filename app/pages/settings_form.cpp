/*
 * Backs the Settings window: it loads stored preferences into fields, offers them as texts,
 * indexes and enable flags, and writes changes at once. Setters for the two settings records copy
 * the record, change one field and pass the copy to storeAutopilot or storeNotes, which drop
 * unchanged records, update the field, save, then signal. Answers that depend on the app model are
 * worked out on demand, and attach relays the model's signals as the form's own so that bindings
 * read again. Without a model, getters fall back to stored, empty or false values.
 */
#include "pages/settings_form.h"

#include <QPointer>
#include <QThreadPool>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <limits>

#include "actions/zadiridur.h"
#include "analysis/de_nested_total.h"
#include "app_model.h"
#include "notify/format.h"
#include "rules/shell_quote.h"
#include "shell.h"
#include "support/app_paths.h"
#include "support/product.h"
#include "support/raw_values.h"
#include "support/run_in_pool.h"
#include "support/settings_writer.h"
#include "support/size_text.h"
#include "support/texts.h"
#include "views/relative_date.h"

namespace corvalen {

// ---------------------------------------------------------------------------------------------------------
// The steppers' arithmetic

namespace NotificationLimits {

namespace {

// A stored fraction times 100 lands a hair below the whole number it was written from (0.29 × 100 is
// 28.999...); the margin reads it as the whole number the user set.
constexpr double kPercentMargin = 1e-9;

// Cuts toward zero, so 2.9 gives 2 and -2.9 gives -2.
int64_t clampedWhole(double value) {
    // NaN compares false with both limits, so std::clamp would hand it on to the cast, where
    // converting it to an integer is undefined.
    if (std::isnan(value)) return 0;
    // As a double, half the maximum rounds to 2^62, which still fits an int64_t. The maximum
    // itself would round up to 2^63, one more than the type holds, and the cast would be
    // undefined.
    constexpr double limit = static_cast<double>(std::numeric_limits<int64_t>::max() / 2);
    return static_cast<int64_t>(std::trunc(std::clamp(value, -limit, limit)));
}

}  // namespace

// Rounds down once the margin is added: 0.125 gives 12.5 and shows 12. The second clamp brings the
// result into the range of int before the narrowing cast, and NaN shows as 0.
int percentShown(double fraction) {
    return static_cast<int>(std::clamp<int64_t>(clampedWhole(std::floor(fraction * 100 + kPercentMargin)),
                                                std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

// Only the sign of `by` counts here: a positive one is tested against the upper limit, any other
// against the lower. A value within the margin of a limit counts as having reached it, so rounding
// noise can't leave one more tiny step open.
bool canStepPercent(double fraction, int by) {
    const double value = fraction * 100;
    if (std::isnan(value)) return false;
    return by > 0 ? value < kPercentMax - kPercentMargin : value > kPercentMin + kPercentMargin;
}

// A step that would overshoot stops at the limit: 0.295 plus one percent is 30.5, held to 30, so
// 0.3 comes back. A stored value beyond the range is returned as it is when stepped further out,
// but lands on the limit when stepped back: 0.5 lowered by one gives 49, held to 30.
double stepPercent(double fraction, int by) {
    if (!canStepPercent(fraction, by)) return fraction;
    const double value = std::clamp(fraction * 100 + by, kPercentMin, kPercentMax);
    return value / 100;
}

// std::round takes halves away from zero, so 2,500,000,000 bytes show as 3.
int64_t gigabytesShown(int64_t bytes) {
    return clampedInt64(std::round(static_cast<double>(bytes) / static_cast<double>(kGigabyte)));
}

// Compares the rounded number, not the bytes, so the answer agrees with what the user reads. With
// a maximum of 100, a stored 99,600,000,000 shows 100 and can't be raised.
bool canStepGigabytes(int64_t bytes, int by, int64_t min, int64_t max) {
    const int64_t shown = gigabytesShown(bytes);
    return by > 0 ? shown < max : shown > min;
}

// A step lands on whole gigabytes and drops the remainder: 15,030,000,000 shows 15 and goes up to
// 16,000,000,000. A blocked step keeps the exact bytes. Clamping comes before the multiplication,
// so with the limits declared in the header the product is at most 200,000,000,000 and can't
// overflow.
int64_t stepGigabytes(int64_t bytes, int by, int64_t min, int64_t max) {
    if (!canStepGigabytes(bytes, by, min, max)) return bytes;
    return std::clamp<int64_t>(gigabytesShown(bytes) + by, min, max) * kGigabyte;
}

// Days are cut, not rounded: 6.9 shows 6. Negative values and NaN show 0.
int64_t cooldownShown(double days) {
    return std::max<int64_t>(0, clampedWhole(days));
}

}  // namespace NotificationLimits

namespace {

// The position in this array is the picker's index. Labels, the shown index and the setter all go
// through it, so they stay in step if the order changes.
constexpr std::array<Preferences::Schedule, 3> kScheduleChoices = {
    Preferences::Schedule::off, Preferences::Schedule::daily, Preferences::Schedule::weekly};

QString wholeNumber(int64_t value) {
    return QString::number(value);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// The form

SettingsForm::SettingsForm(QObject* parent)
    : ModelPage(parent),
      trayAvailable_(Shell::instance()->trayAvailable()),
      hasCLI_(AppPaths::hasCLI()),
      toolPath_(AppPaths::cliPath()) {
    // The fields are assigned directly, not through the setters, so loading neither writes the
    // settings back nor emits signals.
    const Preferences preferences;
    schedule_ = preferences.schedule();
    // A tray that appears while the window is open is told at once.
    connect(Shell::instance(), &Shell::trayAvailableChanged, this,
            [this] { setTrayAvailable(Shell::instance()->trayAvailable()); });
    autopilot_ = preferences.autopilot();
    notes_ = preferences.notifications();
    // Only the host is kept, for the sentence in updatesFooter; without a feed address it stays
    // empty.
    if (const std::optional<QString> feed = preferences.updateFeedAddress()) feedHost_ = QUrl(*feed).host();
}

SettingsForm::~SettingsForm() = default;

// Takes null as well as a model. The closing signals go out either way, because the getters behind
// them answer differently with and without one. The autopilot and notification records come from
// the form's own fields, so their signals are not needed here.
void SettingsForm::attach(AppModel* model) {
    if (model) {
        watch(model, &AppModel::scheduleStateChanged, this, &SettingsForm::scheduleStatusChanged);
        watch(model, &AppModel::scheduleInForceChanged, this, &SettingsForm::scheduleIndexChanged);
        // showsScheduleWarning reads the schedule in force but has previewChanged as its notify
        // signal, so this source needs a second relay.
        watch(model, &AppModel::scheduleInForceChanged, this, &SettingsForm::previewChanged);
        watch(model, &AppModel::scheduleChanged, this, &SettingsForm::previewChanged);
        // The cleanup items and keep() are both inputs to zadiridurPicks, and nothing caches its
        // result, so a change in either has to announce the preview again.
        watch(model, &AppModel::cleanupChanged, this, &SettingsForm::previewChanged);
        watch(model, &AppModel::keepChanged, this, &SettingsForm::previewChanged);
        // freeSpaceToggleEnabled depends on showMenuBar.
        watch(model, &AppModel::showMenuBarChanged, this, &SettingsForm::trayChanged);
        watch(model->scanner(), &ScanController::isScanningChanged, this,
              &SettingsForm::canDeleteScanDataChanged);
        watch(model->scanner(), &ScanController::deleteRefused, [this](const QString& message) {
            deleteProblem_ = message;
            emit deleteProblemChanged();
        });
        // deleteScanData returns nothing. Its success is learned from the scanner's cleared event,
        // and a refusal from deleteRefused above.
        watch(model->scanner(), &ScanController::scanEvent, [this](const ScanEvent& event) {
            if (event.kind == ScanEvent::Kind::cleared)
                emit scanDataDeleted(Corvalen::tr("Scan data deleted"));
        });
        UpdateController* updates = model->updates();
        // The braced list compiles only while both signals have the same member pointer type.
        for (auto signal : {&UpdateController::availableChanged, &UpdateController::lastCheckChanged})
            watch(updates, signal, this, &SettingsForm::updatesChanged);
        askNotificationServer();
    }
    emit scheduleIndexChanged();
    emit scheduleStatusChanged();
    emit previewChanged();
    emit trayChanged();
    emit canDeleteScanDataChanged();
    emit updatesChanged();
}

// Needs a model, so attach calls it only in the branch that has one. The notifier is captured when
// the lambda is built, on the calling thread, so the worker doesn't reach into the model or the
// form.
void SettingsForm::askNotificationServer() {
    runInPool(
        QThreadPool::globalInstance(), this,
        [notifier = model()->notifier()] { return notifier.isAllowed(); },
        [this](bool allowed) {
            // An empty optional equals neither true nor false, so the first answer is stored and
            // signalled whichever it is.
            if (notificationsAllowed_ == allowed) return;
            notificationsAllowed_ = allowed;
            emit notificationsAllowedChanged();
        });
}

// --- Schedule ---

QStringList SettingsForm::scheduleLabels() const {
    QStringList labels;
    for (Preferences::Schedule schedule : kScheduleChoices) labels << Preferences::label(schedule);
    return labels;
}

int SettingsForm::scheduleIndex() const {
    // What is in force: a chosen schedule that systemd does not run shows as off.
    const Preferences::Schedule shown = model() ? model()->scheduleInForce() : schedule_;
    // The distance from the start is the index: off gives 0, daily 1 and weekly 2.
    return static_cast<int>(std::find(kScheduleChoices.begin(), kScheduleChoices.end(), shown) -
                            kScheduleChoices.begin());
}

void SettingsForm::setScheduleIndex(int index) {
    // Turns away an index outside the choices, such as the -1 that a Qt Quick combo box has when
    // nothing is selected.
    if (index < 0 || index >= static_cast<int>(kScheduleChoices.size())) return;
    const Preferences::Schedule schedule = kScheduleChoices[static_cast<size_t>(index)];
    // The one shown again after it failed is another try.
    const bool failed = model() && model()->scheduleState().which == Scheduler::State::Case::failed;
    // The comparison is with the last pick, not with the schedule in force, which scheduleIndex
    // prefers when there is a model. The shown index therefore follows the model's
    // scheduleInForceChanged rather than this field.
    if (schedule == schedule_ && !failed) return;
    schedule_ = schedule;
    emit scheduleIndexChanged();
    if (model()) model()->applySchedule(schedule);
}

QString SettingsForm::scheduleStatus() const {
    if (!model()) return {};
    switch (model()->scheduleState().which) {
        case Scheduler::State::Case::active:
            return QStringLiteral("active");
        case Scheduler::State::Case::failed:
            return QStringLiteral("failed");
        case Scheduler::State::Case::off:
        case Scheduler::State::Case::needsApproval:  // systemd asks nobody's approval
            return {};
    }
    // Reached for a value the switch doesn't list. Having no default lets compilers warn when a
    // new state is added.
    return {};
}

QString SettingsForm::scheduleStatusText() const {
    const QString status = scheduleStatus();
    if (status == QLatin1String("active"))
        return Corvalen::tr("Scheduled — runs in the background, even when Corvalen is closed.");
    // "failed" can only come from scheduleStatus when there is a model, so no null check is
    // needed.
    if (status == QLatin1String("failed")) return model()->scheduleMessage();
    return {};
}

// --- Zadiridur ---

void SettingsForm::storeAutopilot(const AutopilotSettings& settings) {
    // A control that writes back the value it already shows stops here, without a file write or
    // another round of signals.
    if (settings == autopilot_) return;
    // Set before the signals go out, since their receivers read it back through the getters.
    autopilot_ = settings;
    // Captured by value, so the write has its own copy and doesn't depend on the caller's record.
    writeSettings([settings](Preferences& preferences) { preferences.setAutopilot(settings); });
    emit autopilotChanged();
    // The picks and the schedule warning both read autopilot_.
    emit previewChanged();
}

void SettingsForm::setAutopilotEnabled(bool enabled) {
    AutopilotSettings settings = autopilot_;
    settings.enabled = enabled;
    storeAutopilot(settings);
}

// These match kAgeChoices place by place (14, 30, 60 and 90 days). ageIndex and setAgeIndex use
// positions in that array, so a choice added or moved there needs the same change here.
QStringList SettingsForm::ageLabels() const {
    return {Corvalen::tr("2 weeks"), Corvalen::tr("1 month"), Corvalen::tr("2 months"),
            Corvalen::tr("3 months")};
}

int SettingsForm::ageIndex() const {
    const auto found = std::find(kAgeChoices.begin(), kAgeChoices.end(), autopilot_.minAgeDays);
    return found == kAgeChoices.end() ? -1 : static_cast<int>(found - kAgeChoices.begin());
}

void SettingsForm::setAgeIndex(int index) {
    if (index < 0 || index >= static_cast<int>(kAgeChoices.size())) return;
    AutopilotSettings settings = autopilot_;
    settings.minAgeDays = kAgeChoices[static_cast<size_t>(index)];
    storeAutopilot(settings);
}

namespace {

std::vector<CleanupItem> zadiridurPicks(const AppModel* model, const AutopilotSettings& settings) {
    if (!model) return {};
    return Zadiridur::select(model->cleanup().items, model->keep(), settings, model->clock()->now());
}

}  // namespace

int SettingsForm::previewCount() const {
    return static_cast<int>(zadiridurPicks(model(), autopilot_).size());
}

int64_t SettingsForm::previewBytes() const {
    return deNestedTotal(zadiridurPicks(model(), autopilot_));
}

QString SettingsForm::previewText() const {
    // Picked once, so the count and the size in the text describe the same set.
    const std::vector<CleanupItem> chosen = zadiridurPicks(model(), autopilot_);
    // tr takes the count to choose the plural form. QString::arg doesn't know %lld, so the number
    // itself goes through withCount, and the size then fills %1.
    return withCount(Corvalen::tr("%lld items · %1", nullptr, static_cast<int>(chosen.size())),
                     static_cast<qint64>(chosen.size()))
        .arg(bytes(deNestedTotal(chosen)));
}

bool SettingsForm::showsScheduleWarning() const {
    // No scheduled scan runs: none chosen, or one that systemd does not run.
    return autopilot_.enabled && model() && model()->scheduleInForce() == Preferences::Schedule::off;
}

// --- Tray ---

void SettingsForm::setTrayAvailable(bool available) {
    if (available == trayAvailable_) return;
    trayAvailable_ = available;
    emit trayChanged();
}

// Three things decide this: the tray, the model and its showMenuBar. Each has a path to
// trayChanged, through setTrayAvailable, attach and the relay set up there.
bool SettingsForm::freeSpaceToggleEnabled() const {
    return trayAvailable_ && model() && model()->showMenuBar();
}

QString SettingsForm::trayNote() const {
    if (!trayAvailable_)
        return Corvalen::tr("This desktop has no system tray, so Corvalen can't show an icon there.");
    return Corvalen::tr(
        "Free space at a glance, plus Scan and Clean All Safe. Closing the window keeps it "
        "running there.");
}

// --- Notifications ---

void SettingsForm::storeNotes(const NotificationSettings& notes) {
    // A step at the end of its range also ends here: the step functions return the old value, the
    // records are equal, and nothing is written.
    if (notes == notes_) return;
    notes_ = notes;
    writeSettings([notes](Preferences& preferences) { preferences.setNotifications(notes); });
    emit notesChanged();
}

void SettingsForm::setNotificationsEnabled(bool enabled) {
    NotificationSettings notes = notes_;
    notes.enabled = enabled;
    storeNotes(notes);
}

// Chained arg calls fill the lowest marker left, so the percentage has to come first. A fraction
// of 0.1 with 20,000,000,000 bytes reads "below 10% or 20 GB".
QString SettingsForm::lowSpaceText() const {
    return Corvalen::tr("below %1% or %2 GB")
        .arg(NotificationLimits::percentShown(notes_.lowSpaceFraction))
        .arg(wholeNumber(NotificationLimits::gigabytesShown(notes_.lowSpaceBytes)));
}

QString SettingsForm::growthText() const {
    return Corvalen::tr("%1 GB since the last scan")
        .arg(wholeNumber(NotificationLimits::gigabytesShown(notes_.growthBytes)));
}

QString SettingsForm::reclaimableText() const {
    return Corvalen::tr("%1 GB").arg(
        wholeNumber(NotificationLimits::gigabytesShown(notes_.reclaimableBytes)));
}

QString SettingsForm::cooldownText() const {
    return Corvalen::tr(
               "At most one notification per scan, and the same kind is never repeated within %1 days "
               "unless things got worse.")
        .arg(wholeNumber(NotificationLimits::cooldownShown(notes_.cooldownDays)));
}

// This and the five tests after it use the same check as the steps themselves, so a button is
// enabled exactly when pressing it would change the value.
bool SettingsForm::lowSpaceCanRaise() const {
    return NotificationLimits::canStepPercent(notes_.lowSpaceFraction, 1);
}
bool SettingsForm::lowSpaceCanLower() const {
    return NotificationLimits::canStepPercent(notes_.lowSpaceFraction, -1);
}
bool SettingsForm::growthCanRaise() const {
    using namespace NotificationLimits;
    return canStepGigabytes(notes_.growthBytes, 1, kGrowthMin, kGrowthMax);
}
bool SettingsForm::growthCanLower() const {
    using namespace NotificationLimits;
    return canStepGigabytes(notes_.growthBytes, -1, kGrowthMin, kGrowthMax);
}
bool SettingsForm::reclaimableCanRaise() const {
    using namespace NotificationLimits;
    return canStepGigabytes(notes_.reclaimableBytes, 1, kReclaimableMin, kReclaimableMax);
}
bool SettingsForm::reclaimableCanLower() const {
    using namespace NotificationLimits;
    return canStepGigabytes(notes_.reclaimableBytes, -1, kReclaimableMin, kReclaimableMax);
}

void SettingsForm::stepLowSpace(int by) {
    NotificationSettings notes = notes_;
    notes.lowSpaceFraction = NotificationLimits::stepPercent(notes.lowSpaceFraction, by);
    storeNotes(notes);
}

void SettingsForm::stepGrowth(int by) {
    using namespace NotificationLimits;
    NotificationSettings notes = notes_;
    // Lowering a stored 10,400,000,000, which shows 10, gives 9,000,000,000, the same as lowering
    // an even 10.
    notes.growthBytes = stepGigabytes(notes.growthBytes, by, kGrowthMin, kGrowthMax);
    storeNotes(notes);
}

void SettingsForm::stepReclaimable(int by) {
    using namespace NotificationLimits;
    NotificationSettings notes = notes_;
    notes.reclaimableBytes = stepGigabytes(notes.reclaimableBytes, by, kReclaimableMin, kReclaimableMax);
    storeNotes(notes);
}

// --- Command line ---

QString SettingsForm::installCommand(const QString& toolPath) {
    // ~/.local/bin is on the user's PATH on most desktops and needs no sudo; it may not exist yet.
    return QStringLiteral("mkdir -p ~/.local/bin && ln -sf ") +
           QString::fromStdString(shellQuote(toolPath.toStdString())) +
           QStringLiteral(" ~/.local/bin/corvalen");
}

QString SettingsForm::installCommandText() const {
    return installCommand(toolPath_);
}

// For display only. The install command uses the full path, because a shell doesn't expand "~"
// inside quotes.
QString SettingsForm::toolPathText() const {
    if (!model()) return toolPath_;
    return QString::fromStdString(Format::shortPath(toolPath_.toStdString(), model()->home()));
}

namespace {

// Our own fixed words with `code` marks, as rich text: the words escaped, the marked ones in code type.
QString captionWithCode(const QString& text) {
    // Splitting at the backticks puts marked words at odd positions: one marked word in
    // mid-sentence gives three parts, and part 1 is the code. The marks must come in pairs, or the
    // rest of the text would be set as code.
    const QStringList parts = text.split(QLatin1Char('`'));
    QString html;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        // Escaped before the tags are added; doing it afterwards would show the tags as text.
        const QString escaped = parts[i].toHtmlEscaped();
        html += i % 2 == 1 ? QStringLiteral("<code>") + escaped + QStringLiteral("</code>") : escaped;
    }
    return html;
}

}  // namespace

QString SettingsForm::cliCaption() const {
    if (hasCLI_)
        return captionWithCode(
            Corvalen::tr("Scan from Terminal, scripts or Raycast: `corvalen`, `corvalen --json`, "
                         "`corvalen --no-scan --json`. See Help › Command line."));
    // The command is filled in before the split, so it lies between the marks and is escaped like
    // the other words. Outside the translated string, it reads the same in each language.
    return captionWithCode(
        Corvalen::tr("This build doesn't include the corvalen tool. Build it with `%1` in CorvalenKit.")
            .arg(QStringLiteral("cmake --build build --target corvalen")));
}

void SettingsForm::copyInstallCommand() {
    // The Settings window tells it itself: the main window's notices are not heard from here.
    if (model()) model()->copy(installCommandText(), false);
}

// --- Data & Privacy ---

QString SettingsForm::dataFolderText() const {
    if (!model()) return {};
    return QString::fromStdString(Format::shortPath(model()->store().directory(), model()->home()));
}

// Decides only what the control shows. deleteScanData doesn't consult it, and the scanner's own
// refusal arrives as deleteProblem.
bool SettingsForm::canDeleteScanData() const {
    return model() && !model()->scanner()->isScanning();
}

void SettingsForm::showDataFolder() {
    if (!model()) return;
    // The window may close before the answer comes. QPointer turns null when the form is
    // destroyed, where a captured `this` would dangle.
    QPointer<SettingsForm> self(this);
    model()->openDataFolder([self](const QString& problem) {
        if (!self) return;
        // Replaces any earlier message, so an empty text clears it.
        self->folderProblem_ = problem;
        emit self->folderProblemChanged();
    });
}

void SettingsForm::dismissFolderProblem() {
    if (folderProblem_.isEmpty()) return;
    folderProblem_.clear();
    emit folderProblemChanged();
}

void SettingsForm::deleteScanData() {
    if (model()) model()->deleteScanData();
}

void SettingsForm::dismissDeleteProblem() {
    if (deleteProblem_.isEmpty()) return;
    deleteProblem_.clear();
    emit deleteProblemChanged();
}

// --- Updates ---

bool SettingsForm::showsUpdates() const {
    return model() && model()->updates()->hasController();
}

bool SettingsForm::updateAvailable() const {
    return model() && model()->updates()->available().has_value();
}

QString SettingsForm::updateStatus() const {
    if (!model()) return {};
    const UpdateController* updates = model()->updates();
    // A waiting version takes precedence over the time of the last check. Binding to a const
    // reference works whether available() returns a reference or a temporary, whose life then
    // lasts through the if statement.
    if (const std::optional<QString>& version = updates->available())
        return Corvalen::tr("Corvalen %1 is available").arg(*version);
    if (const std::optional<double> last = updates->lastCheck())
        return Corvalen::tr("Last checked %1").arg(RelativeDate::text(*last, model()->clock()->now()));
    return Corvalen::tr("Not checked yet");
}

QString SettingsForm::checkButtonText() const {
    return updateAvailable() ? Corvalen::tr("Update Now") : Corvalen::tr("Check Now");
}

// The host was read in the constructor, so a feed address changed later shows the next time the
// form is made.
QString SettingsForm::updatesFooter() const {
    return Corvalen::tr(
               "Once a day Corvalen asks %1 whether a new version is out. The request contains only the "
               "Corvalen and macOS version numbers. Every update is signed by Morvex and verified "
               "before it's installed. Updates are free for life.")
        .arg(feedHost_);
}

// --- About ---

QString SettingsForm::versionText() const {
    return Corvalen::tr("Version %1").arg(QString::fromStdString(Product::version()));
}

void SettingsForm::openHelp() {
    if (!model()) return;
    model()->openHelp(std::nullopt);
    // Qt signals are public functions, so the form can emit the model's own. It goes out after
    // openHelp, so the page has been asked for before the main window is told to come forward.
    emit model()->activationRequested();
}

}  // namespace corvalen
