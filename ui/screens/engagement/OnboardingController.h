#pragma once
#include "OnboardingPages.h"

#include <QAbstractListModel>
#include <QColor>
#include <QList>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace egd {

class KeyValueStore;

// One presentation of an onboarding sequence: its pages (picture, description, advance button
// text) as a list model, the page on screen and the appearance of the sheet. Finishing the last
// page stores "isOnboardingFinished"; closing it before leaves the flag as it was.
class OnboardingController : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by OnboardingPresenter")
    Q_PROPERTY(int count READ count CONSTANT)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(bool onLastPage READ isOnLastPage NOTIFY currentIndexChanged)
    Q_PROPERTY(QString advanceTitle READ advanceTitle NOTIFY currentIndexChanged)
    // Whether the sheet slides in or is simply there.
    Q_PROPERTY(bool animated READ isAnimated CONSTANT)
    Q_PROPERTY(bool finished READ isFinished NOTIFY closed)
    // The advance button and the page indicator.
    Q_PROPERTY(QColor tintColor READ tintColor CONSTANT)
    // The advance button's shadow: drawn in light appearance only.
    Q_PROPERTY(bool advanceShadow READ hasAdvanceShadow CONSTANT)
    // Accessible name of the sheet's close button.
    Q_PROPERTY(QString closeTitle READ closeTitle CONSTANT)

public:
    enum Role { TitleRole = Qt::UserRole + 1, ImageNameRole, TextRole, DescriptionRole, AdvanceTitleRole };

    static constexpr const char* onboardingFinishedKey = "isOnboardingFinished";

    // Texts are looked up when the sequence is built; `store` holds the finished flag.
    OnboardingController(const QList<OnboardingPage>& pages, bool animated, KeyValueStore& store,
                         QObject* presenter = nullptr, QObject* parent = nullptr);

    int count() const { return int(m_pages.size()); }
    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index);
    bool isOnLastPage() const { return m_currentIndex == count() - 1; }
    QString advanceTitle() const;
    bool isAnimated() const { return m_animated; }
    bool isFinished() const { return m_finished; }
    QColor tintColor() const;
    bool hasAdvanceShadow() const;
    QString closeTitle() const;
    // The screen it was presented on; null once that screen is gone.
    QObject* presenter() const { return m_presenter; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The advance button: the next page, or on the last page the end of the sequence.
    Q_INVOKABLE void advance();
    Q_INVOKABLE void goBack();
    // Closed without finishing (Escape, the close button).
    Q_INVOKABLE void close();

signals:
    void currentIndexChanged();
    // The sheet is over, finished or not; whoever shows it then releases the controller.
    void closed();

private:
    struct Item {
        QString title;
        QString imageName;
        QString text;
        QString description;
        QString advanceTitle;
    };
    void end(bool finished);

    QList<Item> m_pages;
    bool m_animated;
    KeyValueStore& m_store;
    QPointer<QObject> m_presenter;
    int m_currentIndex = 0;
    bool m_finished = false;
    bool m_closed = false;
};

} // namespace egd
