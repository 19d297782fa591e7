// The Settings window's form: every rule its sections show, enable and write. Each control writes through
// at once, without an Apply step: the schedule through the app model (which stores it and puts it in force
// with systemd), Zadiridur and the notification limits as whole records in the settings file, the tray
// options through the app model. The form reads the stored schedule, Zadiridur, notification limits and
// whether the desktop has a tray when it is made, and the Settings window makes it each time it opens.
//
// Whether a notification server is on the session bus is asked off the GUI thread each time the form is
// made (the form is made each time the window comes on screen); until the answer comes it counts as not
// known and no warning shows. GUI thread.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

#include "actions/autopilot_settings.h"
#include "notify/notification_settings.h"
#include "pages/model_page.h"
#include "support/preferences.h"

namespace corvalen {

class AppModel;

// The notification limits as the steppers show and change them: percentages of the disk, and gigabytes of
// 10^9 bytes, the unit of every other size the app shows. Each step changes one field and keeps every other
// one.
namespace NotificationLimits {

inline constexpr int64_t kGigabyte = 1'000'000'000;
inline constexpr double kPercentMin = 5, kPercentMax = 30;
inline constexpr int64_t kGrowthMin = 2, kGrowthMax = 100;
inline constexpr int64_t kReclaimableMin = 2, kReclaimableMax = 200;

// The whole percentage a fraction shows: 0.29 reads 29 (not the 28 of 28.999...), 0.125 reads 12.
int percentShown(double fraction);
// The fraction after one step of `by` whole percents, kept inside the range; the part after the whole
// percent stays (0.125 steps to 0.135).
double stepPercent(double fraction, int by);
bool canStepPercent(double fraction, int by);
// Whole gigabytes, rounded as the app's other sizes are: 15.03 GB (a limit stored in 2^30 bytes by an
// earlier version, 14 GiB) shows 15, 10.5 GB shows 11.
int64_t gigabytesShown(int64_t bytes);
// The byte count after one step from the shown whole number, kept inside [min, max] gigabytes.
int64_t stepGigabytes(int64_t bytes, int by, int64_t min, int64_t max);
bool canStepGigabytes(int64_t bytes, int by, int64_t min, int64_t max);
// The cooling-off period's whole days; 0 below one day.
int64_t cooldownShown(double days);

}  // namespace NotificationLimits

class SettingsForm : public corvalen::ModelPage {
    Q_OBJECT
    QML_ELEMENT

    // Schedule
    Q_PROPERTY(QStringList scheduleLabels READ scheduleLabels CONSTANT)
    Q_PROPERTY(int scheduleIndex READ scheduleIndex WRITE setScheduleIndex NOTIFY scheduleIndexChanged)
    // "" (nothing to show), "active" or "failed".
    Q_PROPERTY(QString scheduleStatus READ scheduleStatus NOTIFY scheduleStatusChanged)
    Q_PROPERTY(QString scheduleStatusText READ scheduleStatusText NOTIFY scheduleStatusChanged)

    // Zadiridur
    Q_PROPERTY(bool autopilotEnabled READ autopilotEnabled WRITE setAutopilotEnabled NOTIFY autopilotChanged)
    Q_PROPERTY(QStringList ageLabels READ ageLabels CONSTANT)
    // -1 for a stored age that is none of the choices (it stays stored until another is picked).
    Q_PROPERTY(int ageIndex READ ageIndex WRITE setAgeIndex NOTIFY autopilotChanged)
    Q_PROPERTY(QString previewText READ previewText NOTIFY previewChanged)
    Q_PROPERTY(bool showsScheduleWarning READ showsScheduleWarning NOTIFY previewChanged)

    // Tray
    Q_PROPERTY(bool trayAvailable READ trayAvailable NOTIFY trayChanged)
    Q_PROPERTY(bool freeSpaceToggleEnabled READ freeSpaceToggleEnabled NOTIFY trayChanged)
    Q_PROPERTY(QString trayNote READ trayNote NOTIFY trayChanged)

    // Notifications
    Q_PROPERTY(
        bool notificationsEnabled READ notificationsEnabled WRITE setNotificationsEnabled NOTIFY notesChanged)
    // Whether a notification server is known to be missing (false while not yet known).
    Q_PROPERTY(
        bool notificationServiceMissing READ notificationServiceMissing NOTIFY notificationsAllowedChanged)
    Q_PROPERTY(QString lowSpaceText READ lowSpaceText NOTIFY notesChanged)
    Q_PROPERTY(QString growthText READ growthText NOTIFY notesChanged)
    Q_PROPERTY(QString reclaimableText READ reclaimableText NOTIFY notesChanged)
    Q_PROPERTY(QString cooldownText READ cooldownText NOTIFY notesChanged)
    Q_PROPERTY(bool lowSpaceCanRaise READ lowSpaceCanRaise NOTIFY notesChanged)
    Q_PROPERTY(bool lowSpaceCanLower READ lowSpaceCanLower NOTIFY notesChanged)
    Q_PROPERTY(bool growthCanRaise READ growthCanRaise NOTIFY notesChanged)
    Q_PROPERTY(bool growthCanLower READ growthCanLower NOTIFY notesChanged)
    Q_PROPERTY(bool reclaimableCanRaise READ reclaimableCanRaise NOTIFY notesChanged)
    Q_PROPERTY(bool reclaimableCanLower READ reclaimableCanLower NOTIFY notesChanged)

    // Command line
    Q_PROPERTY(bool hasCLI READ hasCLI CONSTANT)
    Q_PROPERTY(QString installCommand READ installCommandText CONSTANT)
    // Where the front end lies, the home folder written as "~".
    Q_PROPERTY(QString toolPathText READ toolPathText NOTIFY modelChanged)
    // Our own caption with its commands marked as code (rich text made here, from fixed words only).
    Q_PROPERTY(QString cliCaption READ cliCaption CONSTANT)

