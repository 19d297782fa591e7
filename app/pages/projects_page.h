// The Projects page: the user's code projects that carry rebuildable clutter, with their git state and
// last activity, the stale ones marked, and the clutter of one project or of every stale project moved to
// the Trash after a confirmation.
//
// Clean moves only the Safe clutter (dependency and build folders); Review items of a project (an agent's
// worktree, a virtual environment) are listed but never moved from here, so the user decides on them in
// Cleanup. The confirmation counts and sizes exactly what moves, and an item that lies inside another item
// of the same move is handed over once, inside its parent.
//
// The inventory is the tools store's, loaded when the page is made and again for each new report. Kept
// projects and items, and what went to the Trash since the report, leave the list at once. "Stale after"
// and "Stale only" are stored settings; the projects awaiting confirmation live only as long as the page.
// GUI thread only.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/hidden_paths.h"
#include "pages/model_page.h"
#include "tools/dev_project.h"
#include "views/trash_confirmation.h"

namespace corvalen {

class AppModel;

namespace ProjectsRules {

inline constexpr const char* kStaleDaysKey = "projects.staleDays";
inline constexpr const char* kStaleOnlyKey = "projects.staleOnly";
inline constexpr int kDefaultStaleDays = 90;
// The choices of "Stale after", in days; six months are 182 days.
inline constexpr int kStaleChoices[] = {30, 90, 182, 365};
inline constexpr int kChipCount = 4;

// The projects as the page lists them: a project whose folder is hidden goes, hidden clutter items go
// (the others keep their order), the size becomes the de-nested total of what is left, and projects left
// without clutter go. The store's order stays.
std::vector<DevProject> visibleProjects(const std::vector<DevProject>& projects, const HiddenPaths& hidden);
std::vector<DevProject> staleProjects(const std::vector<DevProject>& visible, double now, int staleDays);

// What a clean of these projects moves: their Safe clutter, project by project, each item's own size;
// an item inside another one of the list (or a second item of the same path) is left to its parent.
std::vector<std::pair<std::string, int64_t>> cleanItems(const std::vector<DevProject>& projects);
// The bytes those items take, nested ones counted once.
int64_t cleanSize(const std::vector<DevProject>& projects);
// The projects that have Safe clutter to move.
std::vector<DevProject> cleanable(const std::vector<DevProject>& projects);
// Review items of these projects that a clean leaves where they are.
int64_t keptForReview(const std::vector<DevProject>& projects);

QString headerCaption(int64_t projects);
QString cleanStaleText(const std::vector<DevProject>& stale);
// "Clean site (1.2 GB)?" for one project, "Clean 3 projects (4 GB)?" for more.
QString confirmTitle(const std::vector<DevProject>& projects);
// The folders a clean of these projects moves, in the order they go, as short paths (~ for `home`) as
// spokenName writes them: the confirmation names them.
QStringList movingNames(const std::vector<DevProject>& projects, std::string_view home);
// The line under the message when Review items stay; empty when there are none.
QString reviewNote(const std::vector<DevProject>& projects);
QString emptyTitle(bool staleOnly);
QString emptyDescription(bool staleOnly);

// A row's badges: { text, colour name }, in the order branch, uncommitted changes, stale.
struct Badge {
    QString text;
    QString color;
    bool operator==(const Badge&) const = default;
};
std::vector<Badge> badges(const DevProject& project, bool stale);
// The chip text "node_modules 1.2 GB" of the first four items; "+N" beyond them, empty for four or fewer.
QString chipText(const CleanupItem& item, bool spoken = false);
QString moreText(const DevProject& project);
// "active 3 months ago"; empty without a last activity.
QString activityText(const std::optional<int64_t>& lastActivity, double now);

// "Stale after" choice texts, and the index of `days` among them (-1 for another value).
QStringList staleChoiceTexts();
int staleChoiceIndex(int days);

}  // namespace ProjectsRules

// The shown projects, one row each.
class ProjectListModel final : public QAbstractListModel {
    Q_OBJECT

  public:
    enum Role {
        PathRole = Qt::UserRole + 1,
        NameRole,
        ShortPathRole,
        StaleRole,
        BadgesRole,
        ChipsRole,
        MoreRole,
        SizeTextRole,
        ActivityRole,
        CanCleanRole,
        // The name and the short path as a screen reader reads them (spokenName).
        SpokenNameRole,
        SpokenPathRole,
    };

