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
    static constexpr int pageCount = 2;

    // Makes the controller of the calculate page for a new stack (parented to `tabs`).
    using CalculatePageFactory = std::function<QObject*(PageContainer* tabs)>;
    static void setCalculatePageFactory(CalculatePageFactory factory);
    static CalculatePageFactory calculatePageFactory();

    explicit PageContainer(QObject* parent = nullptr);

    // The toolbar container around this tab container, if any.
    ScreenStack* toolbarController() const;
    QObject* calculateController() const { return calculateController_; }
    SolutionController* solutionController() const { return solutionController_; }
    // The page controller at index, or none.
    Q_INVOKABLE QObject* page(int index) const;
    Q_INVOKABLE int indexOf(const QObject* screen) const;

    int selectedIndex() const { return selectedIndex_; }
    // Ignored for an index outside the pages.
    Q_INVOKABLE void select(int index);

    // Title and enabled state of the screen's tab; ignored for a screen that is not a page here.
    Q_INVOKABLE void setTabTitle(const QObject* screen, const QString& title, bool enabled);
    QStringList tabTitles() const { return tabTitles_; }
    QVariantList tabEnabled() const;
    // darkText when enabled, secondaryGray when not.
    Q_INVOKABLE QColor tabTitleColor(int index) const;

signals:
    void selectedIndexChanged();
    void tabsChanged();

private:
    QObject* calculateController_ = nullptr;
    SolutionController* solutionController_ = nullptr;
    int selectedIndex_ = 0;
    QStringList tabTitles_;
    bool enabled_[pageCount] = {true, true};
};

} // namespace egd
