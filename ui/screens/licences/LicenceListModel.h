#pragma once
#include "BundledComponents.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace egd {

class ScreenStack;

// The licences screen: the app's version and licence, then one row per bundled component with
// its copyright holders and licence text, from the same list the package's copyright file is
// written from.
class LicenceListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app's controllers")
    Q_PROPERTY(QString title READ title CONSTANT)
    // "Version 0.1.0" in the app's language.
    Q_PROPERTY(QString versionLine READ versionLine CONSTANT)
    // "Licence: GNU General Public License, version 3 or later" in the app's language.
    Q_PROPERTY(QString licenceLine READ licenceLine CONSTANT)
    Q_PROPERTY(QString licenceText READ licenceText CONSTANT)
    // Shown in place of the rows when the list cannot be read.
    Q_PROPERTY(QString problem READ problem CONSTANT)

public:
    enum Role { NameRole = Qt::UserRole + 1, CopyrightRole, LicenceTitleRole, LicenceTextRole };

    // The list and texts the app carries in its resources.
    static constexpr const char* listResource = ":/licences/bundled.json";
    static constexpr const char* textResources = ":/licences";
    // The developer comment of the title's text, which the side menu's row shares.
    static constexpr const char* titleComment = "Left Menu: the app's version and the licences of the app "
                                                "and of the fonts it carries / Toolbar title "
                                                "of that screen";

    explicit LicenceListModel(QObject* parent = nullptr);
    // Tests hand in a list of their own; version empty: the application's.
    LicenceListModel(const QString& listPath, const QStringList& textFolders, const QString& version,
                     QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString title() const;
    QString versionLine() const;
    QString licenceLine() const;
    QString licenceText() const;
    QString problem() const { return m_problem; }

    // The toolbar container the screen is shown in; it gets the title and no buttons.
    void setToolbarController(ScreenStack* toolbar);
    // Puts the title on the toolbar; the screen calls it once shown.
    Q_INVOKABLE void prepareToolbar();

private:
    QString m_problem; // before the list, which reports into it
    std::optional<BundledComponents> m_list;
    QString m_version;
    QPointer<ScreenStack> m_toolbar;
};

} // namespace egd
