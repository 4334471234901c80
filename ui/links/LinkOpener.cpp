/*
 * Decides which link texts may be opened and hands them to the desktop. Web links with a host are
 * allowed; other schemes only when listed among the app schemes and a handler exists for them.
 * openUrlIfPossible parses, applies the allow rule, queries the handler, then launches. The
 * default constructor wires the query and launcher to SchemeHandlerCache and QDesktopServices.
 */
#include "LinkOpener.h"

#include "RemoteConfigManager.h"
#include "SchemeHandlerCache.h"

#include <QDebug>
#include <QDesktopServices>

#include <utility>

namespace egd {

LinkOpener::LinkOpener()
    : LinkOpener(
          RemoteConfigManager::builtInAppSchemes(),
          [](const QString& scheme) { return SchemeHandlerCache::shared().hasHandler(scheme); },
          [](const QUrl& url) { return QDesktopServices::openUrl(url); }) {
    // m_appSchemes is already filtered by the delegated constructor, so only accepted schemes are
    // prefetched.
    for (const QString& scheme : std::as_const(m_appSchemes))
        SchemeHandlerCache::shared().prefetch(scheme);
}

LinkOpener::LinkOpener(const QStringList& appSchemes, SchemeHandlerQuery hasSchemeHandler, Launcher launch)
    : m_hasSchemeHandler(std::move(hasSchemeHandler)), m_launch(std::move(launch)) {
    for (const QString& scheme : appSchemes) {
        // Schemes are stored lowercase and without duplicates: {"Foo", "foo", "HTTPS", ""} keeps
        // only "foo".
        const QString lower = scheme.toLower();
        // Web schemes are web links, with their own rule.
        if (!lower.isEmpty() && lower != QLatin1String("http") && lower != QLatin1String("https") &&
            !m_appSchemes.contains(lower))
            m_appSchemes.append(lower);
    }
}

LinkOpener& LinkOpener::shared() {
    static LinkOpener opener;
    return opener;
}

QUrl LinkOpener::parse(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty())
        return {};
    return url;
}

bool LinkOpener::isWebLink(const QUrl& url) {
    const QString scheme = url.scheme();
    // A host is required, so "https:foo" is not a web link.
    return (scheme == QLatin1String("https") || scheme == QLatin1String("http")) && !url.host().isEmpty();
}

bool LinkOpener::isReachableWebLink(const QString& text) {
    const QUrl url = parse(text);
    if (!isWebLink(url))
        return false;
    static const QStringList reserved{QStringLiteral("example"), QStringLiteral("invalid"),
                                      QStringLiteral("test"), QStringLiteral("localhost")};
    const QString host = url.host().toLower();
    // Only the last label counts: "api.test" and "localhost" are refused, while "test.org" is
    // accepted.
    return !reserved.contains(host.section(QLatin1Char('.'), -1));
}

bool LinkOpener::isAllowed(const QUrl& url, const QString& text) const {
    if (!url.isValid() || url.scheme().isEmpty())
        return false;
    // The scheme is lowercased to match m_appSchemes, which holds lowercase names.
    if (isWebLink(url) || m_appSchemes.contains(url.scheme().toLower()))
        return true;
    qWarning().noquote() << "Link refused (not a web link nor an app of the built-in catalogue):"
                         << text.trimmed().left(200);
    return false;
}

bool LinkOpener::canOpenUrl(const QUrl& url) const {
    if (!isAllowed(url, url.toString()))
        return false;
    if (isWebLink(url))
        return true;
    // Without a handler query, no app scheme can be opened.
    return m_hasSchemeHandler && m_hasSchemeHandler(url.scheme().toLower());
}

bool LinkOpener::openUrlIfPossible(const QString& text) {
    const QUrl url = parse(text);
    if (!canOpenUrl(url))
        return false;
    // A missing launcher and a launch the desktop refuses both count as failure.
    if (!m_launch || !m_launch(url)) {
        qWarning().noquote() << "The desktop could not open" << url.toDisplayString();
        return false;
    }
    return true;
}

void LinkOpener::openUrl(const QString& text) {
    openUrlIfPossible(text);
}

bool LinkOpener::openWebLinkIfPossible(const QString& text) {
    const QUrl url = parse(text);
    // An invalid parse falls through to openUrlIfPossible, which refuses it without this warning;
    // only valid non-web URLs are logged here.
    if (url.isValid() && !isWebLink(url)) {
        qWarning().noquote() << "Link refused (a web page was expected):" << text.trimmed().left(200);
        return false;
    }
    return openUrlIfPossible(text);
}

} // namespace egd
