/*
 * Provides a flat list model for a side menu with up to four sections: fixed main rows, fixed
 * contact rows and, only when the remote configuration supplies both kinds, multi-app and
 * single-app lists. sectionAndRow turns a flat row index into a section and row, and data,
 * selectIndex and selectRow work in those terms. The constructor fills any empty collaborator with
 * a shared default, so callers can inject their own. viewWillAppear starts watching for menu
 * notifications and app activation, viewDidDisappear and the destructor stop it, and didUpdateMenu
 * reloads the app lists on the model's thread.
 */
#include "SideMenuModel.h"

#include "AnalyticsEvents.h"
#include "AppDelegate.h"
#include "ScreenStack.h"
#include "ConnectivityProbe.h"
#include "HistoryListModel.h"
#include "KeyValueStore.h"
#include "LinkOpener.h"
#include "NotificationCenter.h"
#include "NotificationNames.h"
#include "RemoteConfigManager.h"
#include "UiText.h"
#include "checkInternetConnection.h"
#include "rateCurrentApp.h"

#include <QDebug>
#include <QGuiApplication>
#include <QLocale>
#include <QPointer>
#include <QThread>

#include <cstddef>
#include <utility>

namespace egd {

namespace {

// A text key and translator comment for localizedText, plus the analytics event logged when the
// row is chosen; header entries carry no event.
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
};
// selectRow acts by row number, so row 0 opens the community chat and row 1 rates the app;
// reordering these entries changes what a tap does.
constexpr RowText contactRows[] = {
    {"Discord", "Discord", AnalyticsEvent::tappedDiscord},
    {"Rate this App", "Left Menu: Rate this App", AnalyticsEvent::tappedRateApp},
};
// Indexed by section number. The main section has no header, so its empty entry is never read.
constexpr RowText headers[] = {
    {nullptr, nullptr, nullptr},
    {"Visit us:", "Left Menu: Section Header: Contact", nullptr},
    {"All in one:", "Left Menu: Section Header: Multi apps", nullptr},
    {"Other apps:", "Left Menu: Section Header: Single apps", nullptr},
};

QString text(const RowText& row)
{
    return localizedText(QString::fromUtf8(row.key), QString::fromUtf8(row.comment));
}

template <std::size_t N>
QStringList titles(const RowText (&rows)[N])
{
    QStringList list;
    for (const RowText& row : rows)
        list.append(text(row));
    return list;
}

} // namespace

SideMenuModel::SideMenuModel(QObject* parent) : SideMenuModel(Collaborators{}, parent) {}

SideMenuModel::SideMenuModel(Collaborators collaborators, QObject* parent)
    : QAbstractListModel(parent), with_(std::move(collaborators))
{
    if (!with_.remoteConfig)
        with_.remoteConfig = &RemoteConfigManager::shared();
    if (!with_.notifications)
        with_.notifications = &NotificationCenter::shared();
    if (!with_.links)
        with_.links = &LinkOpener::shared();
    if (!with_.probe)
        with_.probe = &ConnectivityProbe::shared();
    if (!with_.logEvent)
        with_.logEvent = analyticsEventLogger();
    // The link is read from the key-value store each time it is needed, so a changed setting takes
    // effect without rebuilding the model.
    if (!with_.communityChatInviteLink) {
        with_.communityChatInviteLink = [] {
            return KeyValueStore::shared().stringValue(QString::fromLatin1(communityChatInviteLinkKey));
        };
    }
    if (!with_.openCalculator) {
        with_.openCalculator = [] {
            if (AppDelegate* delegate = AppDelegate::installed())
                delegate->openCalculator();
        };
    }
    // Captures this safely because with_ is a member and cannot outlive the model.
    if (!with_.showHistory)
        with_.showHistory = [this] { showHistory(); };

    mainSectionRows_ = titles(mainRows);
    contactSectionRows_ = titles(contactRows);
    // headerTitles_ gets one entry per section, in section order. The main section's title is
    // empty, and each other title begins with a space.
    headerTitles_.append(QString());
    for (int section = contactSection; section <= singleAppsSection; ++section)
        headerTitles_.append(QLatin1Char(' ') + text(headers[section]));
    // These lists are a snapshot; didUpdateMenu replaces them when the configuration changes.
    multiApps_ = with_.remoteConfig->multiApps();
    singleApps_ = with_.remoteConfig->singleApps();
}

