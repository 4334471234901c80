/*
 * Builds the side menu as one flat list model over two or four sections: the main rows, the
 * contact rows, then two sections of other apps taken from the remote configuration. sectionAndRow
 * turns each flat index into a section and row, and selectRow acts by position through
 * collaborator callbacks, which the constructor fills with shared defaults when none are handed
 * in. updateOfferedRows recomputes the contact and app rows; reload runs it inside a model reset,
 * and while the menu is active it runs on each menu-loaded notification and each return of the
 * application to the foreground.
 */
#include "SideMenuModel.h"

#include "AnalyticsEvents.h"
#include "AppReviewPage.h"
#include "ConnectivityProbe.h"
#include "InternetCheck.h"
#include "KeyValueStore.h"
#include "LicenceListModel.h"
#include "LinkOpener.h"
#include "Navigator.h"
#include "NotificationCenter.h"
#include "NotificationNames.h"
#include "OnboardingPresenter.h"
#include "PrivacyNotice.h"
#include "RemoteConfigManager.h"
#include "UiText.h"

#include <QDebug>
#include <QGuiApplication>
#include <QLocale>
#include <QPointer>
#include <QThread>

#include <cstddef>
#include <iterator>
#include <optional>
#include <utility>

namespace egd {

namespace {

// A row's string-table key, its developer comment for translators, and the analytics event logged
// when it is selected, or null for none.
struct RowText {
    const char* key;
    const char* comment;
    const char* event;
};

// Main section, then contact section; the action of each row goes by its position.
constexpr RowText mainRows[] = {
    {"Calculate Title", "Left Menu: navigate to calculation", AnalyticsEvent::tappedMenuCalculate},
    {"History", "Left Menu: navigate to history", AnalyticsEvent::tappedMenuHistory},
    {"introduction", "Left Menu: Introduction", AnalyticsEvent::tappedOnboarding},
    {"privacyPolicy", "Left Menu: Privacy Policy", AnalyticsEvent::tappedPrivacyPolicy},
    // Read on the device only: no event.
    {"licences", LicenceListModel::titleComment, nullptr},
};
// Contact rows in kind order: kind 0 is the community chat and kind 1 is rating the app; the
// offered flags in updateOfferedRows and the kind checks in selectRow both rely on this order.
constexpr RowText contactRows[] = {
    {"Discord", "Discord", AnalyticsEvent::tappedDiscord},
    {"Rate this App", "Left Menu: Rate this App", AnalyticsEvent::tappedRateApp},
};
// Indexed by section number; entry 0 stands for the main section, which has no header, and is
// never turned into text.
constexpr RowText headers[] = {
    {nullptr, nullptr, nullptr},
    {"Visit us:", "Left Menu: Section Header: Contact", nullptr},
    {"All in one:", "Left Menu: Section Header: Multi apps", nullptr},
    {"Other apps:", "Left Menu: Section Header: Single apps", nullptr},
};

QString text(const RowText& row) {
    return localizedText(QString::fromUtf8(row.key), QString::fromUtf8(row.comment));
}

// The array is taken by reference, so N and the loop bound come from the array itself.
template <std::size_t N> QStringList titles(const RowText (&rows)[N]) {
    QStringList list;
    for (const RowText& row : rows)
        list.append(text(row));
    return list;
}

} // namespace

SideMenuModel::SideMenuModel(QObject* parent) : SideMenuModel(Collaborators{}, parent) {}

// Every collaborator left empty is filled in here, so later code calls them without checking.
SideMenuModel::SideMenuModel(Collaborators collaborators, QObject* parent)
    : QAbstractListModel(parent), m_with(std::move(collaborators)) {
    if (!m_with.remoteConfig)
        m_with.remoteConfig = &RemoteConfigManager::shared();
    if (!m_with.notifications)
        m_with.notifications = &NotificationCenter::shared();
    if (!m_with.links)
        m_with.links = &LinkOpener::shared();
    if (!m_with.probe)
        m_with.probe = &ConnectivityProbe::shared();
    if (!m_with.logEvent)
        m_with.logEvent = analyticsEventLogger();
    if (!m_with.communityChatInviteLink) {
        m_with.communityChatInviteLink = [] {
            return KeyValueStore::shared().stringValue(QString::fromLatin1(communityChatInviteLinkKey));
        };
    }
    // The default navigation callbacks do nothing until setNavigator has been called; m_navigator
    // is checked on each call.
    if (!m_with.openCalculator) {
        m_with.openCalculator = [this] {
            if (m_navigator)
                m_navigator->openCalculator();
        };
    }
    if (!m_with.showHistory) {
        m_with.showHistory = [this] {
            if (m_navigator)
                m_navigator->showHistory();
        };
    }

    if (!m_with.showLicences) {
        m_with.showLicences = [this] {
            if (m_navigator)
                m_navigator->showLicences();
        };
    }

    if (!m_with.showIntroduction)
        m_with.showIntroduction = [this] {
            OnboardingPresenter::shared().present(mainOnboardingPages(), this, true);
        };
    if (!m_with.showPrivacyNotice)
        m_with.showPrivacyNotice = [this] { egd::showPrivacyNotice(this); };

    // Main row titles and header titles are fixed here, in the language current at construction;
    // only the contact and app rows are recomputed later.
    m_mainSectionRows = titles(mainRows);
    m_headerTitles.append(QString());
    // Header titles get a leading space; index 0 stays empty so that the list lines up with the
    // section numbers.
    for (int section = contactSection; section <= singleAppsSection; ++section)
        m_headerTitles.append(QLatin1Char(' ') + text(headers[section]));
    updateOfferedRows();
}

void SideMenuModel::updateOfferedRows() {
    // Apps whose pro store link is not a reachable web link are dropped, since that link is the
    // fallback openAppOrStorePage opens when no app link works.
    const auto withStorePage = [](QList<AppMetaData> apps) {
        apps.removeIf(
            [](const AppMetaData& app) { return !LinkOpener::isReachableWebLink(app.storeURLPro); });
        return apps;
    };
    m_multiApps = withStorePage(m_with.remoteConfig->multiApps());
    m_singleApps = withStorePage(m_with.remoteConfig->singleApps());

    m_contactRowKinds.clear();
    m_contactSectionRows.clear();
    const std::optional<AppMetaData> current = m_with.remoteConfig->findCurrentApp();
    // One flag per contact kind, in contactRows order: the chat row needs a reachable invite link,
    // and the rating row needs a current app with a reachable rating link. Example: chat not
    // offered and rating offered give kinds [1], so contact row 0 maps to kind 1.
    const bool offered[] = {LinkOpener::isReachableWebLink(m_with.communityChatInviteLink()),
                            current && LinkOpener::isReachableWebLink(current->ratingURLPro)};
    for (int kind = 0; kind < int(std::size(contactRows)); ++kind) {
        if (!offered[kind])
            continue;
        m_contactRowKinds.append(kind);
        m_contactSectionRows.append(text(contactRows[kind]));
    }
}

SideMenuModel::~SideMenuModel() {
    stopObserving();
}

int SideMenuModel::numberOfSections() const {
    // The app sections come as a pair: with only one kind of app, neither is listed.
    return !m_multiApps.isEmpty() && !m_singleApps.isEmpty() ? 4 : 2;
}

// Sections outside the current count give 0 rows, so callers bound-check a row with this alone;
// after the range check, the default case handles the one section that is left.
int SideMenuModel::numberOfRows(int section) const {
    if (section < 0 || section >= numberOfSections())
        return 0;
    switch (section) {
    case mainSection:
        return int(m_mainSectionRows.size());
    case contactSection:
        return int(m_contactSectionRows.size());
    case multiAppsSection:
        return int(m_multiApps.size());
    default:
        return int(m_singleApps.size());
    }
}

// The pointer refers into m_multiApps or m_singleApps, which updateOfferedRows replaces, so it
// must not be kept across a reload.
const AppMetaData* SideMenuModel::appAt(int section, int row) const {
    const QList<AppMetaData>* apps = section == multiAppsSection    ? &m_multiApps
                                     : section == singleAppsSection ? &m_singleApps
                                                                    : nullptr;
    if (!apps || row < 0 || row >= apps->size())
        return nullptr;
    return &apps->at(row);
}

QString SideMenuModel::rowTitle(int section, int row) const {
    if (row < 0 || row >= numberOfRows(section))
        return {};
    if (section == mainSection)
        return m_mainSectionRows.at(row);
    if (section == contactSection)
        return m_contactSectionRows.at(row);
    const AppMetaData* app = appAt(section, row);
    return app ? appTitle(*app, deviceLanguageCode()) : QString();
}

QString SideMenuModel::headerTitle(int section) const {
    return section >= 0 && section < m_headerTitles.size() ? m_headerTitles.at(section) : QString();
}

QString SideMenuModel::appTitle(const AppMetaData& app, const QString& languageCode) {
    // Falls back to the English name, and to an empty string when that is missing too.
    if (const auto it = app.appName.constFind(languageCode); it != app.appName.cend())
        return it.value();
    return app.appName.value(QStringLiteral("en"));
}

QString SideMenuModel::deviceLanguageCode() {
    // The desktop's language, not the one the app is shown in (the default locale), which the
    // language setting may have changed.
    const QStringList languages = QLocale::system().uiLanguages();
    // Only the first preferred language is used, reduced to its language code; for example, an
    // entry "de-CH" gives "de".
    return QLocale::languageToCode(QLocale(languages.value(0)).language());
}

// Walks the sections in order, subtracting each one's row count. Example: with 5 main rows and 2
// contact rows, index 6 gives section 1, row 1, and with only those two sections index 7 gives
// {-1, -1}.
std::pair<int, int> SideMenuModel::sectionAndRow(int index) const {
    if (index < 0)
        return {-1, -1};
    for (int section = 0; section < numberOfSections(); ++section) {
        const int rows = numberOfRows(section);
        if (index < rows)
            return {section, index};
        index -= rows;
    }
    return {-1, -1};
}

int SideMenuModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    // Sums the same per-section counts that sectionAndRow walks, so every index below this count
    // maps to a section.
    int count = 0;
    for (int section = 0; section < numberOfSections(); ++section)
        count += numberOfRows(section);
    return count;
}

