#include "BundledComponents.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace egd {

namespace {

QStringList strings(const QJsonValue& value) {
    QStringList list;
    for (const QJsonValue& item : value.toArray())
        if (item.isString() && !item.toString().trimmed().isEmpty())
            list.append(item.toString());
    return list;
}

// Tries each folder in order and returns the first file that opens, decoded as UTF-8; an empty
// folder list or a name found in none of them gives none.
std::optional<QString> readText(const QString& name, const QStringList& folders) {
    for (const QString& folder : folders) {
        QFile file(QDir(folder).filePath(name));
        if (file.open(QIODevice::ReadOnly))
            return QString::fromUtf8(file.readAll());
    }
    return std::nullopt;
}

// A field value of the copyright format: continuation lines start with a space, an empty line is
// written as " .".
QString continued(const QString& text) {
    QString out;
    // Example: "a  \n\nb" gives "\n a\n .\n b": trailing spaces are cut from each line, the blank
    // middle line becomes the " ." marker, and every line, the first too, begins with a newline so
    // the result can follow "License: id" directly.
    for (QString line : text.trimmed().split(QLatin1Char('\n'))) {
        while (!line.isEmpty() && line.back().isSpace())
            line.chop(1);
        out += line.isEmpty() ? QStringLiteral("\n .") : QStringLiteral("\n ") + line;
    }
    return out;
}

QString field(const QString& name, const QStringList& values) {
    // Several values become continuation lines that each start with a space; a single value gives
    // one "Name: value" line, and the result always ends in a newline.
    return name + QStringLiteral(": ") + values.join(QStringLiteral("\n ")) + QLatin1Char('\n');
}

} // namespace