SideMenuModel::~SideMenuModel()
{
    stopObserving();
}

// Example: 3 multi apps and 0 single apps give 2 sections, so rowCount is 4 main rows plus 2
// contact rows, 6 in all.
int SideMenuModel::numberOfSections() const
{
    // The app sections come as a pair: with only one kind of app, neither is listed.
    return !multiApps_.isEmpty() && !singleApps_.isEmpty() ? 4 : 2;
}

// The earlier bounds check leaves only the single-apps section for the default branch.
int SideMenuModel::numberOfRows(int section) const
{
    if (section < 0 || section >= numberOfSections())
        return 0;
    switch (section) {
    case mainSection: return int(mainSectionRows_.size());
    case contactSection: return int(contactSectionRows_.size());
    case multiAppsSection: return int(multiApps_.size());
    default: return int(singleApps_.size());
    }
}

const AppMetaData* SideMenuModel::appAt(int section, int row) const
{
    const QList<AppMetaData>* apps = section == multiAppsSection ? &multiApps_
                                     : section == singleAppsSection ? &singleApps_
                                                                    : nullptr;
    if (!apps || row < 0 || row >= apps->size())
        return nullptr;
    return &apps->at(row);
}

QString SideMenuModel::rowTitle(int section, int row) const
{
    // An unknown section has 0 rows, so every row is rejected here and no list is indexed out of
    // range.
    if (row < 0 || row >= numberOfRows(section))
        return {};
    if (section == mainSection)
        return mainSectionRows_.at(row);
    if (section == contactSection)
        return contactSectionRows_.at(row);
    const AppMetaData* app = appAt(section, row);
    // The title uses the device language, falls back to the "en" entry, and is empty when neither
    // exists.
    return app ? appTitle(*app, deviceLanguageCode()) : QString();
}

QString SideMenuModel::headerTitle(int section) const
{
    return section >= 0 && section < headerTitles_.size() ? headerTitles_.at(section) : QString();
}

QString SideMenuModel::appTitle(const AppMetaData& app, const QString& languageCode)
{
    if (const auto it = app.appName.constFind(languageCode); it != app.appName.cend())
        return it.value();
    return app.appName.value(QStringLiteral("en"));
}

QString SideMenuModel::deviceLanguageCode()
{
    // Gives the locale language's code, for example "en", to match the keys of appName.
    return QLocale::languageToCode(QLocale().language());
}

// Walks the sections and subtracts each section's row count. Example with 4 main, 2 contact and 3
// multi-app rows: index 7 becomes 3, then 1, and 1 < 3 gives (multi-apps section, row 1). Indices
// past the end give (-1, -1).
std::pair<int, int> SideMenuModel::sectionAndRow(int index) const
{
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

int SideMenuModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    int count = 0;
    for (int section = 0; section < numberOfSections(); ++section)
        count += numberOfRows(section);
    return count;
}

QVariant SideMenuModel::data(const QModelIndex& index, int role) const
{
    const auto [section, row] = sectionAndRow(index.isValid() ? index.row() : -1);
    if (section < 0)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case TitleRole: return rowTitle(section, row);
    case SectionRole: return QString::number(section); // list sections group by text
    case RowRole: return row;
    case SectionHeaderRole: return headerTitle(section);
    default: return {};
    }
}

QHash<int, QByteArray> SideMenuModel::roleNames() const
{
    return {{TitleRole, "title"}, {SectionRole, "section"}, {RowRole, "row"}, {SectionHeaderRole, "sectionHeader"}};
}

void SideMenuModel::logEvent(const char* name, const QVariantMap& parameters)
{
    with_.logEvent(QString::fromLatin1(name), parameters);
}

void SideMenuModel::selectIndex(int index)
{
    const auto [section, row] = sectionAndRow(index);
    selectRow(section, row);
}