QVariant SideMenuModel::data(const QModelIndex& index, int role) const {
    // An invalid index is passed on as -1, which sectionAndRow rejects.
    const auto [section, row] = sectionAndRow(index.isValid() ? index.row() : -1);
    if (section < 0)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case TitleRole:
        return rowTitle(section, row);
    case SectionRole:
        return QString::number(section); // list sections group by text
    case RowRole:
        return row;
    case SectionHeaderRole:
        return headerTitle(section);
    default:
        return {};
    }
}

QHash<int, QByteArray> SideMenuModel::roleNames() const {
    return {{TitleRole, "title"},
            {SectionRole, "section"},
            {RowRole, "row"},
            {SectionHeaderRole, "sectionHeader"}};
}

void SideMenuModel::logEvent(const char* name, const QVariantMap& parameters) {
    m_with.logEvent(QString::fromLatin1(name), parameters);
}

void SideMenuModel::selectIndex(int index) {
    // A negative or too-large index becomes section -1, which selectRow refuses through
    // numberOfRows.
    const auto [section, row] = sectionAndRow(index);
    selectRow(section, row);
}

void SideMenuModel::selectRow(int section, int row) {
    // This bound check also guards the m_contactRowKinds lookup and the position-indexed mainRows
    // access below.
    if (row < 0 || row >= numberOfRows(section))
        return;
    // A contact row's position is mapped to its kind, because rows that are not offered are left
    // out of the section.
    const int contactKind = section == contactSection ? m_contactRowKinds.at(row) : -1;
    if (section == mainSection || section == contactSection) {
        const RowText& rowText = section == mainSection ? mainRows[row] : contactRows[contactKind];
        if (rowText.event)
            logEvent(rowText.event);
    }
    // The internet check may call back after the model is gone; the guarded pointer turns such
    // callbacks into no-ops.
    QPointer<SideMenuModel> self(this);
    switch (section) {
    case mainSection:
        switch (row) {
        case 0:
            m_with.openCalculator();
            break;
        case 1:
            m_with.showHistory();
            break;
        case 2:
            m_with.showIntroduction();
            break;
        case 3:
            m_with.showPrivacyNotice();
            break;
        // Row 4 and any later row open the licences, matching the last entry of mainRows.
        default:
            m_with.showLicences();
            break;
        }
        break;
    case contactSection:
        if (contactKind == 0) {
            checkInternetConnection(
                [self] {
                    if (self)
                        self->openCommunityChat();
                },
                {}, this, *m_with.probe);
        } else {
            // Only the plain pointers are captured; the callback still checks self first, so
            // m_with.logEvent is read only from a live model.
            RemoteConfigManager* remoteConfig = m_with.remoteConfig;
            LinkOpener* links = m_with.links;
            checkInternetConnection(
                [self, remoteConfig, links] {
                    if (self)
                        rateCurrentApp(self, *remoteConfig, *links, self->m_with.logEvent);
                },
                {}, this, *m_with.probe);
        }
        break;
    default:
        // A copy: opening a link may run the event loop, and a new catalogue may arrive then.
        if (const AppMetaData* app = appAt(section, row))
            openAppOrStorePage(AppMetaData(*app));
        break;
    }
}

