// The Cleanup page's state and everything it shows, for its QML to lay out: the sort (kept across
// launches), the search, the Kept view, the collapsed groups and opened rows, the summary's figures and
// legend, the chips, the list, the action bar and the confirmation. It acts only through the app model: the
// selection, the filters and the Keep list live there and outlive the page.
//
// Made afresh on each visit of the page (the view state starts anew). GUI thread only.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

#include "pages/cleanup_chips.h"
#include "pages/cleanup_list.h"
#include "pages/cleanup_rows.h"
#include "pages/model_page.h"
#include "views/trash_confirmation.h"

namespace corvalen {

class AppModel;

class CleanupPage : public corvalen::ModelPage {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(corvalen::CleanupRows* rows READ rows CONSTANT)
    Q_PROPERTY(corvalen::CleanupChips* chips READ chips CONSTANT)

    // --- View state ---
    // The sort's raw value ("Size", "Name", "Least recently used"); an unknown text is ignored.
    Q_PROPERTY(QString sort READ sortText WRITE setSortText NOTIFY sortChanged)
    Q_PROPERTY(QStringList sortOptions READ sortOptions CONSTANT)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged)
    Q_PROPERTY(bool showKept READ showKept WRITE setShowKept NOTIFY showKeptChanged)
    Q_PROPERTY(double summaryWidth READ summaryWidth WRITE setSummaryWidth NOTIFY summaryWidthChanged)

    // --- Toolbar ---
    Q_PROPERTY(QString keptTitle READ keptTitle NOTIFY summaryChanged)

    // --- Summary ---
    Q_PROPERTY(QString figureText READ figureText NOTIFY summaryChanged)
    // The figure with the words over it, as a screen reader reads the two ("You can free up to 1.54 GB").
    Q_PROPERTY(QString figureSpoken READ figureSpoken NOTIFY summaryChanged)
    Q_PROPERTY(bool legendShown READ legendShown NOTIFY summaryWidthChanged)
    // Styled text: the size in bold.
    Q_PROPERTY(QString legendSafeText READ legendSafeText NOTIFY summaryChanged)
    Q_PROPERTY(QString legendReviewText READ legendReviewText NOTIFY summaryChanged)
    Q_PROPERTY(bool cleanAllSafeShown READ cleanAllSafeShown NOTIFY summaryChanged)
    Q_PROPERTY(QString cleanAllSafeTitle READ cleanAllSafeTitle NOTIFY summaryChanged)

    // --- Action bar and confirmation ---
    Q_PROPERTY(bool barShown READ barShown NOTIFY barChanged)
    Q_PROPERTY(QString countLine READ countLine NOTIFY barChanged)
    Q_PROPERTY(QString safetyLine READ safetyLine NOTIFY barChanged)
    // The safety line warns (review items are selected).
    Q_PROPERTY(bool safetyWarns READ safetyWarns NOTIFY barChanged)
    Q_PROPERTY(bool copyShown READ copyShown NOTIFY barChanged)
    Q_PROPERTY(QString copyTitle READ copyTitle NOTIFY barChanged)
    Q_PROPERTY(bool moveShown READ moveShown NOTIFY barChanged)
    Q_PROPERTY(QString moveTitle READ moveTitle NOTIFY barChanged)
    // Every way to the Trash is closed while a move runs (its canMove), so no confirmed move waits unseen
    // behind it.
    Q_PROPERTY(corvalen::TrashConfirmation* confirmation READ confirmation CONSTANT)

  public:
    explicit CleanupPage(QObject* parent = nullptr);
    ~CleanupPage() override;

    CleanupRows* rows() const { return rows_; }
    CleanupChips* chips() const { return chips_; }

    CleanupSort sort() const { return filter_.sort; }
    void setSort(CleanupSort sort);
    QString sortText() const;
    void setSortText(const QString& raw);
    static QStringList sortOptions();
    const QString& search() const { return filter_.search; }
    void setSearch(const QString& search);
    bool showKept() const { return showKept_; }
    void setShowKept(bool shown);
    double summaryWidth() const { return summaryWidth_; }
    void setSummaryWidth(double width);

    QString keptTitle() const;
    QString figureText() const;
    QString figureSpoken() const;
    bool legendShown() const;
    QString legendSafeText() const;
    QString legendReviewText() const;
    bool cleanAllSafeShown() const;
    QString cleanAllSafeTitle() const;

    bool barShown() const;
    QString countLine() const { return selectionCountLine(figures_); }
    QString safetyLine() const { return selectionSafetyLine(figures_); }
    bool safetyWarns() const { return figures_.reviewCount > 0; }
    bool copyShown() const { return !figures_.commands.empty(); }
    QString copyTitle() const { return copyCommandsTitle(figures_); }
    // The commands as Copy puts them on the clipboard.
    QString copiedCommands() const { return commandsText(figures_); }
    bool moveShown() const { return figures_.trashableCount > 0; }
    QString moveTitle() const { return moveToTrashTitle(figures_); }
    TrashConfirmation* confirmation() const { return confirmation_; }
    const SelectionFigures& figures() const { return figures_; }

    // The list as shown (for tests and the benchmark): the visible items and their groups.
    std::vector<const CleanupItem*> visible() const;
    std::vector<CleanupGroup> groups() const;
    const std::vector<ChipTotal>& chipTotals() const { return chips_->totals(); }

    // --- Actions ---
    Q_INVOKABLE void toggle(const QString& path);
    Q_INVOKABLE void toggleCollapsed(const QString& category);
    Q_INVOKABLE void toggleExpanded(const QString& path);
    // A chip's key: a category's raw value, "" for All.
    Q_INVOKABLE void chooseChip(const QString& key);
    // The safety control: "safe", "review", or "" for All.
    Q_INVOKABLE void chooseSafety(const QString& raw);
    // Select all / Deselect of a group.
    Q_INVOKABLE void selectAll(const QString& category);
    // Selects every Safe suggestion that can move and asks to move them.
    Q_INVOKABLE void cleanAllSafe();
    // The bar's Move to Trash: asks first.
    Q_INVOKABLE void askToMove();
    Q_INVOKABLE void clearSelection();
    Q_INVOKABLE void copyCommands();
    Q_INVOKABLE void copyText(const QString& text);
    // A row menu's entry ("quickLook", "reveal", "copyCommand", "showOnMap", "keep") for the item at `path`.
    Q_INVOKABLE void perform(const QString& action, const QString& path);

  signals:
    void sortChanged();
    void searchChanged();
    void showKeptChanged();
    void summaryWidthChanged();
    void summaryChanged();
    void barChanged();

  private:
    void attach(AppModel* model) override;
    // The digest changed: new source lists, then everything that reads them.
    void takeDigest();
    // The list again from the source lists and the view state.
    void rebuild();
    void updateContext();
    void updateBar();
    const CleanupSource& source() const;
    // The listed item (suggested or kept) a row's key names (keyShownAs), or null.
    const CleanupItem* find(const QString& key) const;

    CleanupRows* rows_;
    CleanupChips* chips_;
    TrashConfirmation* confirmation_;

    CleanupFilter filter_;
    bool showKept_ = false;
    double summaryWidth_ = 1000;

    std::shared_ptr<const CleanupSource> suggestions_;
    std::shared_ptr<const CleanupSource> kept_;
    SelectionFigures figures_;
};

}  // namespace corvalen
