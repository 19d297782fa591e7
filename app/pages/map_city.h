// The 3D city of the disk map: the focused folder's largest children as boxes on a square ground, their
// footprints from the squarified layout, their heights by the square root of their sizes, labels on the
// largest, the accent on the selected box, the camera's framing and limits, and the card of the selected
// arc. Scene units: the layout's unit square spans -0.5...0.5 on x and z, y up. Pure apart from the list
// model; any thread for the functions (the localised texts use the installed translator).
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QColor>
#include <QPointer>
#include <QString>
#include <QVector3D>

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "map/sunburst_layout.h"
#include "pages/map_navigator.h"

namespace corvalen {

namespace chamfered_box {

struct Vertex {
    QVector3D position;
    QVector3D normal;
};

// The triangles (three vertices each, counter-clockwise seen from outside, flat normals) of a box of
// `size` centred on the origin, its edges cut by `chamfer` (kept within half the smallest side; 0 gives a
// plain box with the cuts collapsed).
std::vector<Vertex> triangles(QVector3D size, float chamfer);

}  // namespace chamfered_box

inline constexpr int32_t kCityBoxLimit = 90;
inline constexpr int32_t kCityLabelRanks = 6;
inline constexpr double kCityLabelMinWidth = 0.12;
inline constexpr int kCityLabelLength = 22;

struct CityBox {
    int32_t index = 0;
    int32_t rank = 0;
    QColor color;  // the box's own colour, the same in both appearances
    double x = 0;  // centre on the ground
    double z = 0;
    double width = 0;   // along x
    double length = 0;  // along z
    double height = 0;
    QString label;  // empty: no label
};

struct CityScene {
    QColor ground;
    QColor labelColor;
    std::vector<CityBox> boxes;  // largest first
};

// The height of a box of `size` when the largest child has `largest` (0 or less counts as 1).
double cityHeight(int64_t size, int64_t largest);
// A footprint side from the laid-out side: a small gap around every box, never thinner than 0.004.
double cityFootprint(double side);
// How far a box's edges are cut: a quarter of its narrower footprint side, at most 0.005.
double cityChamfer(double width, double length);
// The colour of the selected box: the accent, but a lighter, distinct tint of it where the box's own colour
// is too near the accent to tell the selection (the largest box's blue).
QColor citySelectionColor(const QColor& accent, const QColor& own);
// The label of the box of `arc` at `rank` whose footprint is `width` wide: empty when it gets none.
QString cityLabel(const SunburstLayout::Arc& arc, int32_t rank, double width);
// The scene of `focus` (anything that is no arc gives only the ground).
CityScene cityScene(const SunburstLayout& layout, int32_t focus, bool dark);

// What a scene was built for; a change of any of it builds the scene again.
struct CityKey {
    int32_t focus = 0;
    bool dark = false;
    int64_t stamp = 0;
    bool operator==(const CityKey&) const = default;
};

// Which box shows the accent colour. `apply` takes the new selection and whether an arc has a box, and
// returns the arcs whose shown colour changed (the old one given back its own colour, the new one lit).
class CityHighlight {
  public:
    std::vector<int32_t> apply(std::optional<int32_t> selected, const std::function<bool(int32_t)>& hasBox);
    // A new scene: nothing is lit.
    void reset() { current_.reset(); }
    std::optional<int32_t> current() const { return current_; }

  private:
    std::optional<int32_t> current_;
};

// The camera: where it starts, what it orbits, and how far it may go.
struct CityCamera {
    static constexpr double kFieldOfView = 40;  // degrees, on the view's shorter side
    static constexpr double kTargetY = 0.08;
    static constexpr double kMinDistance = 0.6;
    static constexpr double kMaxDistance = 6;
    static constexpr double kMinPitch = -89;  // degrees; looking straight down
    static constexpr double kMaxPitch = -5;   // never below the ground

    // The start: from (1, 1.25, 1.5) towards (0, 0.08, 0), as distance, pitch and yaw (degrees) around the
    // target.
    static double startDistance();
    static double startPitch();
    static double startYaw();
    static double clampDistance(double distance);
    static double clampPitch(double pitch);
    // Whether the field of view applies horizontally: when the view is narrower than tall.
    static bool horizontalField(double width, double height) { return width < height; }