void SideMenuModel::openAppOrStorePage(const AppMetaData& app) {
    // The pro app link is tried first, then the other app link; only when neither opens is the
    // store page opened, and the event records which case happened, with the English app name.
    const bool hasApp =
        m_with.links->openUrlIfPossible(app.appURLPro) || m_with.links->openUrlIfPossible(app.appURL);
    if (!hasApp)
        m_with.links->openWebLinkIfPossible(app.storeURLPro);
    logEvent(AnalyticsEvent::tappedAppLink,
             {{QString::fromLatin1(AnalyticsParameter::hasApp), hasApp},
              {QString::fromLatin1(AnalyticsParameter::appName), app.appName.value(QStringLiteral("en"))}});
}

void SideMenuModel::openCommunityChat() {
    // The invite link is a setting: only a web address is taken, never a local or app link.
    const QUrl url = LinkOpener::parse(m_with.communityChatInviteLink());
    if (!LinkOpener::isWebLink(url)) {
        qWarning().noquote() << "communityChatInviteLink is not set to a web address; nothing to open";
        return;
    }
    m_with.links->openWebLinkIfPossible(url.toString());
}

// Setting the same navigator again emits nothing.
void SideMenuModel::setNavigator(Navigator* navigator) {
    if (m_navigator == navigator)
        return;
    m_navigator = navigator;
    emit navigatorChanged();
}

