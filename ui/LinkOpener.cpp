/*
 * Decides whether text from outside may be opened as a link, and hands it to the desktop if so.
 * Text is parsed strictly and must carry a scheme. An http or https link with a host is allowed at
 * once; any other http or https link, and every scheme on the forbidden list, is refused. Any
 * other scheme is allowed only if the handler query says the desktop can take it. Both the query
 * and the launcher are injected, and the default instance uses xdg-mime and QDesktopServices.
 */
#include "LinkOpener.h"

#include <QDebug>
#include <QDesktopServices>
#include <QProcess>
#include <QRegularExpression>

#include <utility>

namespace egd {

namespace {
// A query that hangs must not freeze the menu for long.
constexpr int schemeQueryTimeoutMs = 3000;
} // namespace

LinkOpener::LinkOpener()
    : LinkOpener(&LinkOpener::desktopHasSchemeHandler,
                 [](const QUrl& url) { return QDesktopServices::openUrl(url); }) {}

LinkOpener::LinkOpener(SchemeHandlerQuery hasSchemeHandler, Launcher launch)
    : m_hasSchemeHandler(std::move(hasSchemeHandler)), m_launch(std::move(launch)) {}

LinkOpener& LinkOpener::shared() {
    // A function-local static, created on first use and shared by every caller.
    static LinkOpener opener;
    return opener;
}

QUrl LinkOpener::parse(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    // Strict parsing rejects malformed text outright. Text such as "example.com" has no scheme and
    // comes back invalid.
    QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty())
        return {};
    return url;
}

bool LinkOpener::isWebLink(const QUrl& url) {
    const QString scheme = url.scheme();
    return (scheme == QLatin1String("https") || scheme == QLatin1String("http")) && !url.host().isEmpty();
}

bool LinkOpener::isForbiddenScheme(const QString& scheme) {
    static const QStringList forbidden = {
        QStringLiteral("file"),       QStringLiteral("data"),        QStringLiteral("javascript"),
        QStringLiteral("vbscript"),   QStringLiteral("about"),       QStringLiteral("blob"),
        QStringLiteral("filesystem"), QStringLiteral("view-source"), QStringLiteral("jar"),
        QStringLiteral("ftp"),        QStringLiteral("ftps"),        QStringLiteral("sftp"),
        QStringLiteral("smb"),        QStringLiteral("nfs"),         QStringLiteral("dav"),
        QStringLiteral("davs"),       QStringLiteral("ssh"),         QStringLiteral("admin"),
        QStringLiteral("trash"),      QStringLiteral("recent"),      QStringLiteral("computer"),
        QStringLiteral("network"),    QStringLiteral("exec"),        QStringLiteral("shell")};
    // Compared in lower case, so "JavaScript" is refused as well.
    return forbidden.contains(scheme.toLower());
}

bool LinkOpener::desktopHasSchemeHandler(const QString& scheme) {
    // The scheme goes into one argument of a program run without a shell; the pattern keeps it to
    // what a URL scheme may be anyway.
    static const QRegularExpression schemePattern(QStringLiteral("^[a-z][a-z0-9+.-]{0,63}$"));
    // A scheme outside the pattern is reported as having no handler, without running anything.
    if (!schemePattern.match(scheme).hasMatch())
        return false;
    QProcess query;
    query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"),
                                             QStringLiteral("x-scheme-handler/") + scheme});
    if (!query.waitForStarted(schemeQueryTimeoutMs))
        return false;
    // A query that hangs is killed and reaped, and counts as having no handler.
    if (!query.waitForFinished(schemeQueryTimeoutMs)) {
        query.kill();
        query.waitForFinished(schemeQueryTimeoutMs);
        return false;
    }
    // A handler counts only if the query exits normally with code 0 and prints a non-empty answer.
    return query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0 &&
           !query.readAllStandardOutput().trimmed().isEmpty();
}

bool LinkOpener::canOpenUrl(const QUrl& url) const {
    if (!url.isValid() || url.scheme().isEmpty())
        return false;
    if (isWebLink(url))
        return true;
    const QString scheme = url.scheme().toLower();
    // A web scheme that failed isWebLink, such as one with no host, goes no further.
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || isForbiddenScheme(scheme))
        return false;
    // With no query set, every non-web scheme is refused.
    return m_hasSchemeHandler && m_hasSchemeHandler(scheme);
}

bool LinkOpener::openUrlIfPossible(const QString& text) {
    const QUrl url = parse(text);
    if (!canOpenUrl(url))
        return false;
    // A missing launcher counts as a failed launch.
    if (!m_launch || !m_launch(url)) {
        qWarning().noquote() << "The desktop could not open" << url.toDisplayString();
        return false;
    }
    return true;
}

void LinkOpener::openUrl(const QString& text) {
    if (!canOpenUrl(parse(text))) {
        // Only the first 200 characters are logged, so very long text stays short in the log.
        qWarning().noquote() << "Link refused:" << text.left(200);
        return;
    }
    // The text is parsed and checked again inside openUrlIfPossible, and its result is ignored.
    openUrlIfPossible(text);
}

} // namespace egd
