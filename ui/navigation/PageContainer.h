#pragma once
#include "SolutionController.h"

#include <QColor>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace egd {

class ScreenStack;

// The two-page tab container of a screen stack: page 0 calculate, page 1 solution.
class PageContainer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app's controllers")
    Q_PROPERTY(QObject* calculateController READ calculateController CONSTANT)
    Q_PROPERTY(egd::SolutionController* solutionController READ solutionController CONSTANT)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(QStringList tabTitles READ tabTitles NOTIFY tabsChanged)
    Q_PROPERTY(QVariantList tabEnabled READ tabEnabled NOTIFY tabsChanged)

public:
    enum Page { CalculatePage = 0, SolutionPage = 1 };
    static constexpr int pageCount = 2;

    // Makes the controller of the calculate page for a new stack: a page of `tabs` under
    // `toolbar` (either may be null), parented to `tabs` unless it has a parent.
    using CalculatePageFactory = std::function<QObject*(PageContainer* tabs, ScreenStack* toolbar)>;
    static void setCalculatePageFactory(CalculatePageFactory factory);
    static CalculatePageFactory calculatePageFactory();

    // The pages of a stack whose toolbar is `toolbar`, if any.
    explicit PageContainer(ScreenStack* toolbar = nullptr, QObject* parent = nullptr);
    QObject* calculateController() const { return m_calculateController; }
    SolutionController* solutionController() const { return m_solutionController; }
    // The page controller at index, or none.
    Q_INVOKABLE QObject* page(int index) const;
    Q_INVOKABLE int indexOf(const QObject* screen) const;

    int selectedIndex() const { return m_selectedIndex; }
    // Ignored for an index outside the pages.
    Q_INVOKABLE void select(int index);

    // Title and enabled state of the screen's tab; ignored for a screen that is not a page here.
    Q_INVOKABLE void setTabTitle(const QObject* screen, const QString& title, bool enabled);
    // The same for the page at `index`; ignored outside the pages.
    void setTabTitleAt(int index, const QString& title, bool enabled);
    QStringList tabTitles() const { return m_tabTitles; }
    QVariantList tabEnabled() const;
    // darkText when enabled, secondaryGray when not.
    Q_INVOKABLE QColor tabTitleColor(int index) const;

    // The stack is being replaced by a new one: `closing` tells the pages to keep what they
    // must now, before the pages of the next stack read it.
    void close();

signals:
    void selectedIndexChanged();
    void tabsChanged();
    void closing();

private:
    QObject* m_calculateController = nullptr;
    SolutionController* m_solutionController = nullptr;
    int m_selectedIndex = 0;
    QStringList m_tabTitles;
    bool m_enabled[pageCount] = {true, true};
};

} // namespace egd