std::optional<BundledComponents> BundledComponents::read(const QString& listPath,
                                                         const QStringList& textFolders, QString* error) {
    // Every failure goes through here, so error is written only on failure and may be null when
    // the caller does not need the reason.
    auto fail = [error](const QString& reason) -> std::optional<BundledComponents> {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    QFile file(listPath);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1").arg(listPath));
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    // A document that parses but is not an object, such as an array, is refused the same way as
    // one that fails to parse.
    if (!document.isObject())
        return fail(QStringLiteral("%1 is not a JSON object: %2").arg(listPath, parseError.errorString()));
    const QJsonObject root = document.object();

    BundledComponents list;
    const QJsonObject licences = root.value(QLatin1String("licences")).toObject();
    // The JSON key becomes both the licence id and the map key; a licence needs a title and a text
    // file that is found and not blank, while the notice is optional.
    for (auto it = licences.begin(); it != licences.end(); ++it) {
        const QJsonObject entry = it.value().toObject();
        Licence licence{it.key(),
                        entry.value(QLatin1String("title")).toString(),
                        {},
                        entry.value(QLatin1String("notice")).toString()};
        const QString textName = entry.value(QLatin1String("text")).toString();
        const std::optional<QString> text = readText(textName, textFolders);
        if (licence.title.isEmpty() || textName.isEmpty() || !text || text->trimmed().isEmpty())
            return fail(QStringLiteral("licence %1: a title and a readable text are needed").arg(it.key()));
        licence.text = *text;
        list.m_licences.insert(licence.id, licence);
    }

    const QJsonObject project = root.value(QLatin1String("project")).toObject();
    list.m_projectName = project.value(QLatin1String("name")).toString();
    list.m_projectCopyright = strings(project.value(QLatin1String("copyright")));
    list.m_projectLicence = project.value(QLatin1String("licence")).toString();
    // Checked only after every licence is read, so the project's licence may be listed under any
    // key.
    if (list.m_projectName.isEmpty() || list.m_projectCopyright.isEmpty() ||
        !list.m_licences.contains(list.m_projectLicence))
        return fail(QStringLiteral("the project needs a name, a copyright and a listed licence"));

    // Components keep the order of the JSON array, and componentFor depends on it, since the first
    // component with a matching pattern wins; an entry that is not an object reads as empty and
    // fails on its name.
    for (const QJsonValue& value : root.value(QLatin1String("components")).toArray()) {
        const QJsonObject entry = value.toObject();
        Component component{entry.value(QLatin1String("name")).toString(),
                            entry.value(QLatin1String("what")).toString(),
                            strings(entry.value(QLatin1String("files"))),
                            strings(entry.value(QLatin1String("copyright"))),
                            entry.value(QLatin1String("licence")).toString(),
                            entry.value(QLatin1String("origin")).toString()};
        const QString name = component.name.isEmpty() ? QStringLiteral("an entry") : component.name;
        if (component.name.isEmpty() || component.files.isEmpty() || component.copyright.isEmpty())
            return fail(QStringLiteral("%1: a name, files and a copyright are needed").arg(name));
        if (!list.m_licences.contains(component.licence))
            return fail(QStringLiteral("%1: licence \"%2\" is not in the list").arg(name, component.licence));
        list.m_components.append(component);
    }
    return list;
}

bool BundledComponents::matches(const QString& pattern, const QString& path) {
    QString expression;
    for (const QChar c : pattern) {
        if (c == QLatin1Char('*'))
            expression += QStringLiteral(".*");
        else if (c == QLatin1Char('?'))
            expression += QLatin1Char('.');
        else
            expression += QRegularExpression::escape(QString(c));
    }
    return QRegularExpression(QRegularExpression::anchoredPattern(expression),
                              QRegularExpression::DotMatchesEverythingOption)
        .match(path)
        .hasMatch();
}

// The pointer refers into m_components and lasts only as long as this object is unchanged; when
// patterns of two components overlap, the earlier component wins.
const BundledComponents::Component* BundledComponents::componentFor(const QString& path) const {
    for (const Component& component : m_components)
        for (const QString& pattern : component.files)
            if (matches(pattern, path))
                return &component;
    return nullptr;
}

// An empty input gives an empty result.
QStringList BundledComponents::unlisted(const QStringList& paths) const {
    QStringList missing;
    for (const QString& path : paths)
        if (!componentFor(path))
            missing.append(path);
    return missing;
}

QString BundledComponents::debianCopyright() const {
    QString out =
        QStringLiteral("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n") +
        field(QStringLiteral("Upstream-Name"), {m_projectName}) + QLatin1Char('\n') +
        field(QStringLiteral("Files"), {QStringLiteral("*")}) +
        field(QStringLiteral("Copyright"), m_projectCopyright) +
        field(QStringLiteral("License"), {m_projectLicence});
    QStringList used{m_projectLicence};
    for (const Component& component : m_components) {
        // All patterns of a component share one Files line, separated by spaces.
        out += QLatin1Char('\n') + field(QStringLiteral("Files"), {component.files.join(QLatin1Char(' '))}) +
               field(QStringLiteral("Copyright"), component.copyright) +
               field(QStringLiteral("License"), {component.licence});
        // Example: name "X", what "titles" and origin "upstream project" give "Comment: X, titles;
        // from the upstream project".
        QString comment = component.name;
        if (!component.what.isEmpty())
            comment += QStringLiteral(", ") + component.what;
        if (!component.origin.isEmpty())
            comment += QStringLiteral("; from the ") + component.origin;
        out += field(QStringLiteral("Comment"), {comment});
        // used keeps first-use order with the project's licence first, and holds each id once.
        if (!used.contains(component.licence))
            used.append(component.licence);
    }
    // One stand-alone paragraph per licence in use, with its text or its notice.
    for (const QString& id : used) {
        // read has checked that every id in used is in m_licences, so value() finds a real entry;
        // the notice, when set, replaces the full text.
        const Licence licence = m_licences.value(id);
        out += QStringLiteral("\nLicense: ") + id +
               continued(licence.notice.isEmpty() ? licence.text : licence.notice) + QLatin1Char('\n');
    }
    return out;
}

} // namespace egd
