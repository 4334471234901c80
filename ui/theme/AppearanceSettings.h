#pragma once
#include "Palette.h"

#include <QObject>
#include <QPalette>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace egd {

class DesktopAppearance;
class KeyValueStore;

// The user's choice of appearance (the desktop's, light or dark), kept in the key-value store,
// and the appearance that results from it. The shared instance repaints the shared palette and
// the widgets (the save dialog) whenever the result changes.
class AppearanceSettings : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int choice READ choice WRITE setChoice NOTIFY choiceChanged)
    Q_PROPERTY(QStringList choiceTitles READ choiceTitles CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)

public:
    enum Choice { System = 0, Light = 1, Dark = 2 };
    Q_ENUM(Choice)

    // Stored as "system", "light" or "dark"; absent means "system".
    static constexpr const char* storeKey = "appearance";

    AppearanceSettings(KeyValueStore& store, DesktopAppearance& desktop, QObject* parent = nullptr);
    static AppearanceSettings& shared();
    // QML's instance is the shared one, which no engine owns.
    static AppearanceSettings* create(QQmlEngine*, QJSEngine*);

    int choice() const { return m_choice; }
    // Stores the choice; other values are refused.
    void setChoice(int choice);
    Appearance appearance() const;

    QStringList choiceTitles() const;
    QString title() const;

    // The widget palette for an appearance: the platform's own for light, one made of the app's
    // colours for dark (widget dialogs such as the save dialog follow it).
    static QPalette widgetPalette(Appearance appearance, const QPalette& platformPalette);

signals:
    void choiceChanged();
    void appearanceChanged();

private:
    void follow(Appearance before);

    KeyValueStore& m_store;
    DesktopAppearance& m_desktop;
    int m_choice = System;
};

} // namespace egd
