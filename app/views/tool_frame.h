// The QML singleton `ToolFrame`: the measures every tool page shares (the page column's spacing, padding
// and widest width, the loading state's least height, how long a command box says "Copied") and the few
// rules of the shared pieces, so that all tool pages sit in the same frame. Pure; GUI thread for QML.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace corvalen {

class ToolFrame : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(int spacing MEMBER spacing_ CONSTANT)
    Q_PROPERTY(int padding MEMBER padding_ CONSTANT)
    Q_PROPERTY(int maxWidth MEMBER maxWidth_ CONSTANT)
    Q_PROPERTY(int loadingMinHeight MEMBER loadingMinHeight_ CONSTANT)

  public:
    static constexpr int kSpacing = 18;
    static constexpr int kPadding = 24;
    // The page column's widest width, its padding included.
    static constexpr int kMaxWidth = 1200;
    static constexpr int kLoadingMinHeight = 240;
    // How long a command box shows "Copied" after each press.
    static constexpr int kCopiedMs = 1400;

    explicit ToolFrame(QObject* parent = nullptr) : QObject(parent) {}

    // The padded column's width in a page `available` wide: all of it up to kMaxWidth.
    static double columnWidth(double available);
    // Where the column starts, so that a narrower column stands in the middle of the page.
    static double columnX(double available);
    // How many columns of at least `minimum` (with `spacing` between them) fit in `width`; at least one.
    static int adaptiveColumns(double width, double minimum, double spacing);
    // The same for `count` cards: no more columns than cards, so that fewer cards than fit fill the row.
    static int adaptiveColumns(double width, double minimum, double spacing, int count);
    // The header's value block shows only with a value; its caption only with a value and a caption.
    static bool showsValue(const QString& value);
    static bool showsCaption(const QString& value, const QString& caption);

    Q_INVOKABLE double columnWidthIn(double available) const { return columnWidth(available); }
    Q_INVOKABLE double columnXIn(double available) const { return columnX(available); }
    Q_INVOKABLE int columnsIn(double width, double minimum, double spacing) const {
        return adaptiveColumns(width, minimum, spacing);
    }
    Q_INVOKABLE int columnsFor(int count, double width, double minimum, double spacing) const {
        return adaptiveColumns(width, minimum, spacing, count);
    }
    Q_INVOKABLE bool valueShown(const QString& value) const { return showsValue(value); }
    Q_INVOKABLE bool captionShown(const QString& value, const QString& caption) const {
        return showsCaption(value, caption);
    }

  private:
    const int spacing_ = kSpacing;
    const int padding_ = kPadding;
    const int maxWidth_ = kMaxWidth;
    const int loadingMinHeight_ = kLoadingMinHeight;
};

}  // namespace corvalen
