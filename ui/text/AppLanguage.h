#pragma once
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace egd {

class KeyValueStore;

// The language the app is shown in: the one chosen in the side menu, else the desktop's
// (QLocale::uiLanguages, which on Linux follows LANGUAGE, LC_ALL, LC_MESSAGES and LANG), else
// English. Texts are looked up once per process, so a new choice shows at the next start.
class AppLanguage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // "System" first, then the languages by their own names.
    Q_PROPERTY(QStringList choiceTitles READ choiceTitles CONSTANT)
    Q_PROPERTY(int chosenIndex READ chosenIndex NOTIFY chosenIndexChanged)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString note READ note CONSTANT)

public:
    // Stored choice: a language code, or empty (or absent) to follow the desktop.
    static constexpr const char* storedKey = "appLanguage";

    explicit AppLanguage(QObject* parent = nullptr);
    // Tests hand in their own store.
    explicit AppLanguage(KeyValueStore& store, QObject* parent = nullptr);

    // "", then the eleven codes in the app's order.
    static QStringList choices();
    // A language's name in the language itself ("Deutsch", "日本語").
    static QString nativeName(const QString& code);
    // The desktop's language among the supported ones, "en" otherwise.
    static QString desktopLanguage();
    // The language this process shows: the stored choice when it is supported, else the
    // desktop's.
    static QString resolve(const KeyValueStore& store);

    QStringList choiceTitles() const;
    int chosenIndex() const;
    QString title() const;
    QString note() const;
    // Stores the choice at `index` of choices(); it applies from the next start.
    Q_INVOKABLE void choose(int index);

signals:
    void chosenIndexChanged();

private:
    KeyValueStore& m_store;
};

} // namespace egd
