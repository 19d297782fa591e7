// The System Data page: what the system's share of the disk holds, part by part. One proportional bar of
// the parts with a known size above zero, then a card per part with its size, what it is, an optional note
// and what the user can do about it: copy a command, open the matching Cleanup group, follow a hint, open
// the Disk Map on the Library folder, or nothing because the system frees it by itself. Parts that are no
// used space (the blocks the file system holds back) get cards of their own below, outside the bar and the
// header's figure. Read-only.
//
// The parts are the tools store's, computed from the saved report when the page is made and again for
// each new report date (a refresh keeps the previous parts on screen until the new ones arrive); without
// a report nothing loads. GUI thread only.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "pages/model_page.h"
#include "pages/overview_rows.h"
#include "support/named_colors.h"
#include "tools/system_data_part.h"

namespace corvalen {

class AppModel;

namespace SystemDataRules {

// The colours of sized parts, used by position.
inline constexpr std::array<NamedColor, 11> kPalette = {
    NamedColor::blue,  NamedColor::purple, NamedColor::pink,   NamedColor::orange,
    NamedColor::teal,  NamedColor::indigo, NamedColor::mint,   NamedColor::cyan,
    NamedColor::brown, NamedColor::green,  NamedColor::yellow,
};

// A part of the used space with a known size of at least 1 byte: it has a segment in the bar and a colour
// of the palette.
bool isSized(const SystemDataPart& part);
// Each part's colour, in the parts' order: the palette's colour at the part's position among the sized
// parts (repeating from the twelfth), grey for every other part. Bar and cards use the same colours.
std::vector<NamedColor> colors(const std::vector<SystemDataPart>& parts);
// The header's figure: every known size of the used space (parts apart left out), added with saturation.
int64_t knownTotal(const std::vector<SystemDataPart>& parts);
// The bar's whole: the sized parts' sizes, added with saturation.
int64_t barTotal(const std::vector<SystemDataPart>& parts);

// What a part's card offers at its bottom.
enum class ActionKind {
    command,    // a command box
    cleanup,    // "Review in Cleanup", the category's group
    map,        // the hint as a button that opens the Disk Map on the Library folder
    hint,       // the hint as a grey line
    automatic,  // "macOS frees this by itself"
    none,
};
ActionKind actionKind(const SystemDataPart& part);

}  // namespace SystemDataRules

class SystemDataPage : public corvalen::ModelPage {
    Q_OBJECT
    QML_ELEMENT

    // The scheme the colours are for (the view binds it to the theme's).
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY darkChanged)
    Q_PROPERTY(bool hasParts READ hasParts NOTIFY partsChanged)
    Q_PROPERTY(QString headerValue READ headerValue NOTIFY partsChanged)
    Q_PROPERTY(QString headerCaption READ headerCaption NOTIFY partsChanged)
    // [{id, label, size, color}] of the sized parts, and their whole.
    Q_PROPERTY(QVariantList segments READ segments NOTIFY segmentsChanged)
    Q_PROPERTY(double barTotal READ barTotal NOTIFY partsChanged)
    // Rows: partId, title, detail, symbol, sizeText, note, tint, action ("command", "cleanup", "map",
    // "hint", "automatic", ""), actionText, actionSymbol.
    Q_PROPERTY(corvalen::OverviewRows* parts READ parts CONSTANT)
    // The same rows for the parts apart from the used space, grey.
    Q_PROPERTY(corvalen::OverviewRows* apartParts READ apartParts CONSTANT)

  public:
    explicit SystemDataPage(QObject* parent = nullptr);

    bool dark() const { return dark_; }
    void setDark(bool dark);
    OverviewRows* parts() const;
    OverviewRows* apartParts() const { return apartRows_; }

    bool hasParts() const;
    QString headerValue() const;
    QString headerCaption() const;
    QVariantList segments() const;
    double barTotal() const;

    // Looks again; the current parts stay on screen meanwhile.
    Q_INVOKABLE void refresh();
    // The action of the card in `row`: the Cleanup page filtered to its category (all safeties), or the
    // Disk Map on the home folder's Library. Other kinds do nothing here.
    Q_INVOKABLE void runAction(int row);

  signals:
    void darkChanged();
    void partsChanged();
    void segmentsChanged();

  private:
    void attach(AppModel* model) override;
    const std::optional<std::vector<SystemDataPart>>& current() const;
    void rebuild();

    OverviewRows* rows_;
    OverviewRows* apartRows_;
    // The parts the rows show, in their order: those of the used space, and those apart.
    std::vector<SystemDataPart> shown_;
    std::vector<SystemDataPart> apart_;
    bool dark_ = false;
};

}  // namespace corvalen
