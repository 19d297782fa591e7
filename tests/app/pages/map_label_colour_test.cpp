// The blocks' label colour: white where it reads at 4.5:1 on the tile's fill, the dark ink on pale and
// yellow tiles, and never a colour that reads worse than 4.5:1 on a fill where another would not.
#include <QtTest/QtTest>

#include <vector>

#include "map/sun_color.h"
#include "pages/map_blocks.h"
#include "pages/map_values.h"
#include "support/app_test.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace map_label_colour_test {

const QColor kLightWindow(0xEC, 0xEC, 0xEE);
const QColor kDarkWindow(0x1E, 0x1E, 0x20);

// A tile of `colour` as drawn over `backdrop`, at each of the gradient's `opacities`.
std::vector<QColor> tileFills(QColor colour, const QColor& backdrop, std::vector<double> opacities) {
    std::vector<QColor> fills;
    for (double opacity : opacities) {
        colour.setAlphaF(static_cast<float>(opacity));
        fills.push_back(composite(colour, backdrop));
    }
    return fills;
}

double worstContrast(const QColor& label, const std::vector<QColor>& fills) {
    double least = 100;
    for (const QColor& fill : fills) least = std::min(least, contrastRatio(composite(label, fill), fill));
    return least;
}

class MapLabelColourTest : public QObject {
    Q_OBJECT

  private slots:
    void contrastIsWcags() {
        QCOMPARE(contrastRatio(Qt::white, Qt::black), 21.0);
        QCOMPARE(contrastRatio(Qt::black, Qt::white), 21.0);
        QCOMPARE(contrastRatio(QColor(0x77, 0x77, 0x77), QColor(0x77, 0x77, 0x77)), 1.0);
        // #767676 on white is the well-known grey that just passes 4.5:1.
        QVERIFY(contrastRatio(QColor(0x76, 0x76, 0x76), Qt::white) > 4.5);
        QVERIFY(contrastRatio(QColor(0x77, 0x77, 0x77), Qt::white) < 4.5);
        // Half-transparent black over white is mid grey.
        QCOMPARE(composite(QColor(0, 0, 0, 128), Qt::white).red(), 127);
    }

    void chosenByTheFill_data() {
        QTest::addColumn<QColor>("tile");
        QTest::addColumn<QColor>("backdrop");
        QTest::addColumn<double>("opacity");
        QTest::addColumn<bool>("white");
        QTest::newRow("yellow, light") << QColor(0xFF, 0xCC, 0x00) << kLightWindow << 1.0 << false;
        QTest::newRow("yellow, dark") << QColor(0xFF, 0xD6, 0x0A) << kDarkWindow << 0.85 << false;
        QTest::newRow("pale green size") << QColor(0x9C, 0xE0, 0x9A) << kLightWindow << 0.85 << false;
        QTest::newRow("light grey") << QColor(0xD1, 0xD1, 0xD1) << kLightWindow << 0.75 << false;
        QTest::newRow("deep blue") << QColor(0x0A, 0x4F, 0xC0) << kLightWindow << 1.0 << true;
        QTest::newRow("deep blue size") << QColor(0x0A, 0x4F, 0xC0) << kDarkWindow << 0.85 << true;
        QTest::newRow("purple") << QColor(0x6E, 0x2B, 0xB5) << kLightWindow << 0.95 << true;
        QTest::newRow("dark grey") << QColor(0x4D, 0x4D, 0x4D) << kDarkWindow << 0.75 << true;
    }

    void chosenByTheFill() {
        QFETCH(QColor, tile);
        QFETCH(QColor, backdrop);
        QFETCH(double, opacity);
        QFETCH(bool, white);
        // Under a label at the top-left of its tile: the gradient's start and a little way along it.
        const std::vector<QColor> fills = tileFills(tile, backdrop, {kTileOpacityStart, 0.85});
        const QColor label = blockLabelColor(fills, opacity);
        QCOMPARE(label.lightnessF() > 0.5, white);
        QVERIFY2(worstContrast(label, fills) >= kLabelContrast,
                 qPrintable(QString::number(worstContrast(label, fills))));
        // White keeps the opacity of its role where it reads.
        if (white) QCOMPARE(label.alphaF(), static_cast<float>(opacity));
    }

    // Every tile colour the map paints, in both schemes, at every rank and for every role, bare and under
    // the blocks' veil: on one colour the label always reads at 4.5:1; over a stretch of the gradient it
    // takes the colour that reads best when none reaches that.
    void everyPaletteColourReads() {
        const double opacities[] = {1.0, 0.85, 0.95, 0.75};
        for (bool dark : {false, true}) {
            const QColor backdrop = dark ? kDarkWindow : kLightWindow;
            for (DiskNode::Kind kind :
                 {DiskNode::Kind::folder, DiskNode::Kind::file, DiskNode::Kind::smaller}) {
                for (int rank = 0; rank < 10; ++rank) {
                    const QColor tile =
                        qColor(SunColor::color(SunColor::blockRankPosition(rank), kind, 0, dark, false));
                    const std::vector<QColor> ends =
                        tileFills(tile, backdrop, {kTileOpacityStart, kTileOpacityEnd});
                    const std::vector<QColor> veiled{composite(blockVeil(dark), ends[0]),
                                                     composite(blockVeil(dark), ends[1])};
                    for (const auto& span : {ends, veiled}) {
                        for (double opacity : opacities) {
                            const QString what = tile.name() + " rank " + QString::number(rank);
                            for (const QColor& fill : span) {
                                const QColor label = blockLabelColor({fill}, opacity);
                                QVERIFY2(worstContrast(label, {fill}) >= kLabelContrast, qPrintable(what));
                            }
                            const QColor label = blockLabelColor(span, opacity);
                            const double best =
                                std::max(worstContrast(Qt::white, span), worstContrast(Qt::black, span));
                            QVERIFY2(worstContrast(label, span) >= std::min(kLabelContrast, best) - 1e-9,
                                     qPrintable(what));
                        }
                    }
                }
            }
        }
    }
};

CORVALEN_APP_TEST(MapLabelColourTest)
}  // namespace map_label_colour_test

#include "map_label_colour_test.moc"
