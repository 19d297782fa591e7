// The Disk Map page's state and every rule of its navigation: which layout it shows (it asks the scan
// controller for the current report's layout and adopts each new one), the focused arc, the window the rings
// show and its animation, the hovered arc shared by all views of the page, the arc selected in the city,
// the mode, and focus requests from other pages. The header, the hole's texts, the accessibility element and
// the child list are derived from that state here. Every zoom goes through zoom(): it clears the hover and
// the selection, moves the focus at once and lets the drawn window follow in 500 ms (ease in and out).
//
// A new layout clears the hover and the selection (an old index could point at an unrelated folder of the
// new one). A focus request that arrives while the layout of a newer report is still being built waits
// for that layout, which serves it, instead of being served on the old one and lost at the adoption.
//
// GUI thread only; a new page makes a new navigator, so the state starts fresh on each visit.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariantAnimation>
#include <QVariantList>
#include <QVariantMap>

#include <cstdint>
#include <memory>
#include <optional>

#include "map/map_hover.h"
#include "map/map_mode.h"
#include "map/sunburst_layout.h"
#include "pages/map_accessibility.h"
#include "pages/map_children.h"
#include "pages/map_header.h"
#include "pages/map_rings.h"
#include "pages/model_page.h"

namespace corvalen {

class AppModel;

class MapNavigator : public corvalen::ModelPage {
    Q_OBJECT
    QML_ELEMENT

    // The page's colour scheme, for the colours of the views and the list.
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY darkChanged)
    // "rings", "blocks" or "city"; kept in the settings under "map.mode".
    Q_PROPERTY(QString mode READ modeText WRITE setModeText NOTIFY modeChanged)
    // The modes in picker order: {id, title, symbol}.
    Q_PROPERTY(QVariantList modes READ modes CONSTANT)

    // False while there is no layout to show: the page shows that the map is being built.
    Q_PROPERTY(bool hasLayout READ hasLayout NOTIFY layoutChanged)
    Q_PROPERTY(int focus READ focus NOTIFY pictureChanged)
    Q_PROPERTY(bool canGoUp READ canGoUp NOTIFY pictureChanged)
    // -1 for none.
    Q_PROPERTY(int hoverIndex READ hoverIndex NOTIFY hoverChanged)
    Q_PROPERTY(int selected READ selectedIndex NOTIFY selectedChanged)

    // The header.
    Q_PROPERTY(QVariantList chips READ chips NOTIFY pictureChanged)
    Q_PROPERTY(QString title READ title NOTIFY pictureChanged)
    // The title as a screen reader reads it; each chip has its own ({spokenTitle}).
    Q_PROPERTY(QString spokenTitle READ spokenTitle NOTIFY pictureChanged)
    Q_PROPERTY(QString sizeText READ sizeText NOTIFY pictureChanged)
    Q_PROPERTY(QString shareText READ shareText NOTIFY pictureChanged)
    Q_PROPERTY(bool folderActions READ folderActions NOTIFY pictureChanged)

    // The texts in the rings' hole.
    Q_PROPERTY(QString centerTitle READ centerTitle NOTIFY centerChanged)
    Q_PROPERTY(QString centerSize READ centerSize NOTIFY centerChanged)
    Q_PROPERTY(QString centerNote READ centerNote NOTIFY centerChanged)

    // The drawing as one accessible element: its name, hint and a button per large child
    // ({index, label, hint, enabled}).
    Q_PROPERTY(QString accessibleLabel READ accessibleLabel NOTIFY pictureChanged)
    Q_PROPERTY(QString accessibleHint READ accessibleHint NOTIFY pictureChanged)
    Q_PROPERTY(QVariantList accessibleChildren READ accessibleChildren NOTIFY pictureChanged)

    Q_PROPERTY(corvalen::MapChildModel* childList READ childList CONSTANT)

  public:
    static constexpr int kZoomMilliseconds = 500;

    explicit MapNavigator(QObject* parent = nullptr);
    ~MapNavigator() override;

    bool dark() const { return dark_; }
    void setDark(bool dark);
    MapMode mode() const { return mode_; }
    void setMode(MapMode mode);
    QString modeText() const;
    void setModeText(const QString& raw);
    QVariantList modes() const;

    // The layout shown; null while there is none.
    const std::shared_ptr<const SunburstLayout>& layout() const { return layout_; }
    bool hasLayout() const { return layout_ != nullptr; }
    int32_t focus() const { return focus_; }
    bool canGoUp() const { return layout_ && focus_ != 0; }
    std::optional<int32_t> hover() const { return hover_.index(); }
    int hoverIndex() const { return hover_.index().value_or(-1); }
    std::optional<int32_t> selected() const { return selected_; }
    int selectedIndex() const { return selected_.value_or(-1); }
    // The report date of the layout adopted last.
    const std::optional<double>& shownLayoutDate() const { return shownDate_; }

