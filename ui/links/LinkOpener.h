#pragma once
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace egd {

// Opens links outside the app with the desktop's link opener. Links come from the remote
// catalogue and from settings, so only what is allowed by name is ever opened: web pages (http,
// https with a host) and the app schemes that the built-in catalogue declares for the maker's
// apps, when the desktop has a handler for them. Every other link is refused and logged.
class LinkOpener {
public:
    // Whether the desktop has a handler for links of `scheme`.
    using SchemeHandlerQuery = std::function<bool(const QString& scheme)>;
    // Hands a link that passed the checks to the desktop; false when that failed.
    using Launcher = std::function<bool(const QUrl& url)>;

    // The built-in catalogue's app schemes, SchemeHandlerCache and QDesktopServices; the
    // handler queries for those schemes start at once in the background.
    LinkOpener();
    // `appSchemes`: the app schemes that may be opened (compared in lower case).
    LinkOpener(const QStringList& appSchemes, SchemeHandlerQuery hasSchemeHandler, Launcher launch);

    static LinkOpener& shared();

    // The text as a URL with a scheme, or an invalid URL when it is not one.
    static QUrl parse(const QString& text);
    static bool isWebLink(const QUrl& url);
    // A web link that can lead somewhere: not one under a name reserved for examples and tests
    // (".example", ".invalid", ".test", ".localhost"), which the built-in catalogue holds where
    // its real pages are not known.
    static bool isReachableWebLink(const QString& text);

    const QStringList& appSchemes() const { return m_appSchemes; }

    // Whether this link may be opened and something on the desktop will take it.
    bool canOpenUrl(const QUrl& url) const;
    // Opens the link when it parses and canOpenUrl allows it; reports whether it was opened.
    bool openUrlIfPossible(const QString& text);
    // Fire and forget: the same checks, no answer.
    void openUrl(const QString& text);
    // For links that must be web pages (store, rating and chat pages): only a web link opens,
    // any other is refused and logged.
    bool openWebLinkIfPossible(const QString& text);

private:
    // The allow-list alone, without asking the desktop; a refusal is logged.
    bool isAllowed(const QUrl& url, const QString& text) const;

    QStringList m_appSchemes;
    SchemeHandlerQuery m_hasSchemeHandler;
    Launcher m_launch;
};

} // namespace egd
