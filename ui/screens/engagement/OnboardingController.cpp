/*
 * Builds the onboarding sheet's page list once, at construction, resolving each page's description
 * and button text, then serves it to QML as a list model while advance, goBack and close move
 * through it. The sequence ends through end(), which acts only the first time: a finish writes the
 * finished flag to the store, and either way closed is emitted so the owner can release the
 * controller.
 */
#include "OnboardingController.h"

#include "KeyValueStore.h"
#include "MenuToolbarController.h"
#include "Palette.h"
#include "UiText.h"

namespace egd {

OnboardingController::OnboardingController(const QList<OnboardingPage>& pages, bool animated,
                                           KeyValueStore& store, QObject* presenter, QObject* parent)
    : QAbstractListModel(parent), m_animated(animated), m_store(store), m_presenter(presenter) {
    // Looked up once; each description's §appname placeholder becomes this name.
    const QString displayTitle = MenuToolbarController::appName();
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const OnboardingPage& page = pages.at(i);
        // Only the last page's advance button reads "Let's start" and the others read "Next"; with
        // three pages, index 2 is the last.
        const bool last = i == pages.size() - 1;
        m_pages.append({page.title, page.imageName, page.text,
                        insertAppName(localizedText(page.descriptionKey, page.descriptionKey), displayTitle),
                        last ? localizedText(QStringLiteral("letsStart"), QStringLiteral("Let's start"))
                             : localizedText(QStringLiteral("next"), QStringLiteral("Next"))});
    }
}

void OnboardingController::setCurrentIndex(int index) {
    // Out-of-range indices and the current one are ignored, so the signal fires only on a real
    // change; goBack on page 0 passes -1 and stops here.
    if (index < 0 || index >= count() || index == m_currentIndex)
        return;
    m_currentIndex = index;
    emit currentIndexChanged();
}

QString OnboardingController::advanceTitle() const {
    // An empty sequence has no page at index 0, hence the guard.
    return m_pages.isEmpty() ? QString() : m_pages.at(m_currentIndex).advanceTitle;
}

QColor OnboardingController::tintColor() const {
    const Palette& palette = Palette::shared();
    return palette.isDark() ? palette.accentLight() : palette.accentDark();
}

bool OnboardingController::hasAdvanceShadow() const {
    return !Palette::shared().isDark();
}

QString OnboardingController::closeTitle() const {
    return localizedText(QStringLiteral("Close"), QStringLiteral("Close"));
}

int OnboardingController::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant OnboardingController::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= count())
        return {};
    const Item& page = m_pages.at(index.row());
    switch (role) {
    case TitleRole:
        return page.title;
    case ImageNameRole:
        return page.imageName;
    case TextRole:
        return page.text;
    // The display role doubles as the description.
    case Qt::DisplayRole:
    case DescriptionRole:
        return page.description;
    case AdvanceTitleRole:
        return page.advanceTitle;
    default:
        return {};
    }
}

QHash<int, QByteArray> OnboardingController::roleNames() const {
    return {{TitleRole, "title"},
            {ImageNameRole, "imageName"},
            {TextRole, "text"},
            {DescriptionRole, "description"},
            {AdvanceTitleRole, "advanceTitle"}};
}

void OnboardingController::advance() {
    // Once the sheet has ended, further taps do nothing.
    if (m_closed || m_pages.isEmpty())
        return;
    if (isOnLastPage())
        end(true);
    else
        setCurrentIndex(m_currentIndex + 1);
}

void OnboardingController::goBack() {
    if (!m_closed)
        setCurrentIndex(m_currentIndex - 1);
}

void OnboardingController::close() {
    end(false);
}

void OnboardingController::end(bool finished) {
    // Makes the end happen once: a close() after a finish keeps finished true and emits closed
    // only one time.
    if (m_closed)
        return;
    m_closed = true;
    m_finished = finished;
    if (finished)
        m_store.setValue(QString::fromLatin1(onboardingFinishedKey), true);
    emit closed();
}

} // namespace egd