    // Where the camera is around its target (degrees and scene units).
    struct Orbit {
        double pitch = 0;
        double yaw = 0;
        double distance = 0;
        bool operator==(const Orbit&) const = default;
    };
    static constexpr double kKeyYawStep = 10;
    static constexpr double kKeyPitchStep = 5;
    static constexpr double kKeyZoomStep = 0.85;  // the distance after one step nearer
    // The camera after a key (a Qt::Key): the arrows orbit, + and - zoom, Home goes back to the start,
    // always within the limits. None for any other key.
    static std::optional<Orbit> afterKey(int key, Orbit now);
};

// The card of the selected arc in the city.
struct MapSelectionCard {
    QString title;
    QString spokenTitle;  // as a screen reader reads it (spokenArcName)
    QString size;
    QString share;
    bool open = false;    // the arc has children
    bool reveal = false;  // not the node of folded-away small items
};
// None unless `selected` is an arc of the layout; `focus` outside the layout counts as the root.
std::optional<MapSelectionCard> mapSelectionCard(const SunburstLayout& layout, int32_t focus,
                                                 int32_t selected);

// The boxes of the navigator's focus as a list for the 3D view, rebuilt only when the focus, the appearance
// or the layout changes; a change of selection only changes the colour of the boxes it lights and leaves.
// It also carries the card of the selection. GUI thread.
class MapCityModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(corvalen::MapNavigator* navigator READ navigator WRITE setNavigator NOTIFY navigatorChanged)
    Q_PROPERTY(QColor accent READ accent WRITE setAccent NOTIFY accentChanged)
    Q_PROPERTY(QColor groundColor READ groundColor NOTIFY sceneChanged)
    Q_PROPERTY(QColor labelColor READ labelColor NOTIFY sceneChanged)
    Q_PROPERTY(int count READ count NOTIFY sceneChanged)
    Q_PROPERTY(int highlighted READ highlighted NOTIFY highlightChanged)

    Q_PROPERTY(bool cardShown READ cardShown NOTIFY cardChanged)
    Q_PROPERTY(QString cardTitle READ cardTitle NOTIFY cardChanged)
    Q_PROPERTY(QString cardSpokenTitle READ cardSpokenTitle NOTIFY cardChanged)
    Q_PROPERTY(QString cardSize READ cardSize NOTIFY cardChanged)
    Q_PROPERTY(QString cardShare READ cardShare NOTIFY cardChanged)
    Q_PROPERTY(bool cardOpens READ cardOpens NOTIFY cardChanged)
    Q_PROPERTY(bool cardReveals READ cardReveals NOTIFY cardChanged)

    Q_PROPERTY(double startDistance READ startDistance CONSTANT)
    Q_PROPERTY(double startPitch READ startPitch CONSTANT)
    Q_PROPERTY(double startYaw READ startYaw CONSTANT)
    Q_PROPERTY(double targetY READ targetY CONSTANT)
    Q_PROPERTY(double fieldOfView READ fieldOfView CONSTANT)

  public:
    enum Role {
        ArcIndexRole = Qt::UserRole + 1,
        XRole,
        ZRole,
        WidthRole,
        LengthRole,
        HeightRole,
        ColorRole,
        LabelRole,
        ChamferRole,
        GlowRole  // the selected box's own light; black for the others
    };

    explicit MapCityModel(QObject* parent = nullptr);

    MapNavigator* navigator() const { return navigator_; }
    void setNavigator(MapNavigator* navigator);
    QColor accent() const { return accent_; }
    void setAccent(const QColor& accent);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const CityScene& scene() const { return scene_; }
    QColor groundColor() const { return scene_.ground; }
    QColor labelColor() const { return scene_.labelColor; }
    int count() const { return static_cast<int>(scene_.boxes.size()); }
    int highlighted() const { return highlight_.current().value_or(-1); }
    // How many times the scene was built.
    int builds() const { return builds_; }

    bool cardShown() const { return card_.has_value(); }
    QString cardTitle() const { return card_ ? card_->title : QString(); }
    QString cardSpokenTitle() const { return card_ ? card_->spokenTitle : QString(); }
    QString cardSize() const { return card_ ? card_->size : QString(); }
    QString cardShare() const { return card_ ? card_->share : QString(); }
    bool cardOpens() const { return card_ && card_->open; }
    bool cardReveals() const { return card_ && card_->reveal; }

    static double startDistance() { return CityCamera::startDistance(); }
    static double startPitch() { return CityCamera::startPitch(); }
    static double startYaw() { return CityCamera::startYaw(); }
    static double targetY() { return CityCamera::kTargetY; }
    static double fieldOfView() { return CityCamera::kFieldOfView; }

    // The arc of a picked object: its `arcIndex` when it is a box of this scene, else -1 (the ground,
    // nothing).
    Q_INVOKABLE int pickedArc(QObject* hit) const;
    Q_INVOKABLE bool horizontalField(double width, double height) const {
        return CityCamera::horizontalField(width, height);
    }
    Q_INVOKABLE double clampDistance(double distance) const { return CityCamera::clampDistance(distance); }
    Q_INVOKABLE double clampPitch(double pitch) const { return CityCamera::clampPitch(pitch); }
    // The camera after a key as (pitch, yaw, distance), or undefined when the key does not move it.
    Q_INVOKABLE QVariant cameraAfterKey(int key, double pitch, double yaw, double distance) const;

  signals:
    void navigatorChanged();
    void accentChanged();
    void sceneChanged();
    void highlightChanged();
    void cardChanged();

  private:
    // Builds the scene again when its key changed, then lights the selection and refreshes the card.
    void refresh();
    void refreshHighlight();
    void refreshCard();
    void changedColor(int32_t arc);

    QPointer<MapNavigator> navigator_;
    QColor accent_{0x0a, 0x84, 0xff};
    std::optional<CityKey> key_;
    CityScene scene_;
    std::unordered_map<int32_t, int> rows_;  // arc index to row
    CityHighlight highlight_;
    std::optional<MapSelectionCard> card_;
    int builds_ = 0;
};

}  // namespace corvalen
