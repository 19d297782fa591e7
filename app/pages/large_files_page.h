// The Large Files page's state and everything it shows, for its QML to lay out: the filters (age, kind,
// search), the sort the column headers edit, the rows of the table, the selection and its bar, the
// context menu, the confirmation before a move, and the actions of the page (preview, reveal, show on the
// map, copy the path, move to the Trash). It acts only through the app model and its trash coordinator.
//
// Made afresh on each visit of the page (the view state starts anew). The rows are rebuilt (a reset) when
// the report, the Keep list, the moved paths, a filter, the search or the sort change; a change of the
// selection only changes the rows' "selected" role. GUI thread only.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "pages/large_files_model.h"
#include "pages/model_page.h"
#include "views/trash_confirmation.h"

namespace corvalen {

class AppModel;

// The table's rows as its delegates read them.
class LargeFileRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by LargeFilesPage")

  public:
    enum Role {
        PathRole = Qt::UserRole + 1,
        NameRole,
        FolderRole,
        KindRole,
        ModifiedRole,
        SizeRole,
        IconRole,
        SelectedRole,
        // Why the file may not move to the Trash, or "".
        RefusalRole,
        // The name and folder as a screen reader reads them (spokenName): names not UTF-8 told apart.
        SpokenNameRole,
        SpokenFolderRole,
    };

    explicit LargeFileRows(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // A new list (a reset). `now` dates the Modified column; `home` shortens the folders.
    void setRows(std::vector<LargeFile> rows, const std::set<std::string>& selection, const std::string& home,
                 double now);
    // Marks the selected rows; only the rows whose mark changed are announced.
    void setSelection(const std::set<std::string>& selection);

    const std::vector<LargeFile>& files() const { return files_; }
    // The row of a path, or -1.
    int indexOf(const std::string& path) const;

  private:
    struct Row {
        QString path;
        QString name;
        QString folder;
        QString kind;
        QString modified;
        QString size;
        QString icon;
        QString refusal;
        QString spokenName;
        QString spokenFolder;
        bool selected = false;
    };
    std::vector<LargeFile> files_;
    std::vector<Row> rows_;
};

class LargeFilesPage : public corvalen::ModelPage {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(corvalen::LargeFileRows* rows READ rows CONSTANT)

    // --- View state ---
    Q_PROPERTY(QString search READ searchText WRITE setSearch NOTIFY searchChanged)
    // One of the age choices' days (0: any age); other values are ignored.
    Q_PROPERTY(int minAgeDays READ minAgeDays WRITE setMinAgeDays NOTIFY minAgeDaysChanged)
    // A FileKind's raw value, or -1 for all kinds; other values are ignored.
    Q_PROPERTY(int kind READ kindValue WRITE setKindValue NOTIFY kindChanged)
    // The first sort step: "path", "modified" or "size", and whether it runs backwards (largest, newest,
    // last first).
    Q_PROPERTY(QString sortKey READ sortKey NOTIFY sortChanged)
    Q_PROPERTY(bool sortReverse READ sortReverse NOTIFY sortChanged)

    // --- Header ---
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY rowsChanged)
    // {days, label} of each age choice, in order.
    Q_PROPERTY(QVariantList ageChoices READ ageChoices CONSTANT)
    // {kind, text} of each kind present among the visible files, largest total first.
    Q_PROPERTY(QVariantList kinds READ kinds NOTIFY kindsChanged)
    // What the Kind menu's button reads: "All kinds", or the chosen kind's label.
    Q_PROPERTY(QString kindTitle READ kindTitle NOTIFY kindChanged)

