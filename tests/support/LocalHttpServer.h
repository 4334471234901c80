/*
 * Serves scripted HTTP answers on a loopback port that the system picks. accept() counts each
 * connection and sends its readyRead to read(). read() buffers that socket's bytes until the
 * headers and the Content-Length body are complete, then records the Request, emits
 * requestReceived and takes the next Response from that path's script. The answer is written from
 * a timer so it can be delayed, and every answer closes the connection, so each connection carries
 * one request.
 */
#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for the tests: each path answers with scripted responses
// (the last one repeats), optionally late, a path without a script with 404, and every request
// is recorded.
#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QMetaType>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

class LocalHttpServer : public QObject {
    Q_OBJECT
public:
    // A default Response is 200 with an empty JSON body, no delay and a Content-Length. Brace
    // lists fill the fields in order, so {200, "ok", 3000} answers after 3000 ms.
    struct Response {
        int status = 200;
        QByteArray body;
        int delayMs = 0;        // wait this long before answering
        bool sendLength = true; // false: no Content-Length, the end of the body closes the connection
        QByteArray contentType = "application/json";
        QByteArray headers = {}; // more header lines, each ending in "\r\n" ("Location: ...\r\n")
    };
    struct Request {
        QByteArray method;
        QByteArray path;
        QByteArray body;
    };

    LocalHttpServer() { connect(&m_server, &QTcpServer::newConnection, this, &LocalHttpServer::accept); }

    // Port 0 lets the system choose a free port, and url() reads it back, so url() is only useful
    // after start() succeeds.
    bool start() { return m_server.listen(QHostAddress::LocalHost, 0); }
    void stop() { m_server.close(); }

    QUrl url(const QString& path = QStringLiteral("/")) const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
    }

    // Replaces any earlier script for the path. The path must equal the request target exactly,
    // query included.
    void route(const QByteArray& path, QList<Response> responses) { m_routes[path] = responses; }
    void route(const QByteArray& path, Response response) { m_routes[path] = {response}; }

    const QList<Request>& requests() const { return m_requests; }
    // Connections accepted, whether or not they sent a request.
    int connectionCount() const { return m_connections; }
    int count(const QByteArray& path) const {
        int n = 0;
        for (const Request& r : m_requests)
            n += r.path == path;
        return n;
    }

    // A port on 127.0.0.1 where nothing listens: taken, then given back.
    static quint16 closedPort() {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        const quint16 port = probe.serverPort();
        probe.close();
        return port;
    }

signals:
    void requestReceived();

private:
    void accept() {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            ++m_connections;
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        }
    }

    void read(QTcpSocket* socket) {
        QByteArray& buffer = m_buffers[socket];
        buffer += socket->readAll();
        const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        // The length is found case-insensitively; "content-length:" has 15 characters, so
        // "Content-Length: 5" gives 5. Without that header the body length stays 0.
        qsizetype length = 0;
        for (const QByteArray& line : lines)
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toLongLong();
        // Waits for the whole body: with the headers ending at index 40 and a length of 5, the
        // buffer needs 49 bytes.
        if (buffer.size() < headerEnd + 4 + length)
            return;
        // The request line "GET /a HTTP/1.1" splits into method GET and path /a; value() gives
        // empty bytes for parts that are missing.
        const QList<QByteArray> first = lines.first().trimmed().split(' ');
        Request request{first.value(0), first.value(1), buffer.mid(headerEnd + 4, length)};
        m_buffers.remove(socket);
        m_requests.append(request);
        emit requestReceived();

        // This is a reference, so removeFirst changes the stored script: with [A, B] the first
        // request gets A and every later one gets B. operator[] adds an empty script for an
        // unrouted path, which then keeps answering 404.
        QList<Response>& script = m_routes[request.path];
        Response response = script.isEmpty() ? Response{404, "not found"} : script.first();
        if (script.size() > 1)
            script.removeFirst();
        // The socket deletes itself on disconnect, so if the client leaves during the delay the
        // guard turns null and nothing is written. Even with a delay of 0 the answer goes out from
        // the event loop, after read() returns.
        QPointer<QTcpSocket> guard(socket);
        QTimer::singleShot(response.delayMs, this, [guard, response] {
            if (!guard)
                return;
            QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) +
                              " Scripted\r\nContent-Type: " + response.contentType +
                              "\r\nConnection: close\r\n";
            // Without this header the client can only find the end of the body when the connection
            // closes.
            if (response.sendLength)
                head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
            head += response.headers;
            guard->write(head + "\r\n" + response.body);
            guard->disconnectFromHost();
        });
    }

    QTcpServer m_server;
    QHash<QByteArray, QList<Response>> m_routes;
    QHash<QTcpSocket*, QByteArray> m_buffers;
    QList<Request> m_requests;
    int m_connections = 0;
};

Q_DECLARE_METATYPE(LocalHttpServer::Response)
