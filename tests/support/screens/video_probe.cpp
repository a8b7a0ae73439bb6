#include "support/screens/video_probe.h"

#include "support/basics/wait.h"

namespace sv::test {
namespace {

constexpr double visibleChange = 0.3;

} // namespace

QString videoColor(const WindowDriver& driver, const QString& key, QPointF point) {
    const QImage window = driver.screenshot();
    const QQuickItem* item = driver.find(key);
    if (!item)
        return {};
    return colorName(window.pixelColor(
        item->mapToScene({point.x() * item->width(), point.y() * item->height()}).toPoint()));
}

QImage videoPicture(const WindowDriver& driver, const QString& key) {
    const QQuickItem* item = driver.item(key);
    const QRectF middle(item->width() * 0.2, item->height() * 0.2, item->width() * 0.6,
                        item->height() * 0.55);
    return driver.screenshot().copy(item->mapRectToScene(middle).toRect());
}

bool videoMoves(WindowDriver& driver, const QString& key) {
    QImage last = videoPicture(driver, key);
    int changes = 0;
    return waitUntil([&] {
        driver.settle(50);
        if (QImage now = videoPicture(driver, key); pictureDistance(last, now) > visibleChange) {
            last = std::move(now);
            ++changes;
        }
        return changes >= 3;
    });
}

bool videoRests(WindowDriver& driver, const QString& key, int milliseconds) {
    driver.settle();
    // A decoder that was told to stop may still hand over the picture it had under way, which comes late
    // when the machine is slow; a film that goes on playing never holds still for 300 ms.
    QImage last = videoPicture(driver, key);
    const bool stills = waitUntil(
        [&] {
            driver.settle(300);
            QImage now = videoPicture(driver, key);
            const bool same = pictureDistance(last, now) <= visibleChange;
            last = std::move(now);
            return same;
        },
        std::chrono::seconds(10));
    if (!stills)
        return false;
    driver.settle(milliseconds);
    return pictureDistance(last, videoPicture(driver, key)) <= visibleChange;
}

} // namespace sv::test
