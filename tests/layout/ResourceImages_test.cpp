/*
 * Checks that the logo bitmap is loaded at the pixel size that a screen of a given device pixel
 * ratio needs. The loaded pixmap carries that ratio, so its size on screen stays the same. The
 * file also checks that the 2× image is a rendering of its own, not the 1× image enlarged.
 */
#include "layout/ResourceImages.h"
#include "resources/ResourceIds.h"

#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QTest>

class ResourceImagesTest : public QObject {
    Q_OBJECT
private slots:
    void logoHasThePixelsOfTheScreen_data();
    void logoHasThePixelsOfTheScreen();
    void logoAtTwiceIsDrawnNotEnlarged();
};

void ResourceImagesTest::logoHasThePixelsOfTheScreen_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<qreal>("pixmapRatio");
    QTest::newRow("1") << 1.0 << QSize(249, 36) << 1.0;
    // 249 × 1.25 = 311.25 becomes 311 pixels, and 36 × 1.25 = 45.
    QTest::newRow("1.25") << 1.25 << QSize(311, 45) << 1.25;
    QTest::newRow("1.5") << 1.5 << QSize(374, 54) << 1.5;
    QTest::newRow("2") << 2.0 << QSize(498, 72) << 2.0;
    QTest::newRow("3") << 3.0 << QSize(747, 108) << 3.0;
    // Above 3 the 3× rendering is used as it is, so the pixmap's ratio is 3, not 4.
    QTest::newRow("beyond the largest rendering") << 4.0 << QSize(747, 108) << 3.0;
    // Below 1 the 1× rendering is used, with ratio 1.
    QTest::newRow("below 1") << 0.5 << QSize(249, 36) << 1.0;
}

// Its size on screen stays 249×36 device-independent pixels at every ratio.
void ResourceImagesTest::logoHasThePixelsOfTheScreen() {
    QFETCH(qreal, ratio);
    const QPixmap logo = LoadBitmapResource(IDB_LOGO, ratio);
    QTEST(logo.size(), "pixels");
    QTEST(logo.devicePixelRatio(), "pixmapRatio");
    // The pixel size divided by the ratio, rounded: 311 / 1.25 = 248.8 gives 249.
    QCOMPARE(logo.deviceIndependentSize().toSize(), QSize(249, 36));
}

void ResourceImagesTest::logoAtTwiceIsDrawnNotEnlarged() {
    const QImage twice = LoadBitmapResource(IDB_LOGO, 2.0).toImage();
    // The 1× image is enlarged to the 2× size by nearest-neighbour scaling and converted to the
    // same format. QImage equality also compares formats, so the check below differs only if the
    // pixels do.
    const QImage enlarged = LoadBitmapResource(IDB_LOGO, 1.0)
                                .toImage()
                                .scaled(twice.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                .convertToFormat(twice.format());
    QVERIFY(!twice.isNull());
    QVERIFY(twice != enlarged);
}

QTEST_MAIN(ResourceImagesTest)
#include "ResourceImages_test.moc"
