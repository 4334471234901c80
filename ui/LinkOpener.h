#pragma once
#include <QString>
#include <QUrl>

#include <functional>

namespace egd {

// Opens links outside the app with the desktop's link opener. Links come from the remote
// catalogue and from settings, so only web pages (http, https with a host) and app schemes
// that the desktop has a handler for are ever opened; local and script schemes never are.
class LinkOpener {
public:
    // Whether the desktop has a handler for links of `scheme`.
    using SchemeHandlerQuery = std::function<bool(const QString& scheme)>;
    // Hands a link that passed the checks to the desktop; false when that failed.
    using Launcher = std::function<bool(const QUrl& url)>;

    // xdg-mime and QDesktopServices.
    LinkOpener();
    LinkOpener(SchemeHandlerQuery hasSchemeHandler, Launcher launch);

    static LinkOpener& shared();

    // The text as a URL with a scheme, or an invalid URL when it is not one.
    static QUrl parse(const QString& text);
    static bool isWebLink(const QUrl& url);
    // Schemes that reach local files, shares or code, which no outside link may open.
    static bool isForbiddenScheme(const QString& scheme);
    // Runs `xdg-mime query default x-scheme-handler/<scheme>`; true when it names a handler.
    static bool desktopHasSchemeHandler(const QString& scheme);

    // Whether this link may be opened and something on the desktop will take it.
    bool canOpenUrl(const QUrl& url) const;
    // Opens the link when it parses and canOpenUrl allows it; reports whether it was opened.
    bool openUrlIfPossible(const QString& text);
    // Fire and forget: the same checks, no answer.
    void openUrl(const QString& text);

private:
    SchemeHandlerQuery m_hasSchemeHandler;
    Launcher m_launch;
};

} // namespace egd
