// The Uninstall sheet: one installed app with what it left in the user's folders. When it opens it looks
// whether the app runs and searches the leftovers off the GUI thread; then it ticks only the leftovers that
// are neither matched by name alone nor possibly holding the user's documents. The app itself is always
// included, and so are the files installed with it (its desktop entry and icon), listed under it. While the
// app runs the sheet warns and offers Quit (a polite request to the app's own processes, then up to 20 checks
// a quarter second apart) instead of Move to Trash; before moving it looks once more, so an app started
// meanwhile is asked to quit first. The move goes through AppModel::uninstall, one batch with Undo; the sheet
// closes without waiting for it.
//
// GUI thread only; the search and the process checks run in the global pool and come back by a queued
// call. Closing the sheet drops their results; a search already running ends by itself.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tools/app_leftover.h"
#include "tools/installed_app.h"
#include "views/trash_confirmation.h"

namespace corvalen {

class AppModel;

namespace UninstallRules {

// The app's size: its measured size when the store has one, else the listing's.
int64_t appSize(const InstalledApp& app, const std::map<std::string, int64_t>& sizes);
// The app's size plus the ticked leftovers', clamped at the 64-bit bounds.
int64_t total(int64_t appSize, const std::optional<std::vector<AppLeftover>>& leftovers,
              const std::set<std::string>& chosen);
// The paths ticked when the search returns.
std::set<std::string> defaultChoice(const std::vector<AppLeftover>& leftovers);
// "Version 2.4 · Last opened yesterday", each part only when known.
QString subtitle(const InstalledApp& app, double now);

enum class Badge { none, documents, name };
// "May hold your documents" wins over "Matched by name".
Badge badge(const AppLeftover& leftover);

// Which of the last two buttons shows, and whether Move to Trash can be pressed.
struct Buttons {
    bool quit = false;
    bool move = true;
    bool moveEnabled = false;
    bool operator==(const Buttons&) const = default;
};
Buttons buttons(bool searching, bool running, bool trashing);

// The app row's title: a bundle's name with ".app", otherwise the file or folder name of the app's path;
// `spoken`: as a screen reader reads it (spokenName).
QString appTitle(const InstalledApp& app, bool spoken = false);
// `count`: every item that moves besides the app (its companions and the ticked leftovers).
QString confirmTitle(const InstalledApp& app, int64_t count);
QString confirmMessage(const InstalledApp& app);

}  // namespace UninstallRules

// The leftovers listed under the app row; ticking changes only the "checked" role.
class UninstallLeftoverModel final : public QAbstractListModel {
    Q_OBJECT

  public:
    enum Role {
        PathRole = Qt::UserRole + 1,
        TitleRole,
        DetailRole,
        SizeTextRole,
        BadgeRole,
        BadgeTextRole,
        CheckedRole,
        AccessibleNameRole,
        // The detail as a screen reader reads it (spokenName).
        SpokenDetailRole
    };

    explicit UninstallLeftoverModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void reset(std::vector<AppLeftover> leftovers, std::string home, std::set<std::string> chosen);
    void setChecked(int row, bool checked);
    const std::vector<AppLeftover>& leftovers() const { return leftovers_; }
    const std::set<std::string>& chosen() const { return chosen_; }