    // --- Table ---
    Q_PROPERTY(int rowCount READ rowCount NOTIFY rowsChanged)
    // The row the keyboard moves from (-1 for none).
    Q_PROPERTY(int currentRow READ currentRow NOTIFY currentRowChanged)
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY rowsChanged)
    Q_PROPERTY(QString emptyDetail READ emptyDetail NOTIFY rowsChanged)

    // --- Selection bar ---
    // The bar is there while anything is selected, even when a filter hides all of it.
    Q_PROPERTY(bool barShown READ barShown NOTIFY selectionChanged)
    Q_PROPERTY(QString selectionText READ selectionText NOTIFY selectionChanged)
    // The one picked file's key when exactly one is picked, else "": its path, each byte that is not text
    // escaped (AgentText), so that the actions below name that very file.
    Q_PROPERTY(QString singlePicked READ singlePicked NOTIFY selectionChanged)
    Q_PROPERTY(int pickedCount READ pickedCount NOTIFY selectionChanged)
    // The picked files that may move (the bar's Move to Trash, Delete), and why a picked one stays.
    Q_PROPERTY(int movableCount READ movableCount NOTIFY selectionChanged)
    Q_PROPERTY(QString barRefusal READ barRefusal NOTIFY selectionChanged)

    // --- Context menu (of the row it was last opened on) ---
    // As singlePicked, for the menu's one file.
    Q_PROPERTY(QString menuSingle READ menuSingle NOTIFY menuChanged)
    Q_PROPERTY(bool menuSingleOnDisk READ menuSingleOnDisk NOTIFY menuChanged)
    Q_PROPERTY(QString menuMoveTitle READ menuMoveTitle NOTIFY menuChanged)
    Q_PROPERTY(QString menuRefusal READ menuRefusal NOTIFY menuChanged)

    // --- Confirmation ---
    // Every way to the Trash is closed while a move runs (its canMove), so no confirmed move waits unseen
    // behind it.
    Q_PROPERTY(corvalen::TrashConfirmation* confirmation READ confirmation CONSTANT)
    Q_PROPERTY(QString confirmMessage READ confirmMessage NOTIFY confirmMessageChanged)
    Q_PROPERTY(QString confirmSpokenMessage READ confirmSpokenMessage NOTIFY confirmMessageChanged)

  public:
    explicit LargeFilesPage(QObject* parent = nullptr);
    ~LargeFilesPage() override;

    LargeFileRows* rows() const { return rows_; }

    const LargeFilesFilter& filter() const { return filter_; }
    QString searchText() const { return filter_.search; }
    void setSearch(const QString& search);
    int minAgeDays() const { return filter_.minAgeDays; }
    void setMinAgeDays(int days);
    const std::optional<FileKind>& kind() const { return filter_.kind; }
    void setKind(std::optional<FileKind> kind);
    int kindValue() const { return filter_.kind ? static_cast<int>(*filter_.kind) : -1; }
    void setKindValue(int raw);
    const LargeFileSort& sort() const { return filter_.sort; }
    void setSort(LargeFileSort sort);
    QString sortKey() const;
    bool sortReverse() const;

    QString subtitle() const { return largeFilesSubtitle(figuresOf(rows_->files())); }
    static QVariantList ageChoices();
    QVariantList kinds() const;
    const std::vector<KindTotal>& kindTotals() const { return kinds_; }
    QString kindTitle() const;

    int rowCount() const { return static_cast<int>(rows_->files().size()); }
    int currentRow() const { return currentRow_; }
    QString emptyTitle() const;
    QString emptyDetail() const;

    const std::set<std::string>& selection() const { return selection_; }
    void setSelection(std::set<std::string> selection);
    std::vector<LargeFile> picked() const { return pickedFiles(rows_->files(), selection_); }
    // What the keys act on: the picked files, else the current row's.
    std::vector<LargeFile> keyed() const;
    bool barShown() const { return !selection_.empty(); }
    QString selectionText() const;
    QString singlePicked() const;
    int pickedCount() const { return static_cast<int>(picked().size()); }
    int movableCount() const;
    QString barRefusal() const;

    QString menuSingle() const;
    bool menuSingleOnDisk() const;
    QString menuMoveTitle() const { return menu_.moveTitle; }
    QString menuRefusal() const { return menu_.refusal; }
    const LargeFileMenu& menu() const { return menu_; }

    TrashConfirmation* confirmation() const { return confirmation_; }
    // The files the confirmation asks about while it is up.
    const std::vector<LargeFile>& confirmingFiles() const { return confirming_; }
    QString confirmMessage() const { return largeFilesConfirmMessage(confirming_, home()); }
    QString confirmSpokenMessage() const { return largeFilesConfirmMessage(confirming_, home(), true); }

    // --- Actions ---
    // A click on a header: "path", "modified" or "size" (the Kind column sorts nothing).
    Q_INVOKABLE void sortBy(const QString& key);
    // A header as a screen reader reads it (sortedColumnName).
    Q_INVOKABLE static QString columnName(const QString& title, bool sorted, bool reverse) {
        return sortedColumnName(title, sorted, reverse);
    }
    // A click on a row: alone it selects the row; with Ctrl it adds or takes away the row; with Shift it
    // selects the rows from the last clicked one to this one (with Ctrl too, in addition).
    Q_INVOKABLE void clickRow(int row, int modifiers = 0);
    // The arrow keys: the current row moves by `step`; with `extend` the selection grows from the anchor.
    Q_INVOKABLE void moveCurrent(int step, bool extend = false);
    // The table took the keyboard's focus: without a current row, the first picked one becomes current, else
    // the first row (picking nothing), so that a row with the focus, the one a screen reader reads, is the
    // one Delete, Space and Return act on.
    Q_INVOKABLE void enterTable();
    Q_INVOKABLE void selectAll();
    Q_INVOKABLE void clearSelection();
    // A right click on a row: the menu's target is the selection when the row is selected, else the row.
    Q_INVOKABLE void openMenu(int row);
    // Ask to move the selection's picked files (the bar, the Delete key: with none picked, the current
    // row's), or the menu's; only those that may move are asked about.
    Q_INVOKABLE void askToMoveSelection();
    Q_INVOKABLE void askToMoveMenu();
    void askToMove(std::vector<LargeFile> files);
    // Space: true when it was handled (something is picked, or a row is current).
    Q_INVOKABLE bool togglePreview();
    // By a file's key (singlePicked, menuSingle). The file manager and the preview take text, which cannot
    // name a file whose name is not UTF-8: such a file is left alone there. The clipboard gets such a path
    // escaped, as the command writes it.
    Q_INVOKABLE void preview(const QString& path);
    Q_INVOKABLE void reveal(const QString& path);
    Q_INVOKABLE void showOnMap(const QString& path);
    Q_INVOKABLE void copyPath(const QString& path);
    // A double click on a row: reveals it.
    Q_INVOKABLE void activate(int row);

  signals:
    void searchChanged();
    void minAgeDaysChanged();
    void kindChanged();
    void sortChanged();
    void rowsChanged();
    void kindsChanged();
    void currentRowChanged();
    void selectionChanged();
    void menuChanged();
    void confirmMessageChanged();

  private:
    void attach(AppModel* model) override;
    // The report, the Keep list or the moved paths changed: the visible files again, then the rows (only
    // when the visible files differ, unless forced).
    void takeSource(bool force);
    void rebuild();
    std::string home() const;
    void setCurrentRow(int row);
    std::string pathAt(int row) const;
    void setConfirming(std::vector<LargeFile> files);
    // The confirmed move; false while another move runs (the confirmation stays up until it can go).
    bool moveConfirmed();

    LargeFileRows* rows_;
    TrashConfirmation* confirmation_;

    LargeFilesFilter filter_;
    std::vector<LargeFile> visible_;
    std::vector<KindTotal> kinds_;
    std::set<std::string> selection_;
    int currentRow_ = -1;
    // Where a Shift-click or Shift-arrow selection starts.
    std::optional<std::string> anchor_;
    LargeFileMenu menu_;
    std::vector<LargeFile> confirming_;
};

}  // namespace corvalen
