// The Duplicates page: the scope of a search (the scan's big files, or a folder with a minimum size), its
// start and Stop, the progress, the intro and empty states, and the sets found, each with the copy that
// stays and the extras that would go to the Trash after a byte-for-byte check.
//
// The search, its progress, its scope and its sets are the tools store's; the page reads them and shows
// only the copies that are neither kept nor inside something moved to the Trash. The two settings
// (`duplicates.folder`, `duplicates.minimumMB`) are stored as given and read through the rules below, so
// a folder that went away or a minimum out of range never stops the page. The kept-copy choices and the
// removal awaiting confirmation live as long as the page.
//
// GUI thread only. Whether the stored folder exists, which standard folders exist, and whether a kept copy
// and an extra are one file are asked off the GUI thread; their answers come back by queued calls.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QVariantList>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "analysis/hidden_paths.h"
#include "pages/model_page.h"
#include "scanning/cancel_token.h"
#include "services/tools_store.h"
#include "tools/duplicate_group.h"
#include "tools/duplicate_progress.h"
#include "tools/duplicate_search.h"
#include "views/duplicate_keepers.h"
#include "views/trash_confirmation.h"

namespace corvalen {

class AppModel;

namespace DuplicatePageRules {

inline constexpr const char* kFolderKey = "duplicates.folder";
inline constexpr const char* kMinimumKey = "duplicates.minimumMB";
inline constexpr int64_t kDefaultMinimumMB = DuplicateSearch::kDefaultMinimumMB;
inline constexpr int64_t kMegabyte = DuplicateSearch::kMegabyte;
// A search's minimum in MB is kept within these (the stored value stays as it is): any stored minimum whose
// bytes fit.
inline constexpr int64_t kLeastMinimumMB = DuplicateSearch::kLeastMinimumMB;
inline constexpr int64_t kMostMinimumMB = DuplicateSearch::kMostStoredMinimumMB;
// The minimum picker's segments, in order.
inline constexpr int64_t kMinimumOptions[] = {1, 5, 10, 50};

// What the page shows under its header.
enum class State { progress, intro, notSearched, empty, results };
const char* rawValue(State state);
// In this order: a search runs; no result yet; a result of another scope than the one chosen (a scope
// chosen since, or a search of it stopped): this one is not searched yet; a result without a shown set;
// the sets.
State state(bool searching, bool hasResult, bool resultOfChosenScope, size_t shownSets);

// The stored minimum clamped for a search, and that in bytes.
int64_t searchMinimumMB(int64_t stored);
int64_t searchMinimum(int64_t stored);
// The picker's segment for a stored minimum; nothing for a value that is none of the options.
std::optional<int64_t> minimumSegment(int64_t stored);

// The shown sets, their keepers and what they free: the rules the sidebar counts with too.
using DuplicateKeepers::Card;
using DuplicateKeepers::extras;
using DuplicateKeepers::keeper;
using DuplicateKeepers::shownSets;
using DuplicateKeepers::toFree;

// The progress box: its text, whether its bar runs without an end, and the bar's value (0 … 1).
QString progressText(const DuplicateProgress& progress);
bool progressIndeterminate(const DuplicateProgress& progress);
double progressFraction(const DuplicateProgress& progress);

// The symbol of a folder by its last component.
const char* folderSymbol(const QString& name);
// The MB figure of a search's scope: the folder's minimum in whole MB, 100 for the big files.
int64_t scopeMB(const ToolsStore::DuplicateScope& scope);
// The scope a search of the chosen folder (nothing: the big files of the scan) and stored minimum has.
ToolsStore::DuplicateScope chosenScope(const std::optional<std::string>& folder, int64_t minimumMB);

// The texts of the scope: the menu's label, symbol and tooltip, and the intro's explanation, for the
// chosen folder (nothing: the big files of the scan).
QString menuLabel(const std::optional<std::string>& folder);
const char* menuSymbol(const std::optional<std::string>& folder);
QString menuTooltip(const std::optional<std::string>& folder, const std::string& home);
QString introText(const std::optional<std::string>& folder, int64_t minimumMB);
// The intro's title: before any result, or while the result shown before is of another scope.
QString introTitle(State state);
// The texts of a result, by the scope its search had.
QString emptyText(const ToolsStore::DuplicateScope& scope);
QString summaryTitle(size_t sets);
QString summaryDetail(const ToolsStore::DuplicateScope& scope);
QString minimumTitle(int64_t mb);

// The header's figure: what the shown sets could free with their keepers; nothing before a result of the
// chosen scope.
std::optional<QString> headerValue(bool hasResult, const std::vector<Card>& cards);
// What a screen reader is told as a search ends: the sets found and what they could free, or none.
QString foundText(const std::vector<Card>& cards);
// A copy that shares its blocks as a clone: its own bytes below a tenth of the set's size.
bool isClone(int64_t privateSize, int64_t size);

// One removal: the copy that stays and the extras that go.
struct Removal {
    std::string keeper;
    std::vector<std::pair<std::string, int64_t>> extras;
    bool operator==(const Removal&) const = default;
};
// The removals with every extra left out that `sameFile` says is the keeper itself (a hard link, or a
// path through a linked folder); entries left without extras go.
std::vector<Removal> withoutSelf(std::vector<Removal> removals,
                                 const std::function<bool(const std::string&, const std::string&)>& sameFile);
// Whether two paths name one file on disk (device and inode, links followed). Blocks on the disk.
bool sameFileOnDisk(const std::string& first, const std::string& second);
// The confirmation's title, counting every extra.
QString confirmTitle(const std::vector<Removal>& removals);
// What the confirmation lists: every extra, in order, by its short path (copies share their names), as
// spokenName writes it.
QStringList confirmNames(const std::vector<Removal>& removals, const std::string& home);

// The set card's texts.
QString countText(const DuplicateGroup& set);
// What "Remove extras" is told with: the copy that stays, as a screen reader reads it.
QString keeperText(const std::string& keeper, const std::string& home);
QString freeText(const DuplicateGroup& set, const std::string& keeper);
// Where the other name of a copy that is one file under two names is: `names` found below the home folder
// by a walk that saw all of it (`complete`) or not. Empty while nothing can be said.
QString otherNameText(const std::vector<std::string>& names, bool complete, const std::string& home);
QString modifiedText(int64_t modified, double now);

}  // namespace DuplicatePageRules

// The shown sets, one row per set; each row's copies as a list of maps (path, shortPath, spokenPath (read
// by a screen reader), modified, kept, linked, otherName, clone). A kept-copy choice changes only that set's
// copies and figure.
class DuplicateSetModel final : public QAbstractListModel {
    Q_OBJECT

