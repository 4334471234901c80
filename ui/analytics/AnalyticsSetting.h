#pragma once
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace egd {

class Analytics;

// The side menu's analytics switch: while it is off nothing is logged and nothing is sent.
class AnalyticsSetting : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)
    // The row's text: the setting's name and its state ("Usage analytics · On").
    Q_PROPERTY(QString title READ title NOTIFY enabledChanged)

public:
    explicit AnalyticsSetting(QObject* parent = nullptr);
    // Tests hand in their own analytics.
    explicit AnalyticsSetting(Analytics& analytics, QObject* parent = nullptr);

    bool isEnabled() const;
    void setEnabled(bool enabled);
    QString title() const;
    Q_INVOKABLE void toggle() { setEnabled(!isEnabled()); }

signals:
    void enabledChanged();

private:
    Analytics& m_analytics;
};

} // namespace egd
