/*
 * Exposes a BundledComponents list, read once at construction, as a list model with one row per
 * component, along with the app's version line, licence line and licence text as constant
 * properties. When reading fails, the model has no rows, the licence properties are empty and
 * problem carries the reason, which is also logged once as a warning.
 */
#include "LicenceListModel.h"

#include "ScreenStack.h"
#include "UiText.h"

#include <QCoreApplication>
#include <QDebug>

namespace egd {

LicenceListModel::LicenceListModel(QObject* parent)
    : LicenceListModel(QString::fromLatin1(listResource), {QString::fromLatin1(textResources)}, {}, parent) {}

// m_problem is declared before m_list, so it is already constructed when read writes the reason
// into it; reordering those members would hand read a string that does not exist yet.
LicenceListModel::LicenceListModel(const QString& listPath, const QStringList& textFolders,
                                   const QString& version, QObject* parent)
    : QAbstractListModel(parent), m_list(BundledComponents::read(listPath, textFolders, &m_problem)),
      m_version(version.isEmpty() ? QCoreApplication::applicationVersion() : version) {
    if (!m_list)
        qWarning().noquote() << "licences:" << m_problem;
}

int LicenceListModel::rowCount(const QModelIndex& parent) const {
    // Without a list there are no rows, which also keeps data from dereferencing an empty m_list.
    return parent.isValid() || !m_list ? 0 : int(m_list->components().size());
}

QVariant LicenceListModel::data(const QModelIndex& index, int role) const {
    // The rowCount check also covers a missing list, since the count is then zero.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const BundledComponents::Component& component = m_list->components().at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return component.name;
    case CopyrightRole:
        // Each holder gets its own line with the sign: holders "A" and "B" give "© A\n© B".
        return QStringLiteral("© ") + component.copyright.join(QStringLiteral("\n© "));
    case LicenceTitleRole:
        return m_list->licence(component.licence).title;
    case LicenceTextRole:
        return m_list->licence(component.licence).text;
    default:
        return {};
    }
}

QHash<int, QByteArray> LicenceListModel::roleNames() const {
    return {{NameRole, "name"},
            {CopyrightRole, "copyright"},
            {LicenceTitleRole, "licenceTitle"},
            {LicenceTextRole, "licenceText"}};
}

QString LicenceListModel::title() const {
    return localizedText(QStringLiteral("licences"), QString::fromLatin1(titleComment));
}

QString LicenceListModel::versionLine() const {
    return localizedText(QStringLiteral("licencesVersion"),
                         QStringLiteral("Licences: the app's version; %1 is the version number"))
        .arg(m_version);
}

QString LicenceListModel::licenceLine() const {
    if (!m_list)
        return {};
    return localizedText(QStringLiteral("licencesAppLicence"),
                         QStringLiteral("Licences: the app's licence; %1 is the licence's English name"))
        .arg(m_list->projectLicence().title);
}

QString LicenceListModel::licenceText() const {
    return m_list ? m_list->projectLicence().text : QString();
}

void LicenceListModel::setToolbarController(ScreenStack* toolbar) {
    m_toolbar = toolbar;
}

// The empty button and items clear whatever an earlier screen left on the shared toolbar; without
// a toolbar nothing happens.
void LicenceListModel::prepareToolbar() {
    if (!m_toolbar)
        return;
    m_toolbar->setTitle(title());
    m_toolbar->setTrailingButton({}, {});
    m_toolbar->setTrailingItems({});
}

} // namespace egd
