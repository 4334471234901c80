#pragma once
#include "AppMetaData.h"
#include "EventLogger.h"

#include <QAbstractListModel>
#include <QList>
#include <QMetaObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace egd {

class ConnectivityProbe;
class LinkOpener;
class Navigator;
class NotificationCenter;
class RemoteConfigManager;

// The side menu: navigation and information rows, contact rows, and the maker's other apps from
// the catalogue, as one list model whose rows carry their section (for the list's headers).
class SideMenuModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int numberOfSections READ numberOfSections NOTIFY menuUpdated)
    // Where the navigation rows lead.
    Q_PROPERTY(egd::Navigator* navigator READ navigator WRITE setNavigator NOTIFY navigatorChanged)
    // While the menu is on screen it follows new catalogues and the app becoming active.
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)

public:
    enum Section { mainSection = 0, contactSection = 1, multiAppsSection = 2, singleAppsSection = 3 };
    enum Role { TitleRole = Qt::UserRole + 1, SectionRole, RowRole, SectionHeaderRole };

    static constexpr const char* communityChatInviteLinkKey = "communityChatInviteLink";

    // The app's shared services and the navigator's actions by default; tests hand in their own.
    struct Collaborators {
        RemoteConfigManager* remoteConfig = nullptr;
        NotificationCenter* notifications = nullptr;
        LinkOpener* links = nullptr;
        ConnectivityProbe* probe = nullptr;
        EventLogger logEvent;
        std::function<QString()> communityChatInviteLink;
        std::function<void()> openCalculator;
        std::function<void()> showHistory;
        // The app's version and the licences of what it carries.
        std::function<void()> showLicences;
        // The introduction pages (animated) and the privacy notice, shown from the menu.
        std::function<void()> showIntroduction;
        std::function<void()> showPrivacyNotice;
    };

    explicit SideMenuModel(QObject* parent = nullptr);
    SideMenuModel(Collaborators collaborators, QObject* parent = nullptr);
    ~SideMenuModel() override;

    // Two, or four when there are both all-in-one and single apps to list.
    int numberOfSections() const;
    int numberOfRows(int section) const;
    QString rowTitle(int section, int row) const;
    // The header text with its leading space, localized at creation; empty for the main section.
    Q_INVOKABLE QString headerTitle(int section) const;

    const QStringList& mainSectionRows() const { return m_mainSectionRows; }
    const QStringList& contactSectionRows() const { return m_contactSectionRows; }
    const QList<AppMetaData>& multiApps() const { return m_multiApps; }
    const QList<AppMetaData>& singleApps() const { return m_singleApps; }

    // An app's name in `languageCode`, else in English, else empty.
    static QString appTitle(const AppMetaData& app, const QString& languageCode);
    // The desktop's language as its code ("it", "ja"), whether or not the app supports it; the
    // app's own language setting does not change it.
    static QString deviceLanguageCode();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // A tapped row, by section and row or by its index in the list model.
    Q_INVOKABLE void selectRow(int section, int row);
    Q_INVOKABLE void selectIndex(int index);

    Navigator* navigator() const { return m_navigator; }
    void setNavigator(Navigator* navigator);
    bool isActive() const { return m_menuObservation != 0; }
    void setActive(bool active);

    // Re-reads both app lists and the links and reloads the rows.
    Q_INVOKABLE void reload();

    // Opens the installed app (Pro, then Lite) or else its Pro store page, then logs the tap.
    void openAppOrStorePage(const AppMetaData& app);
    // Opens the invite link of the setting; without a usable one nothing opens.
    void openCommunityChat();

signals:
    void menuUpdated();
    void navigatorChanged();
    void activeChanged();

private:
    std::pair<int, int> sectionAndRow(int index) const;
    const AppMetaData* appAt(int section, int row) const;
    // The rows that have somewhere to go: the community chat with an invite link, the rating
    // with the running app's review page, the apps with their store page.
    void updateOfferedRows();
    void logEvent(const char* name, const QVariantMap& parameters = {});
    void stopObserving();

    Collaborators m_with;
    Navigator* m_navigator = nullptr;
    QStringList m_mainSectionRows;
    QStringList m_contactSectionRows;
    QList<int> m_contactRowKinds; // per shown contact row, its index in the table of contact rows
    QStringList m_headerTitles;
    QList<AppMetaData> m_multiApps;
    QList<AppMetaData> m_singleApps;
    // Set while active.
    quint64 m_menuObservation = 0;
    QMetaObject::Connection m_activeObservation;
};

} // namespace egd
