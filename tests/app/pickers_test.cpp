// The desktop's choosers as Corvalen sets them up: the photo chooser's default filter takes every image
// type the profile takes, and both choosers open in the home folder unless told otherwise.
#include <QDir>
#include <QFileDialog>
#include <QImageReader>
#include <QtTest/QtTest>

#include "fixtures/temp_dir.h"
#include "platform/folder_picker.h"
#include "platform/photo_picker.h"
#include "support/app_test.h"
#include "support/photo_formats.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace pickers_test {

class PickersTest : public QObject {
    Q_OBJECT

  private slots:
    void thePhotoChooserShowsEveryImageFirst() {
        TempDir tmp;
        makeDirs(tmp / "home/Pictures");
        ScopedEnv home("HOME", (tmp / "home").c_str());
        std::unique_ptr<QFileDialog> dialog(DialogPhotoPicker::makeDialog(nullptr));
        const QStringList filters = dialog->nameFilters();
        QVERIFY(filters.size() > 1);
        const QString all = filters.first();
        QVERIFY2(all.startsWith(QLatin1String("All images (")), qPrintable(all));
        QCOMPARE(dialog->selectedNameFilter(), all);
        // The types people's photos come in, whichever comes first in Qt's list.
        for (const char* pattern : {"*.png", "*.jpg", "*.jpeg", "*.bmp"})
            QVERIFY2(all.contains(QLatin1String(pattern)), pattern);
        if (QImageReader::supportedMimeTypes().contains("image/webp")) QVERIFY(all.contains("*.webp"));
        // Then each type on its own, named as the desktop names it.
        QVERIFY2(filters.contains(QStringLiteral("PNG image (*.png)")), qPrintable(filters.join('\n')));
        QCOMPARE(QDir(dialog->directory()).absolutePath(), QString::fromStdString(tmp / "home"));
        // Only what the profile takes: no vector pictures, which it refuses, in any filter.
        for (const QString& filter : filters)
            for (const char* pattern : {"*.svg", "*.svgz"})
                QVERIFY2(!filter.contains(QLatin1String(pattern) + QLatin1Char(' ')) &&
                             !filter.contains(QLatin1String(pattern) + QLatin1Char(')')),
                         qPrintable(filter));
        QVERIFY(isPhotoFormat("PNG") && isPhotoFormat("jpeg"));
        QVERIFY(!isPhotoFormat("svg") && !isPhotoFormat("SVGZ") && !isPhotoFormat(""));
        // A title, short, not a sentence.
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Choose a Profile Photo"));
    }

    void theFolderChooserStartsAtHomeOrWhereAsked() {
        TempDir tmp;
        makeDirs(tmp / "home/Music");
        ScopedEnv home("HOME", (tmp / "home").c_str());
        FolderPicker::Request request{QStringLiteral("Search Here"), QStringLiteral("Choose"), QString()};
        std::unique_ptr<QFileDialog> fresh(DialogFolderPicker::makeDialog(nullptr, request));
        QCOMPARE(fresh->directory().absolutePath(), QString::fromStdString(tmp / "home"));
        request.start = QString::fromStdString(tmp / "home/Music");
        std::unique_ptr<QFileDialog> chosen(DialogFolderPicker::makeDialog(nullptr, request));
        QCOMPARE(chosen->directory().absolutePath(), request.start);
    }
};

CORVALEN_APP_TEST(PickersTest)
}  // namespace pickers_test

#include "pickers_test.moc"
