#include "VideoHostPage.h"

#include <QJsonDocument>
#include <QJsonValue>

namespace egd::VideoHostPage {

namespace {

// The player's side of the handshake: the page says it is listening until the player answers,
// as the service's own script does; the player then reports its events, "onReady" among them.
constexpr const char* pageTemplate = R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><link rel="icon" href="data:,">
<style>html,body{margin:0;height:100%;overflow:hidden;background:transparent}
iframe{border:0;width:100%;height:100%;display:block}</style></head>
<body><iframe id="player" src="%1" allow="autoplay; encrypted-media; picture-in-picture; fullscreen"></iframe>
<script>
(function () {
  var frame = document.getElementById('player');
  var serviceOrigin = %2;
  var ready = false;
  window.addEventListener('message', function (event) {
    if (event.source !== frame.contentWindow || event.origin !== serviceOrigin) return;
    var data = event.data;
    if (typeof data === 'string') { try { data = JSON.parse(data); } catch (e) { return; } }
    if (data && data.event === 'onReady' && !ready) { ready = true; document.title = %3; }
  });
  frame.addEventListener('load', function () {
    var tries = 0;
    var listening = function () {
      if (ready || ++tries > 40) { clearInterval(timer); return; }
      frame.contentWindow.postMessage(JSON.stringify({event: 'listening', id: 1, channel: 'widget'}),
                                      serviceOrigin);
    };
    var timer = setInterval(listening, 250);
    listening();
  });
})();
</script></body></html>
)";

// A JavaScript string literal that cannot close the script element.
QString scriptString(const QString& text) {
    QString literal =
        QString::fromUtf8(QJsonDocument::fromVariant(QVariantList{text}).toJson(QJsonDocument::Compact));
    literal = literal.mid(1, literal.size() - 2); // the array's brackets
    return literal.replace(QLatin1Char('<'), QStringLiteral("\\u003c"));
}

} // namespace

QUrl baseUrl(const QString& serviceOrigin) {
    const QString scheme =
        serviceOrigin.startsWith(QLatin1String("http://")) ? QStringLiteral("http") : QStringLiteral("https");
    return QUrl(scheme + QStringLiteral("://egd.invalid/"));
}

QString html(const QString& embedUrl, const QString& serviceOrigin) {
    return QString::fromLatin1(pageTemplate)
        .arg(embedUrl.toHtmlEscaped(), scriptString(serviceOrigin),
             scriptString(QString::fromLatin1(readyTitle)));
}

} // namespace egd::VideoHostPage
