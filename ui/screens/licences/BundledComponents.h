#pragma once
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace egd {

// The list of what the programs carry: the project's own licence and every file set that others
// made (fonts), each with its copyright holders and licence. One list serves the package's
// copyright file, the check that no bundled file goes unlisted, and the app's licences page.
class BundledComponents {
public:
    struct Licence {
        QString id;     // the short name of the copyright format ("OFL-1.1")
        QString title;  // the licence's full name
        QString text;   // the full text
        QString notice; // when set, the copyright file gives this instead of the full text
    };
    struct Component {
        QString name;
        QString what;      // what the programs use it for
        QStringList files; // patterns of the paths the programs carry it by ("fonts/Lato-*.ttf")
        QStringList copyright;
        QString licence; // a Licence id
        QString origin;
    };

    // Reads the list; each licence text is looked up by file name in `textFolders`, in order.
    // None, with the reason in `error`, when the list or a text cannot be read or an entry is
    // incomplete or names a licence the list lacks.
    static std::optional<BundledComponents> read(const QString& listPath, const QStringList& textFolders,
                                                 QString* error);

    QString projectName() const { return m_projectName; }
    QStringList projectCopyright() const { return m_projectCopyright; }
    Licence projectLicence() const { return m_licences.value(m_projectLicence); }
    const QList<Component>& components() const { return m_components; }
    Licence licence(const QString& id) const { return m_licences.value(id); }

    // The wildcards of the copyright format: `*` any text (slashes too), `?` one character.
    static bool matches(const QString& pattern, const QString& path);
    // The component whose patterns cover `path`, or null.
    const Component* componentFor(const QString& path) const;
    // Those of `paths` that no component covers, in their order.
    QStringList unlisted(const QStringList& paths) const;

    // The machine-readable copyright file of the Debian package.
    QString debianCopyright() const;

private:
    QString m_projectName;
    QStringList m_projectCopyright;
    QString m_projectLicence;
    QList<Component> m_components;
    QMap<QString, Licence> m_licences;
};

} // namespace egd
