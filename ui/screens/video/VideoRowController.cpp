/*
 * Keeps a video row's state: tiles derived from the link list and the service origin, plus the
 * locked flag and the stored consent. reload() reads the host and the consent from the store;
 * rebuildTiles() runs whenever the links or the origin change. The consent alerts call back into
 * unlockVideos or lockVideos through QPointer guards. lockedChanged covers both isLocked and
 * playersActive, which combines the two flags.
 */
#include "VideoRowController.h"

#include "AlertPresenter.h"
#include "LinkOpener.h"
#include "UiModule.h"
#include "VideoConsentAlert.h"
#include "VideoHostPage.h"
#include "VideoManual.h"

#include <QDebug>
#include <QPointer>
#include <QVariantMap>

#include "KeyValueStore.h"
#include "video/VideoLink.h"

namespace egd {

VideoRowController::VideoRowController(QObject* parent)
    : VideoRowController(KeyValueStore::shared(), AlertPresenter::shared(), LinkOpener::shared(),
                         VideoManual::shared(), parent) {}

VideoRowController::VideoRowController(KeyValueStore& store, AlertPresenter& alerts, LinkOpener& links,
                                       VideoManual& manual, QObject* parent)
    : QObject(parent), m_store(store), m_alerts(alerts), m_links(links), m_manual(manual),
      m_playerSource(uiQmlUrl(QStringLiteral("VideoWebPlayer.qml"))) {
    // Origin and lock state come from the store at once; there are no tiles until links are set.
    reload();
}

void VideoRowController::setVideoUrls(const QStringList& urls) {
    // Equal lists skip both the rebuild and videoUrlsChanged.
    if (urls == m_videoUrls)
        return;
    m_videoUrls = urls;
    rebuildTiles();
}

bool VideoRowController::playersActive() const {
    return !m_locked && m_consent;
}

void VideoRowController::setPlayerSource(const QUrl& source) {
    if (source == m_playerSource)
        return;
    m_playerSource = source;
    emit playerSourceChanged();
}

void VideoRowController::reload() {
    const QString host =
        m_store.stringValue(QString::fromLatin1(serviceHostKey), QString::fromLatin1(defaultServiceHost));
    // An invalid host leaves the origin empty and logs at most 200 characters of it.
    const std::optional<std::string> origin = videoServiceOrigin(host.trimmed().toStdString());
    const QString serviceOrigin = origin ? QString::fromStdString(*origin) : QString();
    if (!origin)
        qWarning().noquote() << "videoServiceHost is not a host name:" << host.left(200);
    // Rebuilt only on a change, so the reload on every show doesn't recreate the host pages.
    if (serviceOrigin != m_serviceOrigin) {
        m_serviceOrigin = serviceOrigin;
        rebuildTiles();
    }
    m_consent = m_store.boolValue(QString::fromLatin1(youtubeConsentKey), false);
    // A stored false locks an unlocked row, and a stored true unlocks it.
    setLocked(!m_consent);
}

void VideoRowController::rebuildTiles() {
    const std::string origin = m_serviceOrigin.toStdString();
    const QUrl base = VideoHostPage::baseUrl(m_serviceOrigin);
    const std::string baseOrigin = base.adjusted(QUrl::RemovePath).toString().toStdString();
    m_tiles.clear();
    for (const QString& link : m_videoUrls) {
        const std::optional<VideoLink> video = readVideoLink(link.toStdString(), origin);
        QString hostPage;
        if (video) {
            const QString embed = QString::fromStdString(videoEmbedUrl(origin, *video, baseOrigin));
            hostPage = VideoHostPage::html(embed, m_serviceOrigin);
        }
        // Every link gets a tile, even an unplayable one, so tile indices match m_videoUrls.
        m_tiles.append(QVariantMap{{QStringLiteral("link"), link},
                                   {QStringLiteral("playable"), video.has_value()},
                                   {QStringLiteral("hostPage"), hostPage},
                                   {QStringLiteral("hostPageBase"), base}});
    }
    emit videoUrlsChanged();
}

void VideoRowController::setLocked(bool locked) {
    // Taken before m_locked changes. Callers may have updated m_consent already, so the signal
    // also fires when only playersActive changed.
    const bool wasActive = playersActive();
    const bool changed = locked != m_locked;
    m_locked = locked;
    if (changed || wasActive != playersActive())
        emit lockedChanged();
}

void VideoRowController::requestUnlock() {
    // The alert runs later, so the callback must not touch a destroyed row.
    QPointer<VideoRowController> row(this);
    showYoutubeDsgvoAlert(
        this,
        [row] {
            if (row)
                row->unlockVideos();
        },
        {}, m_store, m_alerts);
}

void VideoRowController::reviewConsent() {
    QPointer<VideoRowController> row(this);
    showYoutubeDsgvoAlert(
        this, {},
        [row] {
            if (row)
                row->lockVideos();
        },
        m_store, m_alerts);
}

void VideoRowController::showManual() {
    m_manual.show();
}

void VideoRowController::unlockVideos() {
    // Read again rather than assumed true; Accept has just stored it.
    m_consent = m_store.boolValue(QString::fromLatin1(youtubeConsentKey), false);
    setLocked(false);
    m_manual.show();
}

void VideoRowController::lockVideos() {
    m_consent = m_store.boolValue(QString::fromLatin1(youtubeConsentKey), false);
    setLocked(true);
}

bool VideoRowController::openWatchPage(int index) {
    // Bounds are checked against m_tiles, which has one entry per link.
    if (index < 0 || index >= m_tiles.size() || !playersActive())
        return false;
    const QVariantMap tile = m_tiles.at(index).toMap();
    if (!tile.value(QStringLiteral("playable")).toBool())
        return false;
    return openLink(QUrl(tile.value(QStringLiteral("link")).toString()));
}

bool VideoRowController::openLink(const QUrl& url) {
    // Checked again here, so openWatchPage also gets the web-link check before the link opener is
    // reached.
    if (!playersActive() || !LinkOpener::isWebLink(url))
        return false;
    return m_links.openWebLinkIfPossible(url.toString());
}

} // namespace egd