    // Where the zoom is going (the focused arc's window), and what is drawn now (the same once the
    // animation ended).
    const RingWindow& window() const { return window_; }
    const RingWindow& shownWindow() const { return shown_; }
    bool isAnimating() const { return animation_.state() == QAbstractAnimation::Running; }

    // The name of the root: the report's volume, or the default while there is no report.
    QString volumeName() const;

    const MapHeader& header() const { return header_; }
    QVariantList chips() const;
    QString title() const { return header_.title; }
    QString spokenTitle() const { return header_.spokenTitle; }
    QString sizeText() const { return header_.size; }
    QString shareText() const { return header_.share; }
    bool folderActions() const { return header_.folderActions; }
    QString centerTitle() const { return center_.title; }
    QString centerSize() const { return center_.size; }
    QString centerNote() const { return center_.note; }
    const MapAccessibility& accessibility() const { return access_; }
    QString accessibleLabel() const { return access_.label; }
    QString accessibleHint() const { return access_.hint; }
    QVariantList accessibleChildren() const;
    MapChildModel* childList() const { return children_; }

    // --- Navigation (each does nothing without a layout or for an index that is no arc) ---

    // Clears the hover and the selection, focuses `index` and moves the window there, animated or at once.
    Q_INVOKABLE void zoom(int index, bool animated);
    // Zooms to the focused arc's parent, animated; at the root, to the root again.
    Q_INVOKABLE void goUp();
    // Zooms into `index` when it has children; nothing for a leaf.
    Q_INVOKABLE void open(int index);
    // Whether `index` has children.
    Q_INVOKABLE bool opens(int index) const;

    // The hovered arc (-1 or any index that is no arc: none); observers hear only of real changes.
    Q_INVOKABLE void setHoverIndex(int index);
    // A list row's pointer: entering hovers its arc; leaving clears the hover only while it is still that
    // row's, so a move straight onto another row never clears the new one.
    Q_INVOKABLE void enterRow(int index);
    Q_INVOKABLE void leaveRow(int index);
    // The arc selected in the city (-1 for none).
    Q_INVOKABLE void select(int index);

    // The rings' pointer, in a drawing area `width` x `height`: hovering an arc hovers it, the hole and
    // nothing clear the hover; a click in the hole goes up, on an arc opens it.
    Q_INVOKABLE void hoverRings(double x, double y, double width, double height);
    Q_INVOKABLE void clickRings(double x, double y, double width, double height);
    // The rings' hit test against the target window: -1 for the hole, nothing for nothing.
    std::optional<int32_t> hitRings(QPointF point, double width, double height) const;

    // The arc's path as shown, and what the header and the list do with it: by the path's bytes, which the
    // shown text may not name (AppModel::revealPath).
    Q_INVOKABLE QString path(int index) const;
    Q_INVOKABLE void reveal(int index) const;
    Q_INVOKABLE void copyPath(int index) const;
    Q_INVOKABLE void quickLook(int index) const;
    Q_INVOKABLE bool compactHeader(double width) const { return MapHeader::compact(width); }
    // The hole's font sizes and label width for the shorter side of the rings' area: {title, size, note,
    // width}.
    Q_INVOKABLE QVariantMap centerFonts(double side) const;

  signals:
    void darkChanged();
    void modeChanged();
    void layoutChanged();
    // The focus or the layout changed: the header, the list and the accessible element follow.
    void pictureChanged();
    void hoverChanged();
    void selectedChanged();
    void centerChanged();
    // The drawn window moved (every frame of a zoom).
    void shownWindowChanged();

  private:
    void attach(AppModel* model) override;
    // Follows the scan controller: asks for the current report's layout, adopts a new one, serves a
    // request that was waiting for it.
    void sync();
    void adopt(const std::shared_ptr<const SunburstLayout>& layout);
    void requestChanged();
    // Whether the layout shown is older than the report: the newer one is on its way.
    bool newerLayoutPending() const;
    void serveRequest(bool animated);
    void setSelected(std::optional<int32_t> index);
    void setShown(const RingWindow& window);
    // Derives the header, the accessible element, the hole's texts and the list again.
    void refreshPicture();
    void refreshCenter();
    void refreshChildren();
    bool valid(int index) const { return layout_ && index >= 0 && index < layout_->count(); }
    const SunburstLayout::Arc& arc(int32_t index) const {
        return layout_->arcs()[static_cast<size_t>(index)];
    }

    bool dark_ = false;
    MapMode mode_ = MapMode::rings;
    std::shared_ptr<const SunburstLayout> layout_;
    std::optional<double> shownDate_;
    int32_t focus_ = 0;
    MapHover hover_;
    std::optional<int32_t> selected_;
    RingWindow window_;
    RingWindow shown_;
    RingWindow from_;
    QVariantAnimation animation_;
    MapHeader header_;
    MapAccessibility access_;
    RingCenterLabel center_;
    MapChildModel* children_;
};

}  // namespace corvalen