  private:
    std::vector<AppLeftover> leftovers_;
    std::string home_;
    std::set<std::string> chosen_;
};

class UninstallSheet final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the Apps page")

    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString subtitle READ subtitle CONSTANT)
    Q_PROPERTY(QString appName READ appName CONSTANT)
    Q_PROPERTY(QString appTitle READ appTitle CONSTANT)
    Q_PROPERTY(QString appDetail READ appDetail CONSTANT)
    Q_PROPERTY(QString spokenAppTitle READ spokenAppTitle CONSTANT)
    Q_PROPERTY(QString spokenAppDetail READ spokenAppDetail CONSTANT)
    Q_PROPERTY(QString iconSource READ iconSource CONSTANT)
    Q_PROPERTY(QString appSizeText READ appSizeText NOTIFY totalChanged)
    Q_PROPERTY(QString totalText READ totalText NOTIFY totalChanged)
    // The total as a screen reader reads it, with what it counts.
    Q_PROPERTY(QString totalSpoken READ totalSpoken NOTIFY totalChanged)
    Q_PROPERTY(bool searching READ searching NOTIFY leftoversChanged)
    Q_PROPERTY(bool nothingLeft READ nothingLeft NOTIFY leftoversChanged)
    Q_PROPERTY(QAbstractListModel* leftovers READ leftoverModel CONSTANT)
    // The files that go with the app whatever is ticked: {path, title, detail, sizeText, spokenTitle,
    // spokenDetail} each, the last two as a screen reader reads them (spokenName).
    Q_PROPERTY(QVariantList companions READ companions NOTIFY totalChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
    Q_PROPERTY(QString warningText READ warningText CONSTANT)
    Q_PROPERTY(QString quitText READ quitText CONSTANT)
    Q_PROPERTY(bool showsQuit READ showsQuit NOTIFY buttonsChanged)
    Q_PROPERTY(bool moveEnabled READ moveEnabled NOTIFY buttonsChanged)
    Q_PROPERTY(corvalen::TrashConfirmation* confirmation READ confirmation CONSTANT)
    Q_PROPERTY(QString confirmMessage READ confirmMessage CONSTANT)

  public:
    // What tests put in instead of the disk and the user's processes. Each function runs in a pool;
    // empty ones are the real search, process check and quit.
    struct Seams {
        std::function<std::vector<AppLeftover>(const InstalledApp& app, const std::string& home,
                                               const std::vector<InstalledApp>& others)>
            leftovers;
        // Whether an instance of the app runs.
        std::function<bool(const InstalledApp& app)> isRunning;
        // Asks every running instance of the app to quit.
        std::function<void(const InstalledApp& app)> quit;
        // The bytes of one of the app's companions (its desktop entry, its icon).
        std::function<int64_t(const std::string& path)> measure;
        int pollInterval = 250;  // milliseconds between the checks after Quit
        int pollCount = 20;
    };

    // Starts the process check and the leftover search at once.
    UninstallSheet(AppModel* model, InstalledApp app, Seams seams, QObject* parent = nullptr);
    ~UninstallSheet() override;

    const InstalledApp& app() const { return app_; }
    QString title() const;
    QString subtitle() const;
    QString appName() const;
    QString appTitle() const;
    QString appDetail() const;
    // The two as a screen reader reads them (spokenName).
    QString spokenAppTitle() const;
    QString spokenAppDetail() const;
    QString iconSource() const;
    // The app alone: its size less its companions' once they are measured.
    int64_t appSize() const;
    int64_t total() const;
    QVariantList companions() const;
    // The companions with their sizes (0 until measured).
    const std::vector<std::pair<std::string, int64_t>>& companionItems() const { return companions_; }
    QString appSizeText() const;
    QString totalText() const;
    QString totalSpoken() const;
    bool searching() const { return !leftovers_.has_value(); }
    bool nothingLeft() const { return leftovers_ && leftovers_->empty(); }
    QAbstractListModel* leftoverModel() const { return list_; }
    UninstallLeftoverModel* list() const { return list_; }
    const std::set<std::string>& chosen() const { return list_->chosen(); }
    bool running() const { return running_; }
    QString warningText() const;
    QString quitText() const;
    UninstallRules::Buttons buttons() const;
    bool showsQuit() const { return buttons().quit; }
    bool moveEnabled() const { return buttons().moveEnabled; }
    TrashConfirmation* confirmation() const { return confirmation_; }
    // The confirmation's title for what moves now: the app, its companions and the ticked leftovers.
    QString confirmTitle() const;
    // The short paths of everything that moves, the app first, as spokenName writes them.
    QStringList movingNames() const;
    QString confirmMessage() const;
    // How many checks the quit polls have made, for tests.
    int checks() const { return checks_; }

    Q_INVOKABLE void setChecked(int row, bool checked);
    Q_INVOKABLE void reveal();
    // Asks the app to quit and polls until it is gone (at most pollCount checks).
    Q_INVOKABLE void quit();
    // Opens the confirmation (nothing while Move to Trash cannot be pressed). Once confirmed, the sheet
    // looks once more whether the app runs: then it shows Quit and moves nothing; else it hands the app and
    // the ticked leftovers, in list order, to the move and closes. The confirmation stays up until then.
    Q_INVOKABLE void askToMove();
    Q_INVOKABLE void close();

  signals:
    void totalChanged();
    void leftoversChanged();
    void runningChanged();
    void buttonsChanged();
    // The sheet is done: the page stops presenting it.
    void closed();

  private:
    void applyLeftovers(std::vector<AppLeftover> leftovers);
    void setRunning(bool running);
    bool moveConfirmed();
    void poll(int remaining);

    QPointer<AppModel> model_;
    InstalledApp app_;
    Seams seams_;
    std::optional<std::vector<AppLeftover>> leftovers_;
    std::vector<std::pair<std::string, int64_t>> companions_;
    bool companionsMeasured_ = false;
    UninstallLeftoverModel* list_;
    TrashConfirmation* confirmation_;
    bool running_ = false;
    bool moving_ = false;
    bool closed_ = false;
    int checks_ = 0;
};

}  // namespace corvalen