void SideMenuModel::selectRow(int section, int row)
{
    if (row < 0 || row >= numberOfRows(section))
        return;
    if (section == mainSection || section == contactSection) {
        // row is within the array because the row counts of both sections are built from these
        // arrays. The event is logged before the action runs.
        const RowText& rowText = section == mainSection ? mainRows[row] : contactRows[row];
        logEvent(rowText.event);
    }
    // The connectivity callbacks test self before use, so a model deleted while the check runs is
    // not touched.
    QPointer<SideMenuModel> self(this);
    switch (section) {
    case mainSection:
        switch (row) {
        case 0: with_.openCalculator(); break;
        case 1: with_.showHistory(); break;
        case 2: emit introductionRequested(); break;
        // Row 3, the last main row, asks for the privacy notice.
        default: emit privacyNoticeRequested(); break;
        }
        break;
    case contactSection:
        if (row == 0) {
            checkInternetConnection([self] { if (self) self->openCommunityChat(); }, {}, this, *with_.probe);
        } else {
            // The pointers are captured by value so the callback does not read with_ for them, and
            // it reaches logEvent only after self is checked.
            RemoteConfigManager* remoteConfig = with_.remoteConfig;
            LinkOpener* links = with_.links;
            checkInternetConnection(
                [self, remoteConfig, links] {
                    if (self)
                        rateCurrentApp(self, *remoteConfig, *links, self->with_.logEvent);
                },
                {}, this, *with_.probe);
        }
        break;
    default:
        // A copy: opening a link may run the event loop, and a new catalogue may arrive then.
        if (const AppMetaData* app = appAt(section, row))
            openAppOrStorePage(AppMetaData(*app));
        break;
    }
}

void SideMenuModel::openAppOrStorePage(const AppMetaData& app)
{
    // Tries the pro app link first, then the regular one. Only when neither opens does it send the
    // user to the pro store page. The event records which outcome happened and the English app
    // name.
    const bool hasApp = with_.links->openUrlIfPossible(app.appURLPro) || with_.links->openUrlIfPossible(app.appURL);
    if (!hasApp)
        with_.links->openUrl(app.storeURLPro);
    logEvent(AnalyticsEvent::tappedAppLink, {{QString::fromLatin1(AnalyticsParameter::hasApp), hasApp},
                                             {QString::fromLatin1(AnalyticsParameter::appName),
                                              app.appName.value(QStringLiteral("en"))}});
}

void SideMenuModel::openCommunityChat()
{
    // The invite link is a setting: only a web address is taken, never a local or app link.
    const QUrl url = LinkOpener::parse(with_.communityChatInviteLink());
    if (!LinkOpener::isWebLink(url)) {
        qWarning().noquote() << "communityChatInviteLink is not set to a web address; nothing to open";
        return;
    }
    with_.links->openUrl(url.toString());
}

// The history screen is created without a parent. setContent reparents it to the screen stack and
// later deletes the screen it replaces.
void SideMenuModel::showHistory()
{
    AppDelegate* delegate = AppDelegate::installed();
    if (!delegate)
        return;
    ScreenStack* toolbar = delegate->screenStack();
    auto* history = new HistoryListModel();
    history->setToolbarController(toolbar);
    toolbar->setContent(history);
    delegate->setDrawerOpen(false);
}

void SideMenuModel::didUpdateMenu()
{
    // Notifications may come from the configuration's thread; the rows belong to the UI thread.
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, &SideMenuModel::didUpdateMenu, Qt::QueuedConnection);
        return;
    }
    // A full reset is used because the number of sections can change between 2 and 4.
    beginResetModel();
    singleApps_ = with_.remoteConfig->singleApps();
    multiApps_ = with_.remoteConfig->multiApps();
    endResetModel();
    emit menuUpdated();
}

void SideMenuModel::viewWillAppear()
{
    // A nonzero id means observation is already running, so a second call without a disappear does
    // not register twice.
    if (menuObservation_ != 0)
        return;
    menuObservation_ = with_.notifications->observe(QString::fromLatin1(NotificationName::didLoadMenu), this,
                                                    [this](const QVariantMap&) { didUpdateMenu(); });
    // App-activation tracking is connected only in a GUI application; elsewhere only the
    // notification triggers reloads.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        activeObservation_ = connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
                didUpdateMenu();
        });
    }
    // A catalogue that arrived while the menu was closed shows at once.
    didUpdateMenu();
}

void SideMenuModel::viewDidDisappear()
{
    stopObserving();
}

void SideMenuModel::stopObserving()
{
    if (menuObservation_ != 0)
        with_.notifications->removeObserver(std::exchange(menuObservation_, 0));
    disconnect(activeObservation_);
}

} // namespace egd