    // Data & Privacy
    Q_PROPERTY(QString dataFolderText READ dataFolderText NOTIFY modelChanged)
    Q_PROPERTY(bool canDeleteScanData READ canDeleteScanData NOTIFY canDeleteScanDataChanged)
    // What a refused deletion said, until dismissed; "" for nothing.
    Q_PROPERTY(QString deleteProblem READ deleteProblem NOTIFY deleteProblemChanged)
    // Where the data folder is, when Show could not open it: said in the Settings window, where it was
    // asked for, not in the main window behind it.
    Q_PROPERTY(QString folderProblem READ folderProblem NOTIFY folderProblemChanged)

    // Updates
    Q_PROPERTY(bool showsUpdates READ showsUpdates NOTIFY modelChanged)
    Q_PROPERTY(QString updateStatus READ updateStatus NOTIFY updatesChanged)
    Q_PROPERTY(bool updateAvailable READ updateAvailable NOTIFY updatesChanged)
    Q_PROPERTY(QString checkButtonText READ checkButtonText NOTIFY updatesChanged)
    Q_PROPERTY(QString updatesFooter READ updatesFooter NOTIFY modelChanged)

    // About
    Q_PROPERTY(QString versionText READ versionText CONSTANT)

  public:
    // Zadiridur's age choices in days, in the picker's order.
    static constexpr std::array<int64_t, 4> kAgeChoices = {14, 30, 60, 90};

    // Reads the stored schedule, Zadiridur and notification limits.
    explicit SettingsForm(QObject* parent = nullptr);
    ~SettingsForm() override;

    QStringList scheduleLabels() const;
    int scheduleIndex() const;
    // Puts the new schedule in force through the app model; picking the one shown does nothing unless it
    // failed (then it is tried again).
    void setScheduleIndex(int index);
    QString scheduleStatus() const;
    QString scheduleStatusText() const;

    bool autopilotEnabled() const { return autopilot_.enabled; }
    void setAutopilotEnabled(bool enabled);
    QStringList ageLabels() const;
    int ageIndex() const;
    void setAgeIndex(int index);
    const AutopilotSettings& autopilot() const { return autopilot_; }
    // "Right now it would move N items · size" of the loaded report's suggestions.
    int previewCount() const;
    int64_t previewBytes() const;
    QString previewText() const;
    bool showsScheduleWarning() const;

    bool trayAvailable() const { return trayAvailable_; }
    // Tests stand in for a desktop with or without a tray.
    void setTrayAvailable(bool available);
    bool freeSpaceToggleEnabled() const;
    QString trayNote() const;

    const NotificationSettings& notes() const { return notes_; }
    bool notificationsEnabled() const { return notes_.enabled; }
    void setNotificationsEnabled(bool enabled);
    const std::optional<bool>& notificationsAllowed() const { return notificationsAllowed_; }
    bool notificationServiceMissing() const { return notificationsAllowed_ == false; }
    QString lowSpaceText() const;
    QString growthText() const;
    QString reclaimableText() const;
    QString cooldownText() const;
    bool lowSpaceCanRaise() const;
    bool lowSpaceCanLower() const;
    bool growthCanRaise() const;
    bool growthCanLower() const;
    bool reclaimableCanRaise() const;
    bool reclaimableCanLower() const;
    // One step (+1 or -1) of a stepper; nothing beyond its range.
    Q_INVOKABLE void stepLowSpace(int by);
    Q_INVOKABLE void stepGrowth(int by);
    Q_INVOKABLE void stepReclaimable(int by);

    bool hasCLI() const { return hasCLI_; }
    QString installCommandText() const;
    QString toolPathText() const;
    // The command that links the front end at `toolPath` into ~/.local/bin, no sudo, the path quoted for
    // the shell. Only copied, never run.
    static QString installCommand(const QString& toolPath);
    QString cliCaption() const;
    Q_INVOKABLE void copyInstallCommand();

    QString dataFolderText() const;
    bool canDeleteScanData() const;
    Q_INVOKABLE void showDataFolder();
    Q_INVOKABLE void deleteScanData();
    QString deleteProblem() const { return deleteProblem_; }
    QString folderProblem() const { return folderProblem_; }
    Q_INVOKABLE void dismissFolderProblem();
    Q_INVOKABLE void dismissDeleteProblem();

    bool showsUpdates() const;
    QString updateStatus() const;
    bool updateAvailable() const;
    QString checkButtonText() const;
    QString updatesFooter() const;

    QString versionText() const;
    // The Help page in the main window, brought forward.
    Q_INVOKABLE void openHelp();

  signals:
    // The scan data is gone (Delete Scan Data did its work): what a reader hears.
    void scanDataDeleted(const QString& notice);
    void scheduleIndexChanged();
    void scheduleStatusChanged();
    void autopilotChanged();
    void previewChanged();
    void trayChanged();
    void notesChanged();
    void notificationsAllowedChanged();
    void canDeleteScanDataChanged();
    void deleteProblemChanged();
    void folderProblemChanged();
    void updatesChanged();

  private:
    void attach(AppModel* model) override;
    void storeAutopilot(const AutopilotSettings& settings);
    void storeNotes(const NotificationSettings& notes);
    void askNotificationServer();

    Preferences::Schedule schedule_;
    AutopilotSettings autopilot_;
    NotificationSettings notes_;
    std::optional<bool> notificationsAllowed_;
    bool trayAvailable_;
    bool hasCLI_;
    QString toolPath_;
    QString deleteProblem_;
    QString folderProblem_;
    QString feedHost_;
};

}  // namespace corvalen
