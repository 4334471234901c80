#pragma once
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace egd {

class AlertPresenter;
class KeyValueStore;
class LinkOpener;
class VideoManual;

// The row of tutorial videos under a solution: one tile per link and the consent to the video
// service. Until "isYoutubeDsgvoAccepted" is true and the row is unlocked, no tile contacts the
// service: each shows our own cover, and the players load only once the row is unlocked.
//
// The row is locked (overlay over the tiles, closed lock) or unlocked. reload() sets it from the
// stored flag; the overlay button asks for consent and unlocks on Accept (then the video
// manual); the privacy button asks again and locks on Decline, while Accept there only stores
// the flag, which the row shows the next time it is reloaded.
class VideoRowController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList videoUrls READ videoUrls WRITE setVideoUrls NOTIFY videoUrlsChanged)
    // [{link, playable, hostPage, hostPageBase}] in link order; hostPage is empty when not playable.
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY videoUrlsChanged)
    Q_PROPERTY(bool locked READ isLocked NOTIFY lockedChanged)
    // The players may load: the row is unlocked with consent given.
    Q_PROPERTY(bool playersActive READ playersActive NOTIFY lockedChanged)
    // The QML player each tile loads; it takes hostPage and hostPageBase and signals playerReady().
    Q_PROPERTY(QUrl playerSource READ playerSource WRITE setPlayerSource NOTIFY playerSourceChanged)

public:
    static constexpr const char* serviceHostKey = "videoServiceHost";
    static constexpr const char* defaultServiceHost = "www.youtube.com";

    // Over the process-wide store, alerts, link opener and video manual.
    explicit VideoRowController(QObject* parent = nullptr);
    VideoRowController(KeyValueStore& store, AlertPresenter& alerts, LinkOpener& links, VideoManual& manual,
                       QObject* parent = nullptr);

    QStringList videoUrls() const { return m_videoUrls; }
    void setVideoUrls(const QStringList& urls);
    QVariantList tiles() const { return m_tiles; }
    bool isLocked() const { return m_locked; }
    bool playersActive() const;
    QUrl playerSource() const { return m_playerSource; }
    void setPlayerSource(const QUrl& source);

    // Reads the consent flag and the service's host again; the row calls it whenever it is shown.
    Q_INVOKABLE void reload();
    // The overlay button.
    Q_INVOKABLE void requestUnlock();
    // The privacy button.
    Q_INVOKABLE void reviewConsent();
    // The manual button.
    Q_INVOKABLE void showManual();
    // The watch page of tile `index` in the browser, for when no player can be loaded; only
    // playable links of the service, only over http(s), only while unlocked.
    Q_INVOKABLE bool openWatchPage(int index);
    // A link the player asked to open in a new window (the service's logo, say).
    Q_INVOKABLE bool openLink(const QUrl& url);

    void unlockVideos();
    void lockVideos();

signals:
    void videoUrlsChanged();
    void lockedChanged();
    void playerSourceChanged();

private:
    void rebuildTiles();
    void setLocked(bool locked);

    KeyValueStore& m_store;
    AlertPresenter& m_alerts;
    LinkOpener& m_links;
    VideoManual& m_manual;
    QStringList m_videoUrls;
    QString m_serviceOrigin;
    QVariantList m_tiles;
    bool m_locked = true;
    bool m_consent = false;
    QUrl m_playerSource;
};

} // namespace egd
