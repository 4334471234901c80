#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QStandardPaths>

namespace egd {

namespace {
Q_LOGGING_CATEGORY(instanceLog, "egd.instance")

constexpr int connectTimeoutMs = 1000;
const QByteArray activateMessage = QByteArrayLiteral("activate\n");
} // namespace

SingleInstance::SingleInstance(const QString& key, const QString& runtimeDir, QObject* parent)
    : QObject(parent), m_key(key) {
    QString dir = runtimeDir;
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    m_lockPath = QDir(dir).filePath(key + QStringLiteral(".lock"));
}

SingleInstance::~SingleInstance() {
    if (m_server)
        m_server->close();
}

QString SingleInstance::keyFor(const QString& settingsPath) {
    const QByteArray digest =
        QCryptographicHash::hash(QDir::cleanPath(settingsPath).toUtf8(), QCryptographicHash::Sha256);
    return QStringLiteral("egd-app-") + QString::fromLatin1(digest.toHex().left(16));
}

bool SingleInstance::claim() {
    m_lock = std::make_unique<QLockFile>(m_lockPath);
    // Never stale by age: a running window may hold the lock for days. A lock whose owner died
    // is taken over, since QLockFile checks the owner's process.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0)) {
        listen();
        return true;
    }
    if (m_lock->error() == QLockFile::LockFailedError) {
        notifyRunning();
        return false;
    }
    // The runtime folder cannot hold a lock: better two windows than none.
    qCWarning(instanceLog, "cannot create %s; running without the single-window check",
              qPrintable(m_lockPath));
    return true;
}

bool SingleInstance::notifyRunning() const {
    QLocalSocket socket;
    socket.connectToServer(m_key);
    if (!socket.waitForConnected(connectTimeoutMs))
        return false;
    socket.write(activateMessage);
    const bool sent = socket.waitForBytesWritten(connectTimeoutMs);
    socket.disconnectFromServer();
    return sent;
}

void SingleInstance::listen() {
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // We hold the lock, so a socket left by a crashed window is ours to replace.
    QLocalServer::removeServer(m_key);
    if (!m_server->listen(m_key)) {
        qCWarning(instanceLog, "cannot listen on %s: %s", qPrintable(m_key),
                  qPrintable(m_server->errorString()));
        return;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (!socket->canReadLine())
                    return;
                if (socket->readLine() == activateMessage) {
                    qCInfo(instanceLog, "a second launch asked for the window");
                    emit activationRequested();
                }
                socket->disconnectFromServer();
            });
        }
    });
}

} // namespace egd