    struct Context {
        std::string home;
        double now = 0;
        int staleDays = ProjectsRules::kDefaultStaleDays;
    };

    explicit ProjectListModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void reset(std::vector<DevProject> projects, Context context);
    const std::vector<DevProject>& projects() const { return projects_; }

  private:
    std::vector<DevProject> projects_;
    Context context_;
};

class ProjectsPage : public corvalen::ModelPage {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QAbstractListModel* projects READ projects CONSTANT)
    Q_PROPERTY(bool hasInventory READ hasInventory NOTIFY listChanged)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY listChanged)
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY listChanged)
    Q_PROPERTY(QString emptyDescription READ emptyDescription NOTIFY listChanged)
    Q_PROPERTY(QString headerValue READ headerValue NOTIFY listChanged)
    Q_PROPERTY(QString headerCaption READ headerCaption NOTIFY listChanged)
    Q_PROPERTY(bool canCleanStale READ canCleanStale NOTIFY listChanged)
    Q_PROPERTY(QString cleanStaleText READ cleanStaleText NOTIFY listChanged)
    Q_PROPERTY(int staleDays READ staleDays WRITE setStaleDays NOTIFY staleDaysChanged)
    Q_PROPERTY(int staleIndex READ staleIndex NOTIFY staleDaysChanged)
    Q_PROPERTY(QStringList staleChoices READ staleChoices CONSTANT)
    Q_PROPERTY(bool staleOnly READ staleOnly WRITE setStaleOnly NOTIFY staleOnlyChanged)
    Q_PROPERTY(corvalen::TrashConfirmation* confirmation READ confirmation CONSTANT)
    Q_PROPERTY(QString confirmNote READ confirmNote NOTIFY confirmNoteChanged)

  public:
    explicit ProjectsPage(QObject* parent = nullptr);

    QAbstractListModel* projects() const { return list_; }
    ProjectListModel* list() const { return list_; }

    bool hasInventory() const;
    bool isEmpty() const;
    QString emptyTitle() const { return ProjectsRules::emptyTitle(staleOnly_); }
    QString emptyDescription() const { return ProjectsRules::emptyDescription(staleOnly_); }
    QString headerValue() const;
    QString headerCaption() const;
    const std::vector<DevProject>& visible() const { return visible_; }
    const std::vector<DevProject>& stale() const { return stale_; }
    bool canCleanStale() const { return !ProjectsRules::cleanable(stale_).empty(); }
    QString cleanStaleText() const;
    int staleDays() const { return staleDays_; }
    void setStaleDays(int days);
    int staleIndex() const { return ProjectsRules::staleChoiceIndex(staleDays_); }
    QStringList staleChoices() const { return ProjectsRules::staleChoiceTexts(); }
    bool staleOnly() const { return staleOnly_; }
    void setStaleOnly(bool only);
    TrashConfirmation* confirmation() const { return confirmation_; }
    // What the confirmation asks about while it is up.
    const std::vector<DevProject>& pending() const { return confirm_; }
    QString confirmNote() const { return ProjectsRules::reviewNote(confirm_); }

    // "Stale after": the choice at this index.
    Q_INVOKABLE void chooseStale(int index);
    // A row's Clean button, and the clean-stale button: ask for confirmation.
    Q_INVOKABLE void clean(int row);
    Q_INVOKABLE void cleanStale();
    // A row's context menu: "reveal" or "showOnMap".
    Q_INVOKABLE void runMenu(int row, const QString& action);

  signals:
    void listChanged();
    void staleDaysChanged();
    void staleOnlyChanged();
    void confirmNoteChanged();

  private:
    // Connects to the model's inventory, Keep list, removed paths and report, and loads the inventory.
    void attach(AppModel* model) override;
    double now() const;
    void rebuild();
    void ask(std::vector<DevProject> projects);
    void setConfirm(std::vector<DevProject> projects);

    ProjectListModel* list_;
    TrashConfirmation* confirmation_;
    std::vector<DevProject> visible_;
    std::vector<DevProject> stale_;
    int staleDays_ = ProjectsRules::kDefaultStaleDays;
    bool staleOnly_ = false;
    std::vector<DevProject> confirm_;
};

}  // namespace corvalen