  public:
    enum Role {
        HashRole = Qt::UserRole + 1,
        TitleRole,
        CountRole,
        VerifiedRole,
        FreeRole,
        CopiesRole,
        // The title as a screen reader reads it (spokenName).
        SpokenTitleRole,
        // The copy that stays, as "Remove extras" is told with it (keeperText).
        KeeperRole
    };

    explicit DuplicateSetModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    using Row = DuplicatePageRules::Card;
    void reset(std::vector<Row> rows, std::string home, double now);
    // A new keeper for the set with this hash: only its copies and figure change.
    void setKeeper(const std::string& hash, const std::string& keeper);
    // The texts of where the other names of copies are, by path: the rows holding them change.
    void setOtherNames(const std::map<std::string, QString>& texts);
    const std::vector<Row>& rows() const { return rows_; }

  private:
    QVariantList copies(const Row& row) const;

    std::vector<Row> rows_;
    std::map<std::string, QString> otherNames_;
    std::string home_;
    double now_ = 0;
};

class DuplicatesPage : public corvalen::ModelPage {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QAbstractListModel* sets READ sets CONSTANT)
    // "progress", "intro", "notSearched", "empty" or "results".
    Q_PROPERTY(QString state READ stateText NOTIFY pageChanged)
    Q_PROPERTY(QString introTitle READ introTitle NOTIFY pageChanged)
    Q_PROPERTY(bool searching READ searching NOTIFY pageChanged)
    Q_PROPERTY(QString headerValue READ headerValue NOTIFY pageChanged)
    Q_PROPERTY(QString headerCaption READ headerCaption NOTIFY pageChanged)
    Q_PROPERTY(QString progressText READ progressText NOTIFY pageChanged)
    Q_PROPERTY(bool progressIndeterminate READ progressIndeterminate NOTIFY pageChanged)
    Q_PROPERTY(double progressFraction READ progressFraction NOTIFY pageChanged)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY pageChanged)
    Q_PROPERTY(QString summaryTitle READ summaryTitle NOTIFY pageChanged)
    Q_PROPERTY(QString summaryDetail READ summaryDetail NOTIFY pageChanged)
    Q_PROPERTY(bool truncated READ truncated NOTIFY pageChanged)
    // The scope as chosen now (the stored settings read through the rules).
    Q_PROPERTY(bool folderChosen READ folderChosen NOTIFY scopeChanged)
    Q_PROPERTY(QString menuLabel READ menuLabel NOTIFY scopeChanged)
    Q_PROPERTY(QString menuSymbol READ menuSymbol NOTIFY scopeChanged)
    Q_PROPERTY(QString menuTooltip READ menuTooltip NOTIFY scopeChanged)
    Q_PROPERTY(QString introText READ introText NOTIFY scopeChanged)
    // The suggested folders: a list of {path, title, symbol, current (the scope in force)}.
    Q_PROPERTY(QVariantList suggestedFolders READ suggestedFolders NOTIFY scopeChanged)
    // A folder is the scope that is none of the suggested ones (one picked through Choose Folder…).
    Q_PROPERTY(bool otherFolderChosen READ otherFolderChosen NOTIFY scopeChanged)
    // The picker's options ({key, title}) and its segment: 0 for none.
    Q_PROPERTY(QVariantList minimumOptions READ minimumOptions CONSTANT)
    Q_PROPERTY(int minimumSegment READ minimumSegment NOTIFY scopeChanged)
    // True once the folder checks of the current settings have answered.
    Q_PROPERTY(bool scopeReady READ scopeReady NOTIFY scopeChanged)
    // While the extras asked about are checked against their keepers, before the confirmation opens.
    Q_PROPERTY(bool preparing READ preparing NOTIFY preparingChanged)
    Q_PROPERTY(corvalen::TrashConfirmation* confirmation READ confirmation CONSTANT)

  public:
    explicit DuplicatesPage(QObject* parent = nullptr);
    ~DuplicatesPage() override;

    QAbstractListModel* sets() const { return sets_; }
    DuplicateSetModel* setModelRows() const { return sets_; }

    DuplicatePageRules::State state() const;
    QString stateText() const { return QString::fromLatin1(DuplicatePageRules::rawValue(state())); }
    QString introTitle() const { return DuplicatePageRules::introTitle(state()); }
    // Whether the groups shown are of the scope chosen now (a folder still being checked counts as it).
    bool resultOfChosenScope() const;
    bool searching() const;
    QString headerValue() const;
    QString headerCaption() const;
    QString progressText() const;
    bool progressIndeterminate() const;
    double progressFraction() const;
    QString emptyText() const;
    QString summaryTitle() const;
    QString summaryDetail() const;
    bool truncated() const;
    bool folderChosen() const { return folderPath_.has_value(); }
    const std::optional<std::string>& folderPath() const { return folderPath_; }
    QString menuLabel() const { return DuplicatePageRules::menuLabel(folderPath_); }
    QString menuSymbol() const { return QString::fromLatin1(DuplicatePageRules::menuSymbol(folderPath_)); }
    QString menuTooltip() const;
    QString introText() const { return DuplicatePageRules::introText(folderPath_, minimumMB_); }
    QVariantList suggestedFolders() const;
    bool otherFolderChosen() const;
    QVariantList minimumOptions() const;
    int minimumSegment() const;
    bool scopeReady() const { return scopeReady_; }
    const QString& storedFolder() const { return folder_; }
    int64_t storedMinimumMB() const { return minimumMB_; }
    const std::vector<DuplicateGroup>& shown() const { return shown_; }
    // The kept-copy choices (the tools store's, so that they outlive the page and every update of the list).
    const std::map<std::string, std::string>& keepChoices() const;
    bool preparing() const { return preparing_; }
    TrashConfirmation* confirmation() const { return confirmation_; }
    // What the confirmation asks about while it is up.
    const std::vector<DuplicatePageRules::Removal>& pending() const { return confirm_; }

    // Starts a search of the chosen scope ("Find Duplicates", "Look again").
    Q_INVOKABLE void find();
    // Stops the running search.
    Q_INVOKABLE void stop();
    // Stores the scope: a folder's path, or "" for the big files of the scan. Starts nothing.
    Q_INVOKABLE void chooseFolder(const QString& folder);
    // Stores the minimum in MB. Starts nothing.
    Q_INVOKABLE void chooseMinimum(int mb);
    // Shows the folder chooser; a chosen folder is stored, a cancel changes nothing.
    Q_INVOKABLE void pickFolder();
    // Keeps this copy of the set with this hash. `path` is the copy's key (its bytes escaped, lossless), or
    // the path as shown.
    Q_INVOKABLE void keepCopy(const QString& hash, const QString& path);
    // Asks to move the extras of one set, or of every shown set: the dialog opens once the extras have
    // been checked against their keeper.
    Q_INVOKABLE void removeExtras(const QString& hash);
    Q_INVOKABLE void removeAll();
    // By a copy's key, as keepCopy.
    Q_INVOKABLE void preview(const QString& path);
    Q_INVOKABLE void reveal(const QString& path);

  signals:
    void pageChanged();
    void scopeChanged();
    void preparingChanged();
    // What the page shows under its header became another state (told after pageChanged, once the view
    // shows it): the focus on a control that went with the state before is carried to this one's.
    void stateSwitched();

  private:
    void attach(AppModel* model) override;
    void rebuild();
    // Something the page shows changed: pageChanged, then stateSwitched when the state is another.
    void changed();
    // The search `search` ended with its sets: when the page asked for it, a screen reader is told what it
    // found (not for one started elsewhere, such as the search again after an Undo, whose words would
    // take the place of the Undo's).
    void tellFound(quint64 search);
    // A kept-copy choice changed: only the keepers and figures of the sets change.
    void followKeepers();
    // Asks off the GUI thread whether the stored folder is a folder and which standard folders exist.
    void checkFolders();
    // Looks off the GUI thread for the other names of the shown copies that other hard links keep.
    void findOtherNames();
    void ask(std::vector<DuplicatePageRules::Removal> removals);
    DuplicatePageRules::Removal removalOf(const DuplicateGroup& set) const;
    const HiddenPaths& hidden() const;
    // The sets shown: the app model's, without the copies confirmed to move while their move runs.
    std::vector<DuplicatePageRules::Card> shownCards() const;
    // The confirmed move; false while another move runs (the confirmation stays up until it can go).
    bool moveConfirmed();

    DuplicateSetModel* sets_;
    TrashConfirmation* confirmation_;
    QString folder_;
    int64_t minimumMB_ = DuplicatePageRules::kDefaultMinimumMB;
    std::optional<std::string> folderPath_;
    std::vector<std::string> suggested_;
    bool scopeReady_ = false;
    uint64_t folderCheck_ = 0;
    DuplicatePageRules::State shownState_ = DuplicatePageRules::State::intro;
    std::vector<DuplicateGroup> shown_;
    std::vector<DuplicatePageRules::Removal> confirm_;
    // The extras confirmed to move, left out from the confirmation on until their move has ended: their
    // sets go at once, so the focus never goes back to a set's "Remove extras" that is about to go (a
    // screen reader behind would read it gone, nameless). Those the byte check keeps come back.
    std::multiset<std::string> moving_;
    bool preparing_ = false;
    // "Find Duplicates" pressed before the folder checks answered: the search starts with their answer.
    bool findWhenReady_ = false;
    // The number of the search the page asked for last (the one under way when it was asked).
    uint64_t askedSearch_ = 0;
    // Copies whose other names were asked for.
    std::set<std::string> namesAsked_;
    std::shared_ptr<CancelToken> namesCancel_ = std::make_shared<CancelToken>();
    // Declared last: destroyed first, so their work ends while the page still exists. The walk for other
    // names may take seconds: it has a pool of its own, so the checks never wait behind it.
    QThreadPool names_;
    QThreadPool checks_;
};

}  // namespace corvalen