void SideMenuModel::reload() {
    // Notifications may come from the configuration's thread; the rows belong to the UI thread.
    if (QThread::currentThread() != thread()) {
        // The queued call runs later on the model's own thread, where views expect the model's
        // signals.
        QMetaObject::invokeMethod(this, &SideMenuModel::reload, Qt::QueuedConnection);
        return;
    }
    // A full reset is used because the contact and app sections can change in length and content
    // at once.
    beginResetModel();
    updateOfferedRows();
    endResetModel();
    emit menuUpdated();
}

// Activating subscribes to the menu notification and to the application's state and then reloads;
// deactivating drops both. A call with the current state does nothing.
void SideMenuModel::setActive(bool active) {
    if (active == isActive())
        return;
    if (!active) {
        stopObserving();
        emit activeChanged();
        return;
    }
    m_menuObservation = m_with.notifications->observe(QString::fromLatin1(NotificationName::didLoadMenu),
                                                      this, [this](const QVariantMap&) { reload(); });
    // Without a GUI application, only the notification triggers reloads.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        m_activeObservation =
            connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
                if (state == Qt::ApplicationActive)
                    reload();
            });
    }
    emit activeChanged();
    // A catalogue that arrived while the menu was closed shows at once.
    reload();
}

// Runs from both setActive and the destructor: the observation id is zeroed when removed, and
// disconnecting an empty connection has no effect, so a second call changes nothing.
void SideMenuModel::stopObserving() {
    if (m_menuObservation != 0)
        m_with.notifications->removeObserver(std::exchange(m_menuObservation, 0));
    disconnect(m_activeObservation);
}

} // namespace egd
