/*
 * Maps the app's language choice between the key-value store, the side menu's list and the
 * desktop's locale. choices() is the one fixed order that both the titles and the stored index
 * refer to: index 0 is the empty code, meaning follow the desktop, and the rest come from
 * LanguageCodes::supported(). resolve() is what a process uses to pick its texts, while choose()
 * only writes the store and signals, so a new choice takes effect only where resolve() is called
 * again.
 */
#include "AppLanguage.h"

#include "KeyValueStore.h"
#include "UiText.h"
#include "text/LanguageCodes.h"

#include <QLocale>

#include <string>
#include <vector>

namespace egd {

// Delegates to the store overload with the process-wide store.
AppLanguage::AppLanguage(QObject* parent) : AppLanguage(KeyValueStore::shared(), parent) {}

AppLanguage::AppLanguage(KeyValueStore& store, QObject* parent) : QObject(parent), m_store(store) {}

QStringList AppLanguage::choices() {
    // The empty entry comes first, so index 0 always stands for "no stored code, follow the
    // desktop".
    QStringList codes{QString()};
    for (const std::string_view code : LanguageCodes::supported())
        codes.append(QString::fromLatin1(code.data(), qsizetype(code.size())));
    return codes;
}

QString AppLanguage::nativeName(const QString& code) {
    // Built once on first use; value() gives an empty QString for any code not listed, the empty
    // code included.
    static const QHash<QString, QString> names = {
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("zh"), QStringLiteral("简体中文")},
        {QStringLiteral("ja"), QStringLiteral("日本語")},
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("ko"), QStringLiteral("한국어")},
        {QStringLiteral("pt"), QStringLiteral("Português")},
        {QStringLiteral("ru"), QStringLiteral("Русский")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("id"), QStringLiteral("Bahasa Indonesia")},
        {QStringLiteral("hi"), QStringLiteral("हिन्दी")},
    };
    return names.value(code);
}

QString AppLanguage::desktopLanguage() {
    std::vector<std::string> languages;
    // uiLanguages() lists the system's languages in order of preference;
    // LanguageCodes::preferred() picks among them.
    for (const QString& name : QLocale::system().uiLanguages())
        languages.push_back(name.toStdString());
    return QString::fromStdString(LanguageCodes::preferred(languages));
}

QString AppLanguage::resolve(const KeyValueStore& store) {
    const QString chosen = store.stringValue(QString::fromLatin1(storedKey));
    // An empty, unknown or no longer supported stored code is ignored, not used, and the desktop's
    // language decides.
    if (!chosen.isEmpty() && LanguageCodes::isSupported(chosen.toStdString()))
        return chosen;
    return desktopLanguage();
}

QStringList AppLanguage::choiceTitles() const {
    QStringList titles;
    // Titles stay aligned with choices() index for index: the empty code gets the localized
    // "system" label, every other code its own native name.
    for (const QString& code : choices())
        titles.append(code.isEmpty()
                          ? localizedText(QStringLiteral("languageSystem"),
                                          QStringLiteral("Language setting: follow the desktop's language"))
                          : nativeName(code));
    return titles;
}

int AppLanguage::chosenIndex() const {
    const QString chosen = m_store.stringValue(QString::fromLatin1(storedKey));
    // A stored value not among choices() shows as the desktop entry: a stored "xx" gives indexOf
    // -1, so the menu shows index 0.
    const int index = int(choices().indexOf(chosen));
    return index < 0 ? 0 : index;
}

QString AppLanguage::title() const {
    return localizedText(QStringLiteral("languageSetting"), QStringLiteral("Left Menu: the app's language"));
}

QString AppLanguage::note() const {
    return localizedText(QStringLiteral("languageNextStart"),
                         QStringLiteral("Language setting: the choice applies from the next start"));
}

void AppLanguage::choose(int index) {
    const QStringList codes = choices();
    // Out-of-range indices and the current choice change nothing: no store write and no signal.
    if (index < 0 || index >= codes.size() || index == chosenIndex())
        return;
    // The desktop entry removes the key instead of storing an empty string, so a later read finds
    // it absent.
    if (codes.at(index).isEmpty())
        m_store.remove(QString::fromLatin1(storedKey));
    else
        m_store.setValue(QString::fromLatin1(storedKey), codes.at(index));
    emit chosenIndexChanged();
}

} // namespace egd
